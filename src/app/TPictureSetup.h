// The set-up of a puzzle of the player's own picture: the picture with the grid drawn over it, the
// piece counts its shape allows (12 to 300), the cut style (the five, or random), Start and Back. It
// remembers the last choice. A screen of its own, entered from the gallery or straight from a drop.
#pragma once

#include "cutting/PictureGrid.h"
#include "cutting/TPuzzleChoice.h"
#include "gui/TMenu.h"
#include "gui/TNotice.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TPictureSetup {
  public:
    // Button codes: Back, Start, a piece count (pieceCode + its step's place), a style (styleCode + style).
    static constexpr int backButton = 1, startButton = 2, pieceCode = 100, styleCode = 200;
    // The styles offered, in the order shown: round knobs, arcs, arrows, spikes, bumps, random.
    static constexpr int styles[] = {0, 1, 2, 3, 4, 10};

    bool setUp = false;
    platform::ImagePtr background;
    TMenuPtr menu;
    // The highlighted look of each count and style, drawn over the chosen one.
    std::map<int, platform::ImagePtr> chosenLooks;
    // The picture: its name, fitted into 640 x 480, and drawn as the preview.
    std::string name;
    platform::PixmapPtr fitted;
    platform::ImagePtr preview;
    std::vector<int> offered; // the piece counts its shape allows
    int pieces = 0;           // the count chosen (a step)
    int style = 10;
    TPictureGrid grid;
    float fadeAlpha = 0;
    float fadeTarget = 0;
    int fadeAction = 0; // 1 start, -1 back
    int quit = 0;
    TNotice notice;

    void setup();
    void ensureSetUp();
    // Runs the set-up for the picture until the player starts or goes back: the chosen puzzle, or
    // nothing. A picture that cannot be used gives nothing at once, with its sentence in `why`.
    std::optional<TPuzzleChoice> run(const std::string& pictureName, std::string& why);
    void update();
    void draw();
    // Lets go of the picture once the panel has closed.
    void release();

  private:
    void _choose(int code);
    void _showChoices();
    // The preview's place on the screen: its top-left corner and scale.
    float _previewScale() const;
    int _previewX() const;
    int _previewY() const;
};

extern std::shared_ptr<TPictureSetup> pictureSetup;
