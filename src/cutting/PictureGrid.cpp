// Choosing a grid for a picture's shape, and trimming the picture to it.
#include "cutting/PictureGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// How far a grid is from what is wanted: how far its pieces are from square, and, counted double, how
// far its count is from the one asked for (both as ratios, so that too many and too few weigh alike).
double gridCost(double width, double height, int columns, int rows, int pieceCount) {
    const double shape = std::fabs(std::log((width / columns) / (height / rows)));
    const double count = std::fabs(std::log(static_cast<double>(columns) * rows / pieceCount));
    return shape + 2 * count;
}

} // namespace

const std::vector<int>& pieceCountSteps() {
    static const std::vector<int> steps = {12, 24, 48, 96, 150, 200, 300};
    return steps;
}

TPictureGrid gridFor(int pictureWidth, int pictureHeight, int pieceCount) {
    const int width = std::max(pictureWidth, 1), height = std::max(pictureHeight, 1);
    pieceCount = std::max(pieceCount, 1);
    TPictureGrid best{1, 1};
    double bestCost = std::numeric_limits<double>::infinity();
    for (int columns = 1; columns <= std::min(pieceCount, width); ++columns) {
        // The two whole numbers of rows around the count's share.
        const int below = std::max(1, pieceCount / columns);
        for (const int rows : {below, below + 1}) {
            if (rows > height) continue;
            const double cost = gridCost(width, height, columns, rows, pieceCount);
            // On a tie (a square picture: 4 x 3 or 3 x 4) the wider grid, the one met later.
            if (cost <= bestCost + 1e-9) {
                bestCost = cost;
                best = {columns, rows};
            }
        }
    }
    return best;
}

std::vector<int> offeredPieceCounts(int pictureWidth, int pictureHeight) {
    std::vector<int> offered;
    for (const int count : pieceCountSteps()) {
        const TPictureGrid grid = gridFor(pictureWidth, pictureHeight, count);
        if (pieceWidthOf(pictureWidth, grid) >= minPieceSide &&
            pieceHeightOf(pictureHeight, grid) >= minPieceSide)
            offered.push_back(count);
    }
    return offered;
}

int pieceWidthOf(int pictureWidth, const TPictureGrid& grid) {
    return grid.columns > 0 ? pictureWidth / grid.columns : 0;
}

int pieceHeightOf(int pictureHeight, const TPictureGrid& grid) {
    return grid.rows > 0 ? pictureHeight / grid.rows : 0;
}

platform::PixmapPtr trimmedToGrid(const platform::PixmapPtr& picture, const TPictureGrid& grid) {
    if (!picture || grid.columns < 1 || grid.rows < 1) return picture;
    const int width = pieceWidthOf(picture->width(), grid) * grid.columns;
    const int height = pieceHeightOf(picture->height(), grid) * grid.rows;
    if (width == picture->width() && height == picture->height()) return picture;
    if (width < 1 || height < 1) return picture;
    return picture->crop((picture->width() - width) / 2, (picture->height() - height) / 2, width, height);
}
