// The end of a puzzle on the board's model: the last snap, the finished puzzle centred where the
// picture will appear, and a one-piece puzzle.
#include "BoardModel.h"

#include "core/Screen.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::BoardModelTest;

namespace {

using CompletionTest = BoardModelTest;

// Snaps every piece of the board to its neighbours, one drop at a time, from the first piece on.
void solveByDrops(TBoard& board) {
    std::vector<TPuzelPtr> placed{board.allPieces.front()};
    board.allPieces.front()->x = 100;
    board.allPieces.front()->y = 100;
    while (placed.size() < board.allPieces.size()) {
        bool progress = false;
        for (const auto& p : board.allPieces) {
            if (std::find(placed.begin(), placed.end(), p) != placed.end()) continue;
            for (const auto& q : placed) {
                if (!TSasiad::getByPuzel(q, p)) continue;
                const auto l = TSasiad::getByPuzel(q, p);
                p->x = q->x + static_cast<float>(l->dx * l->signX) + 2;
                p->y = q->y + static_cast<float>(l->dy * l->signY) - 1;
                board.held = p;
                board._upuscPuzel();
                placed.push_back(p);
                progress = true;
                break;
            }
        }
        ASSERT_TRUE(progress);
    }
}

TEST_F(CompletionTest, LastSnapCentresThePuzzleUnderThePictureAndEndsTheGame) {
    cut(0);
    looseAndApart();
    solveByDrops(board);
    ASSERT_EQ(board.boardItems.size(), 1u);
    EXPECT_EQ(board.state, TBoardState::finished);
    // The last piece joined the group and the group was dropped once more: the completion ran at
    // both levels of that drop.
    EXPECT_EQ(events.completions, 2);
    EXPECT_FALSE(events.lastBySortUp);
    const int pw = board.pictureWidth(), ph = board.pictureHeight();
    EXPECT_EQ(board.pictureX, screenX / 2 - pw / 2);
    EXPECT_EQ(board.pictureY, screenY / 2 - ph / 2);
    for (const auto& p : board.allPieces) {
        EXPECT_EQ(p->x, p->homeX + static_cast<float>(board.pictureX)) << p->id;
        EXPECT_EQ(p->y, p->homeY + static_cast<float>(board.pictureY)) << p->id;
    }
    const auto group = board.boardItems.front().group();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->x, 0);
    EXPECT_EQ(group->y, 0);
}

TEST_F(CompletionTest, APuzzleOfOnePieceEndsAtItsFirstDrop) {
    cut({"gfx/puzzle/obr1.jpg", 1, 1, 1});
    const auto only = board.allPieces.front();
    drop(only);
    EXPECT_EQ(board.state, TBoardState::finished);
    EXPECT_EQ(only->x, only->homeX + static_cast<float>(board.pictureX));
    EXPECT_EQ(only->y, only->homeY + static_cast<float>(board.pictureY));
}

} // namespace
