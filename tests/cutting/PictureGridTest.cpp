// The grid of a player's picture: the grid chosen for a count and a shape, the steps offered, the
// trimming, and the cutter cutting exactly the grid's pieces for every grid the set-up can offer.
#include "CutFixtures.h"

#include "cutting/PictureGrid.h"
#include "cutting/TRozcinacz.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

// The six shapes of the table, fitted into the 640 x 480 the set-up fits pictures into.
struct Shape {
    const char* name;
    int width, height;
};
const Shape shapes[] = {{"4:1", 640, 160}, {"16:9", 640, 360}, {"4:3", 640, 480},
                        {"1:1", 480, 480}, {"3:4", 360, 480},  {"1:4", 120, 480}};

std::string gridText(const TPictureGrid& g) {
    return std::to_string(g.columns) + " x " + std::to_string(g.rows);
}

} // namespace

TEST(PictureGrid, GridsForShapesAndCounts) {
    const struct {
        int width, height, count;
        TPictureGrid want;
    } cases[] = {
        {640, 160, 12, {6, 2}}, // a 4:1 panorama: two rows, not 4 x 3
        {640, 480, 12, {4, 3}},    {640, 480, 48, {8, 6}},
        {640, 480, 300, {20, 15}}, {480, 480, 12, {4, 3}}, // square: the wider grid of the two equal ones
        {360, 480, 12, {3, 4}},    {120, 480, 12, {2, 6}},
        {640, 360, 24, {6, 4}},    {4000, 1000, 12, {6, 2}}, // the shape counts, not the size
        {640, 40, 12, {12, 1}},                              // a strip: one row
        {100, 100, 1, {1, 1}},
    };
    for (const auto& c : cases) {
        const TPictureGrid got = gridFor(c.width, c.height, c.count);
        EXPECT_EQ(got, c.want) << c.width << " x " << c.height << " in " << c.count << ": " << gridText(got);
    }
}

TEST(PictureGrid, EveryGridIsNearTheCountWithNearSquarePieces) {
    for (int width = 120; width <= 640; width += 26) {
        for (int height = 120; height <= 480; height += 18) {
            for (const int count : pieceCountSteps()) {
                const TPictureGrid g = gridFor(width, height, count);
                const double pieceShape =
                    (static_cast<double>(width) / g.columns) / (static_cast<double>(height) / g.rows);
                SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height) + " in " +
                             std::to_string(count) + ": " + gridText(g));
                // Pictures up to 5.3 : 1 here; at 12 pieces the longest of them gets pieces 1.8 : 1.
                EXPECT_LE(std::fabs(g.pieces() - count), 0.1 * count);
                EXPECT_LT(pieceShape, 2.0);
                EXPECT_GT(pieceShape, 0.5);
            }
        }
    }
}

TEST(PictureGrid, StepsOfferedLeaveEveryPieceLargeEnough) {
    const struct {
        const char* shape;
        int width, height;
        std::vector<int> want;
    } cases[] = {
        {"4:1", 640, 160, {12, 24, 48, 96}},
        {"16:9", 640, 360, {12, 24, 48, 96, 150, 200}},
        {"4:3", 640, 480, {12, 24, 48, 96, 150, 200, 300}},
        {"1:1", 480, 480, {12, 24, 48, 96, 150, 200}},
        {"3:4", 360, 480, {12, 24, 48, 96, 150, 200}},
        {"1:4", 120, 480, {12, 24, 48}},
        {"a 20:1 strip", 640, 32, {12}},
        {"a 30:1 strip", 640, 21, {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(offeredPieceCounts(c.width, c.height), c.want) << c.shape;
        for (const int count : c.want) {
            const TPictureGrid g = gridFor(c.width, c.height, count);
            EXPECT_GE(pieceWidthOf(c.width, g), minPieceSide) << c.shape << " " << count;
            EXPECT_GE(pieceHeightOf(c.height, g), minPieceSide) << c.shape << " " << count;
        }
    }
}

TEST(PictureGrid, TrimmingLeavesWholePiecesAndKeepsTheMiddle) {
    const auto picture = cutfix::syntheticPicture(637, 359);
    const struct {
        TPictureGrid grid;
        int width, height, left, top;
    } cases[] = {
        {{13, 7}, 637, 357, 0, 1}, // 637 = 13 x 49: only the rows lose 2, one at the top
        {{10, 6}, 630, 354, 3, 2}, // 7 and 5 pixels go, the odd one from the right and bottom
        {{7, 1}, 637, 359, 0, 0},
    };
    for (const auto& c : cases) {
        const auto trimmed = trimmedToGrid(picture, c.grid);
        ASSERT_EQ(trimmed->width(), c.width);
        ASSERT_EQ(trimmed->height(), c.height);
        EXPECT_LT(picture->width() - trimmed->width(), c.grid.columns);
        EXPECT_LT(picture->height() - trimmed->height(), c.grid.rows);
        for (const auto& [x, y] : {std::pair{0, 0}, {c.width - 1, c.height - 1}, {c.width / 2, 7}})
            EXPECT_EQ(trimmed->read(x, y), picture->read(x + c.left, y + c.top));
    }
    EXPECT_EQ(trimmedToGrid(picture, {7, 1}), picture); // nothing to trim: the same pixmap
}

TEST(PictureGrid, TheCutterCutsExactlyTheGridForEveryOfferedChoice) {
    // Every shape, every step offered for it and every cut style: exactly columns x rows pieces, the
    // middle of every grid cell in a piece of its own, and every pixel of the picture in some piece.
    for (const Shape& shape : shapes) {
        for (const int count : offeredPieceCounts(shape.width, shape.height)) {
            const TPictureGrid g = gridFor(shape.width, shape.height, count);
            const int pw = pieceWidthOf(shape.width, g), ph = pieceHeightOf(shape.height, g);
            const int w = pw * g.columns, h = ph * g.rows;
            const auto picture = cutfix::syntheticPicture(w, h);
            for (const int style : {0, 1, 2, 3, 4, 10}) {
                SCOPED_TRACE(std::string(shape.name) + ", " + std::to_string(count) + " pieces as " +
                             gridText(g) + ", style " + std::to_string(style));
                const auto lines =
                    cutfix::gridLines(g.columns, g.rows, style, 1000 + count * 10 + style, w, h);
                TRozcinacz cutter;
                cutter.setup(picture, lines.a, lines.b);
                platform::seedRnd(5);
                const TCutPuzzle cut = cutter.potnij(w, h);
                EXPECT_EQ(static_cast<int>(cut.piecesInOrder.size()), g.pieces());

                std::vector<int> owner(static_cast<size_t>(w) * h, -1);
                for (const auto& p : cut.piecesInOrder) {
                    const auto& image = *p->image->pixmap();
                    for (int y = 0; y < image.height(); ++y) {
                        for (int x = 0; x < image.width(); ++x) {
                            if (platform::alphaOf(image.read(x, y)) != 255) continue;
                            const int px = x + static_cast<int>(p->homeX),
                                      py = y + static_cast<int>(p->homeY);
                            owner[static_cast<size_t>(py) * w + px] = p->id;
                        }
                    }
                }
                EXPECT_EQ(std::count(owner.begin(), owner.end(), -1), 0) << "pixels in no piece";
                std::set<int> cellPieces;
                for (int r = 0; r < g.rows; ++r) {
                    for (int c = 0; c < g.columns; ++c)
                        cellPieces.insert(owner[static_cast<size_t>(r * ph + ph / 2) * w + c * pw + pw / 2]);
                }
                EXPECT_EQ(static_cast<int>(cellPieces.size()), g.pieces()) << "cells sharing a piece";
                if (HasFailure()) return;
            }
        }
    }
}

TEST(PictureGrid, ASamplePointOnAKnotCutsNoPieceOfIt) {
    // In this grid of shallow arcs the lines around the corner at (40, 40) leave the pixel (38, 38) on
    // its own with a line on every side, and (38, 38) is one of the cutter's sample points. It goes to
    // the pieces around it like any other such pixel; it is no piece of its own.
    const auto lines = cutfix::gridLines(16, 12, 1, 7920, 640, 480);
    auto line = [&](int x, int y) { return (lines.a->read(x, y) & 0xFFFFFF) == 0xFFFFFF; };
    ASSERT_FALSE(line(38, 38));
    ASSERT_TRUE(line(38, 37) && line(37, 38) && line(39, 38) && line(38, 39));
    TRozcinacz cutter;
    cutter.setup(cutfix::syntheticPicture(), lines.a, lines.b);
    const TCutPuzzle cut = cutter.potnij(640, 480);
    EXPECT_EQ(cut.piecesInOrder.size(), 192u);
    int covering = 0;
    for (const auto& p : cut.piecesInOrder) {
        const auto& image = *p->image->pixmap();
        covering += platform::alphaOf(
                        image.read(38 - static_cast<int>(p->homeX), 38 - static_cast<int>(p->homeY))) == 255;
    }
    EXPECT_GE(covering, 1);
}
