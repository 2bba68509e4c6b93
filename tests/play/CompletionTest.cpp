// The end of a puzzle on the board's screen: what the model tells becomes the sounds the player hears
// and the start of the end-of-game sequence, and a finished board leaves nothing of itself behind.
#include "BoardFixture.h"

#include "core/TDeltaTime.h"
#include "play/TSpark.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using testing_support::BoardTest;

namespace {

using CompletionTest = BoardTest;

TEST_F(CompletionTest, SnapsDropsAndTheEndAreHeardAndTheEndBegins) {
    cut(0);
    looseAndApart();
    const auto first = model().allPieces.front();
    const auto second = neighbourAt(first, 1, 0) ? neighbourAt(first, 1, 0) : first->neighbours[0]->puzel();
    first->x = 300;
    first->y = 200;
    resetSounds();
    placeAgainst(second, first, 2, -1);
    drop(second);
    EXPECT_EQ(goodSounds(), 1);
    EXPECT_EQ(clickSounds(), 2); // the piece, then the group it became, were laid down
    EXPECT_EQ(infoSounds(), 0);

    // Everything else against them: the last drop ends the game, heard once per level of the drop.
    std::vector<TPuzelPtr> order{first, second};
    while (order.size() < model().allPieces.size()) {
        for (const auto& p : model().allPieces) {
            if (std::find(order.begin(), order.end(), p) != order.end()) continue;
            for (const auto& q : order) {
                if (!link(p, q)) continue;
                order.push_back(p);
                break;
            }
        }
    }
    snapTogether(order);
    EXPECT_EQ(infoSounds(), 2);
    EXPECT_EQ(board().state(), "WIN");
    EXPECT_EQ(board().endWindow.pictureAlpha, 0.0f);
    EXPECT_EQ(board().endWindow.pictureAlphaTarget, 1.0f);
    EXPECT_EQ(board().endWindow.pictureX, model().pictureX);
}

TEST_F(CompletionTest, ANewGameFreesThePreviousGamesPiecesGroupsAndPicture) {
    cut(0);
    looseAndApart();
    std::vector<std::weak_ptr<TPuzel>> pieces(model().allPieces.begin(), model().allPieces.end());
    const std::weak_ptr<TSpasowanePuzle> group = snapTogether({model().allPieces[0], model().allPieces[1]});
    model().held = group.lock();
    model().selection = std::make_shared<TZaznaczenie>();
    model().selection->members.emplace_back(model().allPieces.back());
    const std::weak_ptr<platform::Image> picture = board().picture;
    ASSERT_FALSE(group.expired());
    cut(1);
    EXPECT_TRUE(group.expired());
    EXPECT_TRUE(picture.expired());
    for (const auto& p : pieces) EXPECT_TRUE(p.expired());
}

TEST_F(CompletionTest, APieceFlyingHomeLeavesSparksOverItsFlight) {
    cut(0);
    const auto p = model().allPieces.front();
    p->curveX = 300;
    p->curveY = 200;
    SparkList.clear();
    delta = 0.9f; // sparks of slow frames are thinned out
    for (int i = 0; i < 20; ++i) board().flightSpark(*p);
    ASSERT_EQ(SparkList.size(), 20u);
    for (const auto& s : SparkList) {
        EXPECT_GE(s->x, 300.0f);
        EXPECT_LE(s->x, 300.0f + static_cast<float>(p->width()));
        EXPECT_GE(s->y, 200.0f);
        EXPECT_LE(std::fabs(s->vx), 0.5f);
        EXPECT_GE(s->life, 50.0f);
        EXPECT_LE(s->life, 100.0f);
        EXPECT_EQ(s->red, 100);
        EXPECT_EQ(s->blendKind, 1);
    }
}

} // namespace
