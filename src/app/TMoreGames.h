// The more-games screen: three columns, each a puzzle of the game with its own web page; hovering a
// column shows a larger preview with an information badge, clicking it opens the page in the web
// browser. The go-to button opens the game's home page; Quit fades out, Escape closes at once.
#pragma once

#include "gui/TMenu.h"
#include "platform/Image.h"

#include <array>
#include <memory>
#include <string>

class TMoreGames {
  public:
    float fadeAlpha = 0;
    float fadeTarget = 0;
    int quit = 0;
    bool setUp = false;
    TMenuPtr menu;     // go to the home page (1), Quit (2)
    int hoverArea = 0; // 0 none, 1..3 the column under the mouse
    std::array<platform::ImagePtr, 3> previews;
    platform::ImagePtr background;
    platform::ImagePtr infoImage; // the "More info" badge
    // The home page and the pages of the three columns, in that order: file:// addresses of pages
    // in the data tree, made by setup.
    std::array<std::string, 4> webPages;

    void setup();
    // The first visit loads what setup loads (at the latest when the game is left).
    void ensureSetUp();
    void update();
    void draw();
    // Runs the screen until it closes.
    void start();
    // Leaves full screen before a web page opens, so that the browser shows in front of the game.
    void testScreen();

    // The column that contains the point (bounds strict), or 0.
    static int areaAt(int x, int y);
};

extern std::shared_ptr<TMoreGames> moreGamesWindow;
