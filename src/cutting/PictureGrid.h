// The grid of a player's own picture: the piece counts offered, the columns and rows for a count with
// pieces as near square as the picture's shape allows, and the picture trimmed so that every piece is
// a whole number of pixels.
#pragma once

#include "platform/Pixmap.h"

#include <vector>

struct TPictureGrid {
    int columns = 0;
    int rows = 0;
    int pieces() const { return columns * rows; }
    bool operator==(const TPictureGrid&) const = default;
};

// The narrowest piece (in either direction) a grid may give. Below it the cutter's sampling can miss
// the pieces along the top and left edges (its first sample point is 23 pixels in) and the knobs of
// neighbouring edges run into each other; it is also about the least a player can pick up and see.
constexpr int minPieceSide = 30;

// The piece counts a player may choose from, fewest first: 12, 24, 48, 96, 150, 200, 300.
const std::vector<int>& pieceCountSteps();

// Columns x rows for about `pieceCount` pieces over a width x height picture: the pieces as near square
// as can be while the count stays close (a 4:1 panorama at 12 gives 6 x 2). Every piece is at least
// one pixel; the count is what the grid gives, so show pieces(), not the count asked for.
TPictureGrid gridFor(int pictureWidth, int pictureHeight, int pieceCount);

// The steps whose grid leaves every piece of this (fitted) picture at least minPieceSide each way:
// what the set-up may offer. Empty only for an extreme shape (a strip more than about 20 times longer
// than it is wide when fitted into 640 x 480).
std::vector<int> offeredPieceCounts(int pictureWidth, int pictureHeight);

// The grid's piece size on a picture of this size once trimmed (trimmedToGrid).
int pieceWidthOf(int pictureWidth, const TPictureGrid& grid);
int pieceHeightOf(int pictureHeight, const TPictureGrid& grid);

// The picture cut down to a whole number of pieces each way: at most columns - 1 and rows - 1 pixels
// go, split between the two sides (the odd one from the right or bottom). The same pixmap when nothing
// needs to go.
platform::PixmapPtr trimmedToGrid(const platform::PixmapPtr& picture, const TPictureGrid& grid);
