// A puzzle as the player chose it: the picture, its grid and its cut style. It is a value that travels
// from the selection screen through the cut to the board, which keeps it, and so into the saved game.
#pragma once

#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <string>

struct TPuzzleChoice {
    // One of the game's own picture sets: the picture's path in the data tree, by which the saved game
    // names it. Empty for one of the player's own pictures.
    std::string path;
    // One of the player's own pictures: its file name in their picture folder and the hash of its
    // contents, by which the saved game names it and knows it again. Empty for the game's sets.
    std::string ownPicture;
    std::string ownPictureHash;
    // The picture, decoded once (when the selection screen loaded it, or fitted and trimmed to the grid
    // for a picture of the player's) and shared from there on; the cut reads it and never writes it.
    platform::PixmapPtr picture;
    // The same picture, drawable; null when nothing drew it yet (the board then makes its own).
    platform::ImagePtr image;
    int columns = 0;
    int rows = 0;
    // The cut-line generator's style: 0 to 4, or 10 for a random style per edge.
    int style = 0;

    bool isOwnPicture() const { return !ownPicture.empty(); }
    int pictureWidth() const { return picture ? picture->width() : 0; }
    int pictureHeight() const { return picture ? picture->height() : 0; }
};
