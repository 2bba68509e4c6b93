// The gallery of the player's own pictures: six thumbnails to a page, the file name under each, page
// buttons, and Back. Choosing a picture opens its set-up (TPictureSetup). An empty gallery says how to
// add pictures. A picture dropped onto the window joins it at once.
#pragma once

#include "cutting/TPuzzleChoice.h"
#include "gui/TMenu.h"
#include "gui/TNotice.h"
#include "platform/Image.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TGallery {
  public:
    static constexpr int perPage = 6;
    static constexpr int backButton = 1, previousButton = 2, nextButton = 3;

    bool setUp = false;
    platform::ImagePtr background;
    TMenuPtr menu;
    std::vector<std::string> names; // the pictures, in gallery order
    int page = 0;
    int hovered = -1; // the place on the page under the pointer, -1 for none
    // The thumbnails of the pictures shown, made (or read back) one a frame.
    std::map<std::string, platform::ImagePtr> thumbnails;
    float fadeAlpha = 0;
    float fadeTarget = 0;
    int fadeAction = 0; // 1 a picture chosen, -1 back
    int quit = 0;
    std::string chosenName;
    TNotice notice;

    void setup();
    void ensureSetUp();
    // Runs the gallery (from black, back to black) until the player starts a puzzle of one of the
    // pictures (returned) or goes back (nothing). `show`, when given, is the picture to show first.
    std::optional<TPuzzleChoice> run(const std::string& show = {});
    void update();
    void draw();
    // The pages, at least one.
    int pages() const;
    // Reads the folder again; the page of `show` (if it is there) becomes the one shown.
    void refresh(const std::string& show = {});
    void release();

  private:
    // The place on the screen of the i-th picture of the page: its centre.
    static int _cellX(int i);
    static int _cellY(int i);
    void _loadOneThumbnail();
    void _showPageButtons();
};

extern std::shared_ptr<TGallery> gallery;
