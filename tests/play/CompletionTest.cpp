// The end of a puzzle on the board: the last snap, the finished puzzle centred under the picture, a
// one-piece puzzle, and a finished board that leaves nothing of itself behind.
#include "BoardFixture.h"

#include "core/Screen.h"

#include <gtest/gtest.h>

using testing_support::BoardTest;

namespace {

using CompletionTest = BoardTest;

// Snaps every piece of the board to its neighbours, one drop at a time, from the first piece on.
void solveByDrops(BoardTest& t, TPuzzelGame& board) {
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
    (void)t;
}

TEST_F(CompletionTest, LastSnapCentresThePuzzleUnderThePictureAndEndsTheGame) {
    cut(0);
    looseAndApart();
    resetSounds();
    solveByDrops(*this, board());
    ASSERT_EQ(board().boardItems.size(), 1u);
    EXPECT_EQ(board().state, "WIN");
    // The last piece joined the group and the group was dropped once more: the completion ran at
    // both levels of that drop.
    EXPECT_EQ(infoSounds(), 2);
    const int pw = board().picture->width(), ph = board().picture->height();
    EXPECT_EQ(board().pictureX, screenX / 2 - pw / 2);
    EXPECT_EQ(board().pictureY, screenY / 2 - ph / 2);
    for (const auto& p : board().allPieces) {
        EXPECT_EQ(p->x, p->homeX + static_cast<float>(board().pictureX)) << p->id;
        EXPECT_EQ(p->y, p->homeY + static_cast<float>(board().pictureY)) << p->id;
    }
    const auto group = board().boardItems.front().group();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->x, 0);
    EXPECT_EQ(group->y, 0);
}

TEST_F(CompletionTest, APuzzleOfOnePieceEndsAtItsFirstDrop) {
    cut({"gfx/puzzle/obr1.jpg", 1, 1, 1});
    const auto only = board().allPieces.front();
    drop(only);
    EXPECT_EQ(board().state, "WIN");
    EXPECT_EQ(only->x, only->homeX + static_cast<float>(board().pictureX));
    EXPECT_EQ(only->y, only->homeY + static_cast<float>(board().pictureY));
}

TEST_F(CompletionTest, ANewGameFreesThePreviousGamesPiecesGroupsAndPicture) {
    cut(0);
    looseAndApart();
    std::vector<std::weak_ptr<TPuzel>> pieces(board().allPieces.begin(), board().allPieces.end());
    const std::weak_ptr<TSpasowanePuzle> group = snapTogether({board().allPieces[0], board().allPieces[1]});
    board().held = group.lock();
    board().selection = std::make_shared<TZaznaczenie>();
    board().selection->members.emplace_back(board().allPieces.back());
    const std::weak_ptr<platform::Image> picture = board().picture;
    ASSERT_FALSE(group.expired());
    cut(1);
    EXPECT_TRUE(group.expired());
    EXPECT_TRUE(picture.expired());
    for (const auto& p : pieces) EXPECT_TRUE(p.expired());
}

} // namespace
