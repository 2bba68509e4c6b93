// One picture set on the selection screen: the picture with its grid and cut style, shown as a small
// framed thumbnail that highlights under the mouse and tells its size and piece count.
#pragma once

#include "core/TPointer.h"
#include "cutting/TPuzzleChoice.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <memory>
#include <string>

class TZestaw {
  public:
    platform::PixmapPtr pixmap;
    platform::ImagePtr image;
    int rows = 0;
    int columns = 0;
    int style = 0;
    int x = 0; // centre of the thumbnail
    int y = 0;
    float scale = 0.4f;
    bool hover = false;
    bool pressed = false;
    std::string path;
    int pictureHeight = 0;
    int pictureWidth = 0;

    // The thumbnail with its shadow; with `withData`, also its two lines when hovered.
    void draw(bool withData = true);
    // The two lines under the thumbnail: its grid and its piece count.
    void drawData();
    // White text with a black outline, centred on cx with its top at ty.
    static void drawOutLinedCntr(const std::string& text, int cx, int ty);
    // Hover; true when a click or a held button over the thumbnail chooses it (the screen decides what
    // a choice does).
    bool update(const TPointer& pointer);
    // The puzzle this set offers.
    TPuzzleChoice choice() const;
};

using TZestawPtr = std::shared_ptr<TZestaw>;
