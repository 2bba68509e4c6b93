// The cutter: the same pieces as the plain pixel-by-pixel cut, ids, images, home positions, coverage
// of the picture, the transparent key, neighbour links, the shuffle, bad input and the loading screen.
#include "CutFixtures.h"
#include "Headless.h"
#include "ReferenceCutter.h"

#include "cutting/TRozcinacz.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Keeps the cutter alongside its result, so a test can read the cutter's state after the cut
// (workLines, linesCopy, originX, maxX, its own piece lists) as well as the pieces it returned.
struct Cut {
    std::shared_ptr<TRozcinacz> cutter = std::make_shared<TRozcinacz>();
    TCutPuzzle pieces; // what the cut handed over
};

// Runs one full cut. pixelByPixel is set before setup and the random generator is seeded right
// before potnij, so the shuffle depends only on shuffleSeed and not on anything drawn earlier.
Cut cut(const platform::PixmapPtr& picture, const cutfix::Lines& lines, uint64_t shuffleSeed,
        bool pixelByPixel = false) {
    Cut c;
    c.cutter->pixelByPixel = pixelByPixel;
    // The second lines pixmap is copied because the cutter marks taken pixels in it (see workLines
    // below). The fixture's lines therefore stay unmarked when the same lines are cut again, as
    // CuttingAgainGivesTheSamePieces does.
    c.cutter->setup(picture, lines.a, lines.b->copy());
    platform::seedRnd(shuffleSeed);
    c.pieces = c.cutter->potnij(picture->width(), picture->height());
    return c;
}

// Compares the sizes first, then width * height pixel values read straight from data(). The size_t
// cast keeps the product from overflowing int.
bool samePixels(const platform::Pixmap& a, const platform::Pixmap& b) {
    return a.width() == b.width() && a.height() == b.height() &&
           std::equal(a.data(), a.data() + static_cast<size_t>(a.width()) * a.height(), b.data());
}

const platform::Pixmap& pixmapOf(const TPuzelPtr& p) {
    return *p->image->pixmap();
}

// The alpha of piece p's image at picture pixel (x, y); 0 outside its image.
uint32_t alphaAt(const TPuzelPtr& p, int x, int y) {
    return platform::alphaOf(
        pixmapOf(p).read(x - static_cast<int>(p->homeX), y - static_cast<int>(p->homeY)));
}

// Scans the pieces in cut order, which is id order, and returns the first one fully opaque at (x,
// y). A line pixel belongs to several pieces, so it yields the lowest id among them; a transparent
// hole yields nullptr.
TPuzelPtr pieceAt(const Cut& c, int x, int y) {
    for (const auto& p : c.pieces.piecesInOrder) {
        if (alphaAt(p, x, y) == 255) return p;
    }
    return nullptr;
}

// For every grid, and for both row loops, the cutter's pieces are compared field by field with the
// reference cut's.
TEST(Cutter, SameResultAsThePlainCut) {
    // The last picture but one is not a whole number of eight pixels wide: its rows end in part of a
    // group. In the last grid a sample point lands on a pixel enclosed by lines (at 38, 38).
    const struct {
        int columns, rows, style;
        uint64_t linesSeed;
        int width, height;
    } grids[] = {{4, 3, 1, 11, 640, 480},  {8, 6, 0, 12, 640, 480},    {6, 5, 2, 13, 640, 480},
                 {10, 8, 4, 14, 640, 480}, {8, 6, 10, 15, 640, 480},   {7, 5, 3, 16, 640, 480},
                 {9, 7, 4, 17, 637, 477},  {16, 12, 1, 7920, 640, 480}};
    for (const auto& g : grids) {
        const auto picture = cutfix::syntheticPicture(g.width, g.height);
        const auto lines = cutfix::gridLines(g.columns, g.rows, g.style, g.linesSeed, g.width, g.height);
        auto plainLines = lines.b->copy();
        // The same seed, 99, goes to cut() below, so both shuffles must produce the same drawing
        // order.
        platform::seedRnd(99);
        const auto want = reference::cut(*picture, *plainLines);
        // The row loops a group of pixels at a time, and pixel by pixel.
        for (const bool pixelByPixel : {false, true}) {
            SCOPED_TRACE(std::to_string(g.columns) + "x" + std::to_string(g.rows) + " style " +
                         std::to_string(g.style) + (pixelByPixel ? " pixel by pixel" : ""));
            const auto got = cut(picture, lines, 99, pixelByPixel);
            const auto& pieces = got.pieces.piecesInOrder;

            // ASSERT rather than EXPECT, because the loop indexes want.inOrder with the cutter's
            // count.
            ASSERT_EQ(pieces.size(), want.inOrder.size());
            EXPECT_EQ(pieces.size(), static_cast<size_t>(g.columns * g.rows));
            for (size_t k = 0; k < pieces.size(); ++k) {
                const auto& p = pieces[k];
                const auto& w = want.inOrder[k];
                SCOPED_TRACE("piece " + std::to_string(k));
                EXPECT_EQ(p->id, w.id);
                EXPECT_EQ(p->homeX, w.homeX);
                EXPECT_EQ(p->homeY, w.homeY);
                // A freshly cut piece lies at its home position.
                EXPECT_EQ(p->x, w.homeX);
                EXPECT_EQ(p->y, w.homeY);
                EXPECT_TRUE(samePixels(pixmapOf(p), *w.image));
                ASSERT_EQ(p->edgePixels.size(), w.edge.size());
                EXPECT_TRUE(std::equal(w.edge.begin(), w.edge.end(), p->edgePixels.begin(),
                                       [](const TWsp& a, const TWsp& b) {
                                           return a.x == b.x && a.y == b.y && a.value == b.value;
                                       }));
                ASSERT_EQ(p->neighbours.size(), w.links.size());
                for (size_t n = 0; n < w.links.size(); ++n) {
                    const auto& link = p->neighbours[n];
                    ASSERT_NE(link->puzel(), nullptr);
                    EXPECT_EQ(link->puzel()->id, w.links[n].neighbourId);
                    EXPECT_EQ(link->dx, w.links[n].dx);
                    EXPECT_EQ(link->dy, w.links[n].dy);
                    EXPECT_EQ(link->signX, w.links[n].signX);
                    EXPECT_EQ(link->signY, w.links[n].signY);
                    EXPECT_EQ(link->distance, w.links[n].distance);
                    // No link starts out fitted.
                    EXPECT_EQ(link->fitted, 0);
                }
            }
            std::vector<int> order;
            // pieces is the shuffled drawing order; its ids must match the reference's shuffle.
            for (const auto& p : got.pieces.pieces) order.push_back(p->id);
            EXPECT_EQ(order, want.shuffled);
            EXPECT_TRUE(samePixels(*got.cutter->workLines, *plainLines)); // the same pixels marked as taken
            // linesCopy must still equal the untouched first lines pixmap, so the cutter does not
            // mark it.
            EXPECT_TRUE(samePixels(*got.cutter->linesCopy, *lines.a));
        }
    }
}

// The fill and the two bevel passes called one at a time, then masked, give the cutter's pieces
// (which also hold the pixels where lines meet, added after the bevel).
TEST(Cutter, StepsOneAtATimeGiveThePieces) {
    const auto picture = cutfix::syntheticPicture(640, 480, 9);
    const auto lines = cutfix::gridLines(8, 6, 0, 8);
    const auto c = cut(picture, lines, 1);
    TRozcinacz steps;
    steps.setup(picture, lines.a, lines.b->copy());
    // Anything outside the picture counts as line, so a border pixel whose other three sides are
    // lines counts as a knot. A line pixel is one whose low 24 bits are all set.
    auto isLine = [&](int x, int y) {
        return x < 0 || y < 0 || x >= 640 || y >= 480 || (lines.a->read(x, y) & 0xFFFFFF) == 0xFFFFFF;
    };
    size_t made = 0;
    // Visits sample points (5j - 2, 5i - 2) row by row, from (23, 23) up to (633, 473). The pieces
    // therefore come out in the same order as the cutter's piecesInOrder, and made indexes into
    // that list.
    for (int i = 5; i <= 480 / 5 - 1; ++i) {
        for (int j = 5; j <= 640 / 5 - 1; ++j) {
            const int x = 5 * j - 2, y = 5 * i - 2;
            // col1 on the working lines decides whether a sample point starts a new piece. The
            // steps change those lines as they cut, so later points are judged on the lines as
            // they stand at that moment.
            if (!TRozcinacz::col1(steps.workLines->read(x, y))) continue;
            // Fill first, then the vertical bevel, then the horizontal one. Magenta is masked
            // last, as in the cutter.
            auto pm = steps.stworzKrawedzieH(steps.stworzKrawedzieV(steps.wytnijObrazek(x, y)));
            pm->maskColour(0xFF00FF);
            // Keeps the step object's nextId in step with the number of pieces made so far.
            ++steps.nextId;
            ASSERT_LT(made, c.pieces.piecesInOrder.size());
            const auto& piece = c.pieces.piecesInOrder[made++];
            // The box the steps leave behind is the piece's home position.
            EXPECT_EQ(piece->homeX, steps.boxLeft);
            EXPECT_EQ(piece->homeY, steps.boxTop);
            const auto& want = pixmapOf(piece);
            ASSERT_EQ(pm->width(), want.width());
            ASSERT_EQ(pm->height(), want.height());
            int differ = 0;
            for (int py = 0; py < pm->height(); ++py) {
                for (int px = 0; px < pm->width(); ++px) {
                    const uint32_t got = pm->read(px, py), full = want.read(px, py);
                    if (got == full) continue;
                    const int gx = px + static_cast<int>(steps.boxLeft),
                              gy = py + static_cast<int>(steps.boxTop);
                    // A knot is a pixel with a line (or the picture's edge) on all four sides. The
                    // cutter adds knots after the bevel, so the step result has alpha 0 there. The
                    // cutter's piece has the unchanged picture colour there, made opaque.
                    const bool knot =
                        isLine(gx - 1, gy) && isLine(gx + 1, gy) && isLine(gx, gy - 1) && isLine(gx, gy + 1);
                    // Any other difference between the two images counts as a failure.
                    differ += !(knot && platform::alphaOf(got) == 0 &&
                                full == (picture->read(gx, gy) | 0xFF000000u));
                }
            }
            EXPECT_EQ(differ, 0) << "piece " << made - 1;
        }
    }
    // Every piece the cutter made must have been matched by a sample point.
    EXPECT_EQ(made, c.pieces.piecesInOrder.size());
}

TEST(Cutter, EightBySixGivesFortyEightNumberedPieces) {
    const auto c = cut(cutfix::syntheticPicture(), cutfix::gridLines(8, 6, 0, 3), 5);
    const auto& r = *c.cutter;
    const auto& got = c.pieces;
    ASSERT_EQ(got.piecesInOrder.size(), 48u);
    for (size_t k = 0; k < 48; ++k) EXPECT_EQ(got.piecesInOrder[k]->id, static_cast<int>(k));
    // (23, 23) is the first sample point, so it lies in piece 0.
    EXPECT_EQ(pieceAt(c, 23, 23), got.piecesInOrder[0]);
    EXPECT_EQ(got.scale, 1.0f);
    // 80 and 60 are 640 / 8 and 480 / 6. maxX and maxY are the last pixel column and row.
    EXPECT_EQ(r.originX, 80);
    EXPECT_EQ(r.originY, 60);
    EXPECT_EQ(r.maxX, 639);
    EXPECT_EQ(r.maxY, 479);

    // The shuffle keeps every piece exactly once.
    ASSERT_EQ(got.pieces.size(), 48u);
    std::set<TPuzel*> shuffled, made;
    for (const auto& p : got.pieces) shuffled.insert(p.get());
    for (const auto& p : got.piecesInOrder) made.insert(p.get());
    EXPECT_EQ(shuffled, made);
    // With seed 5 the shuffle moves at least one piece out of cut order.
    EXPECT_NE(got.pieces, got.piecesInOrder);
    // The cutter keeps nothing of them.
    EXPECT_TRUE(r.pieces.empty());
    EXPECT_TRUE(r.piecesInOrder.empty());
}

// Two different shuffle seeds must give identical pieces; only the drawing order may change.
TEST(Cutter, CuttingAgainGivesTheSamePieces) {
    const auto picture = cutfix::syntheticPicture(640, 480, 77);
    const auto lines = cutfix::gridLines(10, 8, 4, 21);
    const auto first = cut(picture, lines, 1);
    const auto second = cut(picture, lines, 2);
    const auto& a = first.pieces.piecesInOrder;
    const auto& b = second.pieces.piecesInOrder;
    ASSERT_EQ(a.size(), 80u);
    ASSERT_EQ(a.size(), b.size());
    for (size_t k = 0; k < a.size(); ++k) {
        EXPECT_EQ(a[k]->id, b[k]->id);
        EXPECT_EQ(a[k]->homeX, b[k]->homeX);
        EXPECT_EQ(a[k]->homeY, b[k]->homeY);
        EXPECT_TRUE(samePixels(pixmapOf(a[k]), pixmapOf(b[k])));
    }
    EXPECT_NE(first.pieces.pieces, second.pieces.pieces); // only the drawing order differs
}

// Laid at their home positions the pieces cover every picture pixel once, and a cut-line pixel is part
// of every piece beside it (of the pieces around it where lines cross), so they overlap along the lines.
TEST(Cutter, PiecesAtHomeLeaveNoGap) {
    const auto picture = cutfix::syntheticPicture();
    for (const auto& [columns, rows, style] :
         {std::tuple{8, 6, 0}, std::tuple{10, 8, 4}, std::tuple{6, 5, 2}, std::tuple{4, 3, 1},
          std::tuple{7, 5, 3}, std::tuple{8, 6, 10}}) {
        SCOPED_TRACE(std::to_string(columns) + "x" + std::to_string(rows) + " style " +
                     std::to_string(style));
        const auto lines = cutfix::gridLines(columns, rows, style, 40 + style);
        const auto c = cut(picture, lines, 1);
        // cover counts the opaque pieces at each pixel. owner records the last piece seen there,
        // which is enough for a region pixel, where exactly one piece is allowed.
        std::vector<int> cover(640 * 480, 0), owner(640 * 480, -1);
        for (const auto& p : c.pieces.piecesInOrder) {
            const auto& pm = pixmapOf(p);
            for (int y = 0; y < pm.height(); ++y) {
                for (int x = 0; x < pm.width(); ++x) {
                    if (platform::alphaOf(pm.read(x, y)) != 255) continue;
                    const int at = (y + static_cast<int>(p->homeY)) * 640 + x + static_cast<int>(p->homeX);
                    ++cover[at];
                    owner[at] = p->id;
                }
            }
        }
        // Called only after inside() has been checked, so it never reads outside the lines pixmap.
        auto isLine = [&](int x, int y) { return (lines.a->read(x, y) & 0xFFFFFF) == 0xFFFFFF; };
        auto inside = [](int x, int y) { return x >= 0 && y >= 0 && x < 640 && y < 480; };
        const std::pair<int, int> sides[] = {{0, -1}, {-1, 0}, {1, 0}, {0, 1}};
        const std::pair<int, int> corners[] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        // A pixel with only line pixels beside it: no fill reaches it.
        auto enclosed = [&](int x, int y) {
            return std::all_of(std::begin(sides), std::end(sides), [&](const auto& d) {
                return !inside(x + d.first, y + d.second) || isLine(x + d.first, y + d.second);
            });
        };
        // A pixel that the fill reaches: inside the picture, not on a line, and not enclosed.
        auto regionPixel = [&](int x, int y) { return inside(x, y) && !isLine(x, y) && !enclosed(x, y); };
        int gaps = 0, wrongInside = 0, wrongOnLine = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                const int n = cover[y * 640 + x];
                gaps += n == 0;
                // A region pixel must be covered exactly once.
                if (regionPixel(x, y)) {
                    wrongInside += n != 1;
                    continue;
                }
                // A line or knot pixel must be covered once for each distinct piece owning a
                // region pixel on its four sides, plus the four corners for a knot. For example, a
                // vertical-line pixel between pieces 3 and 4 must be covered exactly twice.
                std::set<int> beside;
                for (const auto& [dx, dy] : sides) {
                    if (regionPixel(x + dx, y + dy)) beside.insert(owner[(y + dy) * 640 + x + dx]);
                }
                if (enclosed(x, y)) {
                    for (const auto& [dx, dy] : corners) {
                        if (regionPixel(x + dx, y + dy)) beside.insert(owner[(y + dy) * 640 + x + dx]);
                    }
                }
                wrongOnLine += n != static_cast<int>(beside.size());
            }
        }
        EXPECT_EQ(gaps, 0);
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(wrongOnLine, 0);
    }
}

TEST(Cutter, MagentaBecomesTransparentUnlessTheBevelChangedIt) {
    auto picture = cutfix::syntheticPicture();
    const uint32_t magenta = platform::argb(255, 255, 0, 255);
    // A magenta pixel inside a piece, away from any bevel.
    picture->write(280, 200, magenta); // deep inside a piece
    picture->write(1, 100, magenta);   // second pixel of a row: lightened by 30 on the way
    const auto c = cut(picture, cutfix::gridLines(8, 6, 0, 3), 5);
    // Asks for the piece at the pixel beside the hole, because the hole itself is transparent and
    // pieceAt would find nothing there.
    const auto inner = pieceAt(c, 279, 200);
    ASSERT_NE(inner, nullptr);
    const uint32_t hole =
        pixmapOf(inner).read(280 - static_cast<int>(inner->homeX), 200 - static_cast<int>(inner->homeY));
    // The hole keeps its colour bits; only its alpha drops to 0.
    EXPECT_EQ(hole, 0x00FF00FFu);
    EXPECT_EQ(pieceAt(c, 280, 200), nullptr);
    const auto edge = pieceAt(c, 1, 100);
    ASSERT_NE(edge, nullptr);
    // The bevel raised green from 0 to 30, so the pixel no longer matches the key and stays
    // opaque.
    EXPECT_EQ(pixmapOf(edge).read(1 - static_cast<int>(edge->homeX), 100 - static_cast<int>(edge->homeY)),
              platform::argb(255, 255, 30, 255));
}

TEST(Cutter, LinksCarryTheSideAndOffsetOfTheNeighbour) {
    const auto c = cut(cutfix::syntheticPicture(), cutfix::gridLines(8, 6, 0, 3), 5);
    // The three pieces are the one around (200, 200), the piece one column to its right and the
    // piece one row below it.
    const auto left = pieceAt(c, 200, 200), right = pieceAt(c, 280, 200), below = pieceAt(c, 200, 280);
    ASSERT_TRUE(left && right && below);
    // getByPuzel(neighbour, owner) searches the owner's links for the neighbour, so this is
    // right's link to left.
    const auto rightToLeft = TSasiad::getByPuzel(left, right);
    const auto leftToRight = TSasiad::getByPuzel(right, left);
    ASSERT_TRUE(rightToLeft && leftToRight);
    // signX 1 marks a neighbour on the left and -1 one on the right. dx is the same magnitude from
    // either side, and dy is an absolute difference.
    EXPECT_EQ(rightToLeft->signX, 1);
    EXPECT_EQ(rightToLeft->dx, static_cast<int>(right->homeX - left->homeX));
    EXPECT_EQ(leftToRight->signX, -1);
    EXPECT_EQ(leftToRight->dx, rightToLeft->dx);
    EXPECT_EQ(rightToLeft->dy, static_cast<int>(std::fabs(right->homeY - left->homeY)));
    // The neighbour belongs at owner position - (signX * dx, signY * dy).
    EXPECT_EQ(right->homeX - rightToLeft->signX * rightToLeft->dx, left->homeX);
    EXPECT_EQ(right->homeY - rightToLeft->signY * rightToLeft->dy, left->homeY);
    const auto belowToAbove = TSasiad::getByPuzel(left, below);
    ASSERT_TRUE(belowToAbove);
    EXPECT_EQ(belowToAbove->signY, 1);
    EXPECT_EQ(belowToAbove->dy, static_cast<int>(below->homeY - left->homeY));
    // distance is the length of the (dx, dy) offset.
    EXPECT_FLOAT_EQ(belowToAbove->distance,
                    std::sqrt(static_cast<float>(belowToAbove->dx * belowToAbove->dx +
                                                 belowToAbove->dy * belowToAbove->dy)));
    // Pieces that touch only diagonally have no link between them.
    EXPECT_EQ(TSasiad::getByPuzel(below, right), nullptr); // diagonal pieces share no edge
}

TEST(Cutter, UnknownStyleLeavesOnePiece) {
    const auto picture = cutfix::syntheticPicture();
    // With style 7 the whole picture comes out as a single piece at (0, 0), full size, with no
    // neighbours.
    const auto c = cut(picture, cutfix::gridLines(8, 6, 7, 1), 1);
    ASSERT_EQ(c.pieces.piecesInOrder.size(), 1u);
    const auto& p = c.pieces.piecesInOrder[0];
    EXPECT_EQ(p->id, 0);
    EXPECT_EQ(p->homeX, 0.0f);
    EXPECT_EQ(p->homeY, 0.0f);
    EXPECT_EQ(p->image->width(), 640);
    EXPECT_EQ(p->image->height(), 480);
    EXPECT_TRUE(p->neighbours.empty());
    EXPECT_EQ(c.pieces.pieces.size(), 1u);
}

TEST(Cutter, BadInputIsReportedAndCutsNothing) {
    const auto picture = cutfix::syntheticPicture();
    const auto lines = cutfix::gridLines(8, 6, 0, 3);
    // Lines of the same 801 x 600 size as the picture, so only the size limit is broken.
    const auto big = cutfix::gridLines(8, 6, 0, 3, 801, 600);
    const struct {
        const char* what;
        platform::PixmapPtr picture, lines;
        const char* message;
    } cases[] = {
        {"no picture", nullptr, lines.b, "Cannot cut the puzzle: the picture or its cut lines are missing."},
        {"no lines", picture, nullptr, "Cannot cut the puzzle: the picture or its cut lines are missing."},
        {"lines of another size", picture, cutfix::gridLines(8, 6, 0, 3, 320, 240).b,
         "Cannot cut the puzzle: the cut lines are 320 x 240 pixels but the picture is 640 x 480."},
        {"too large", cutfix::syntheticPicture(801, 600), big.b,
         "Cannot cut the puzzle: the picture is 801 x 600 pixels (asked to cut 801 x 600); pictures up to "
         "800 x "
         "600 can be cut."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::MessageRecorder messages;
        TRozcinacz r;
        // A missing lines pixmap is passed on as nullptr, not copied.
        r.setup(c.picture, lines.a, c.lines ? c.lines->copy() : nullptr);
        // Width and height are taken from the picture, or 0 when there is none.
        const int w = c.picture ? c.picture->width() : 0, h = c.picture ? c.picture->height() : 0;
        const TCutPuzzle got = r.potnij(w, h);
        EXPECT_TRUE(got.pieces.empty());
        EXPECT_TRUE(got.piecesInOrder.empty());
        // Each bad input reports exactly one message and yields no pieces.
        ASSERT_EQ(messages.texts().size(), 1u);
        EXPECT_EQ(messages.texts()[0], c.message);
    }

    testing_support::MessageRecorder messages;
    TRozcinacz r;
    // setup returns nullptr when there is no picture.
    EXPECT_EQ(r.setup(nullptr, lines.a, lines.b->copy()), nullptr); // a picture that could not be loaded
    // The single steps, called directly, refuse what they cannot cut.
    EXPECT_EQ(r.wytnijObrazek(30, 30)->width(), 0);
    r.setup(picture, lines.a, lines.b->copy());
    // 700 lies beyond the 640-pixel width, so the piece comes back with an empty image and a
    // message.
    const auto piece = r.stworzPuzel(700, 10);
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->image->width(), 0);
    ASSERT_EQ(messages.texts().size(), 2u);
    EXPECT_EQ(messages.texts()[0], "Cannot cut the puzzle: the picture or its cut lines are missing.");
    EXPECT_EQ(messages.texts()[1], "Cannot cut a piece at 700, 10: outside the picture.");
}

} // namespace
