// Cutting again along kept lines (a saved game continued): the same lines give the same pieces with
// the same numbers, and a fresh cut of every picture set is its grid, which is what a saved game's
// lines are checked against.
#include "BoardHelpers.h"
#include "Headless.h"

#include "cutting/CutPuzzle.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

using testing_support::choiceOf;
using testing_support::pictureSets;

namespace {

// Joins the lines of every shape, in order, into one new shape and returns it as a one-element
// list, the form in which a saved game keeps them.
std::vector<TShapePtr> flattened(const std::vector<TShapePtr>& shapes) {
    auto all = std::make_shared<TShape>();
    for (const auto& s : shapes) all->lines.insert(all->lines.end(), s->lines.begin(), s->lines.end());
    return {all};
}

// For every picture set and seeds 1 to 6, gridMismatch must report nothing for a fresh cut, every
// line must lie within the picture, and cutting along the flattened lines must give identical
// pieces.
TEST(CutAlong, EverySetsFreshCutIsItsGridAndCuttingAlongItsLinesGivesTheSamePieces) {
    testing_support::enterDataTree();
    TRozcinacz cutter;
    for (const auto& set : pictureSets) {
        const TPuzzleChoice choice = choiceOf(set);
        ASSERT_TRUE(choice.picture) << set.path;
        for (uint64_t seed = 1; seed <= 6; ++seed) {
            SCOPED_TRACE(set.path + " seed " + std::to_string(seed));
            // Seeding before each cut makes the generator's shapes differ from seed to seed while
            // each seed repeats.
            platform::seedRnd(seed);
            TKreatorKlockow generator;
            const TCutPuzzle fresh = cutPuzzle(choice, generator, cutter, nullptr);
            EXPECT_EQ(gridMismatch(fresh, choice), "");
            for (const auto& shape : fresh.shapes) {
                for (const auto& l : shape->lines) {
                    // Both end points of each line must lie from 0 up to the picture's width and
                    // height, inclusive.
                    ASSERT_TRUE(l.x1 >= 0 && l.x2 >= 0 && l.y1 >= 0 && l.y2 >= 0 && l.x1 <= choice.pictureWidth() &&
                                l.x2 <= choice.pictureWidth() && l.y1 <= choice.pictureHeight() &&
                                l.y2 <= choice.pictureHeight());
                }
            }
            // The lines as a saved game keeps them: one after the other, without their shapes.
            const TCutPuzzle again =
                cutAlong(choice, flattened(fresh.shapes), fresh.pieceWidth, fresh.pieceHeight, cutter, nullptr);
            ASSERT_EQ(again.piecesInOrder.size(), fresh.piecesInOrder.size());
            // Pieces are compared in order by id, home, each neighbour's piece id, dx and signY,
            // and finally pixel by pixel.
            for (size_t i = 0; i < again.piecesInOrder.size(); ++i) {
                const auto &a = *again.piecesInOrder[i], &b = *fresh.piecesInOrder[i];
                ASSERT_EQ(a.id, b.id);
                ASSERT_EQ(a.homeX, b.homeX);
                ASSERT_EQ(a.homeY, b.homeY);
                ASSERT_EQ(a.neighbours.size(), b.neighbours.size());
                for (size_t k = 0; k < a.neighbours.size(); ++k) {
                    ASSERT_EQ(a.neighbours[k]->puzel()->id, b.neighbours[k]->puzel()->id);
                    ASSERT_EQ(a.neighbours[k]->dx, b.neighbours[k]->dx);
                    ASSERT_EQ(a.neighbours[k]->signY, b.neighbours[k]->signY);
                }
                const auto &pa = *a.image->pixmap(), &pb = *b.image->pixmap();
                ASSERT_EQ(pa.width(), pb.width());
                ASSERT_TRUE(std::equal(pa.data(), pa.data() + pa.width() * pa.height(), pb.data()));
            }
        }
    }
}

TEST(CutAlong, LinesOfAnotherGridAreNotThePicturesGrid) {
    testing_support::enterDataTree();
    TRozcinacz cutter;
    TPuzzleChoice choice = choiceOf(pictureSets[0]); // 4 x 3
    platform::seedRnd(3);
    TKreatorKlockow generator;
    TPuzzleChoice other = choice;
    other.columns = 6;
    other.rows = 5;
    // A 6 by 5 cut of the same picture is checked against the 4 by 3 choice, so the message counts
    // 30 pieces against 12.
    const TCutPuzzle cut = cutPuzzle(other, generator, cutter, nullptr);
    EXPECT_EQ(gridMismatch(cut, choice), "they cut the picture into 30 pieces, not 12");
    // No lines at all: one piece.
    const TCutPuzzle none = cutAlong(choice, {}, 160, 160, cutter, nullptr);
    EXPECT_EQ(gridMismatch(none, choice), "they cut the picture into one piece, not 12");
}

} // namespace
