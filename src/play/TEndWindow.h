// The end of a puzzle on screen: the whole picture fading in over the finished puzzle, then the
// end-of-game window with its picture, which a click zooms to full size and back, and its OK button.
// Solved by the player or by sort up, it runs the same way; only the names of its states differ.
#pragma once

#include "core/TPointer.h"
#include "gui/TMenu.h"
#include "platform/Image.h"

#include <string>

class TEndWindow {
  public:
    enum class Phase {
        closed,
        pictureFadingIn, // the picture fades in over the finished puzzle
        opening,         // the frame between the picture and the window
        shown,           // the window, its picture fitted inside
        zoomingIn,       // the picture grows to full size (or is there)
        zoomingOut,      // and shrinks back into the window
    };
    Phase phase = Phase::closed;
    bool bySortUp = false;
    // The whole picture of the puzzle and where it lies when shown over the board.
    platform::ImagePtr picture;
    float scale = 1.0f;
    float pictureAlpha = 0;
    float pictureAlphaTarget = 0;
    int pictureX = 0;
    int pictureY = 0;
    float infoAlpha = 0;
    float infoAlphaTarget = 0;
    TMenuPtr infoMenu; // OK (1)
    platform::ImagePtr infoWindow;
    int overPicture = 0; // the pointer is over the window's picture (set while it is drawn)
    float zoom = 0;
    float zoomTarget = 0;

    void setup();
    // The window hidden and its OK button inert.
    void setupInfo();
    // Nothing shown: a new puzzle begins.
    void reset();
    // The puzzle is finished: the picture starts to fade in at (x, y).
    void start(bool bySortUp, int x, int y);
    // One frame; true in the frame the window opens (the board is emptied then).
    bool update();
    void _infoKoncowe();
    void _imgShowUpdate();
    // A click on the window's picture: zoom in, or back out.
    void _showHide();
    bool inInfoState() const;
    void drawimg();
    void drawWinInfo(const TPointer& pointer);
    // The game's own names of the phase: "WIN" ... "HIDEIMG-END".
    std::string stateName() const;

  private:
    // The picture's scale inside the window (both images must be there).
    float _zoomInWindow() const;
};
