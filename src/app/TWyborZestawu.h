// The picture-set selection: the four pictures as framed thumbnails on a background; the player
// chooses one (or cancels) and the screen fades out and hands the choice to the main menu.
#pragma once

#include "app/TZestaw.h"
#include "cutting/TPuzzleChoice.h"
#include "gui/TMenu.h"
#include "gui/TNotice.h"
#include "platform/Image.h"

#include <array>
#include <memory>
#include <optional>

class TWyborZestawu {
  public:
    int quit = 0;
    bool setUp = false;
    platform::ImagePtr background;
    TMenuPtr menu; // Cancel (1)
    std::array<TZestawPtr, 4> sets;
    float fadeAlpha = 0;
    float fadeTarget = 0;
    // 1 hand over the choice, -1 leave without one, 2 the gallery of the player's pictures, 0 nothing
    // pending.
    int fadeAction = 0;
    TZestawPtr chosen;
    // The gallery's picture to show first (a picture just dropped), and the puzzle chosen there.
    std::string galleryShows;
    std::optional<TPuzzleChoice> ownChoice;
    // Why a dropped file was not taken.
    TNotice notice;
    // "Your pictures": to the gallery.
    static constexpr int cancelButton = 1, ownPicturesButton = 2;

    void setup();
    // The first visit loads what setup loads.
    void ensureSetUp();
    // Lets go of the pictures once the screen has closed; the next visit loads them again into the same
    // sets. The chosen picture lives on in the choice, the board's one copy of it.
    void release();
    void stworzZestawy();
    // The puzzle the screen offers with this picture, its picture decoded afresh; nothing when no set
    // has this picture. (A saved game is checked against it: never a path the file makes up.)
    static std::optional<TPuzzleChoice> offeredPuzzle(const std::string& path);
    // Prepares a visit: black, fading in, nothing chosen, the click that opened it forgotten.
    void start();
    // The chosen puzzle, or nothing when the player cancelled.
    std::optional<TPuzzleChoice> mainLoop();
    void zakoncz();
    // Fades out to the gallery, showing `picture` first when given.
    void goToGallery(const std::string& picture = {});
    void update();
    void draw();
};

extern std::shared_ptr<TWyborZestawu> wyborZestawu;
