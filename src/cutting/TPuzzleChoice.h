// A puzzle as the player chose it: the picture, its grid and its cut style. It is a value that travels
// from the selection screen through the cut to the board, which keeps it, and so into the saved game.
#pragma once

#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <string>

struct TPuzzleChoice {
    // The picture's path in the data tree; the saved game names the picture by it.
    std::string path;
    // The picture, decoded once (when the selection screen loaded it) and shared from there on; the
    // cut reads it and never writes it.
    platform::PixmapPtr picture;
    // The same picture, drawable; null when nothing drew it yet (the board then makes its own).
    platform::ImagePtr image;
    int columns = 0;
    int rows = 0;
    // The cut-line generator's style: 0 to 4, or 10 for a random style per edge.
    int style = 0;

    int pictureWidth() const { return picture ? picture->width() : 0; }
    int pictureHeight() const { return picture ? picture->height() : 0; }
};
