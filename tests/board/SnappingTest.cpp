// Dropping pieces and groups on a real cut puzzle, on the board's model alone: the fit tolerance,
// mirrored drops, groups forming and merging, their drawing order, what the model tells of it (the
// screen's sounds), and a merge that cannot find its anchors.
#include "BoardModel.h"

#include <gtest/gtest.h>

using testing_support::BoardModelTest;

namespace {

class SnappingTest : public BoardModelTest {
  protected:
    void SetUp() override {
        BoardModelTest::SetUp();
        cut(0); // 4 x 3
        looseAndApart();
        // A piece with a neighbour to its right and one below it, and that neighbour's right one.
        for (const auto& p : model().allPieces) {
            if (neighbourAt(p, 1, 0) && neighbourAt(p, 0, 1) && neighbourAt(neighbourAt(p, 1, 0), 1, 0)) {
                corner = p;
                break;
            }
        }
        ASSERT_TRUE(corner);
        right = neighbourAt(corner, 1, 0);
        below = neighbourAt(corner, 0, 1);
        farRight = neighbourAt(right, 1, 0);
        corner->x = 300;
        corner->y = 200;
    }
    int indexOf(const TSpasowanePuzlePtr& g) const {
        for (size_t i = 0; i < board.boardItems.size(); ++i) {
            if (board.boardItems[i].group() == g) return static_cast<int>(i);
        }
        return -1;
    }
    TPuzelPtr corner, right, below, farRight;
};

TEST_F(SnappingTest, FourPixelsOffSnapsFiveDoesNot) {
    const struct {
        float offX, offY;
        bool snaps;
    } cases[] = {{4, 4, true}, {-4, -4, true}, {4, -4, true}, {0, 0, true},  {4.9f, 0, true},
                 {5, 0, false}, {0, 5, false}, {-5, 0, false}, {0, -5, false}, {5, 5, false}};
    for (const auto& c : cases) {
        looseAndApart();
        corner->x = 300;
        corner->y = 200;
        placeAgainst(right, corner, c.offX, c.offY);
        drop(right);
        const auto group = model()._wGrupie(*corner);
        EXPECT_EQ(group != nullptr, c.snaps) << c.offX << ", " << c.offY;
        if (c.snaps && group) {
            const auto l = link(right, corner);
            EXPECT_EQ(right->x, corner->x + static_cast<float>(l->dx * l->signX));
            EXPECT_EQ(right->y, corner->y + static_cast<float>(l->dy * l->signY));
            EXPECT_EQ(corner->x, 300); // the piece that lay still did not move
        }
        EXPECT_EQ(model().held, nullptr);
        EXPECT_TRUE(boardConsistent());
    }
}

TEST_F(SnappingTest, MirroredDropSnapsToTheCorrectSide) {
    const auto l = link(right, corner);
    // At the right distance, but left of the corner piece instead of right of it.
    right->x = corner->x - static_cast<float>(l->dx * l->signX) + 2;
    right->y = corner->y + 1;
    drop(right);
    ASSERT_TRUE(model()._wGrupie(*corner));
    EXPECT_EQ(right->x, corner->x + static_cast<float>(l->dx * l->signX));
    EXPECT_EQ(right->y, corner->y + static_cast<float>(l->dy * l->signY));
}

TEST_F(SnappingTest, BothLinksOfASnappedPairAreFitted) {
    placeAgainst(below, corner, 1, -2);
    drop(below);
    EXPECT_EQ(link(below, corner)->fitted, 1);
    EXPECT_EQ(link(corner, below)->fitted, 1);
    EXPECT_EQ(link(corner, right)->fitted, 0);
}

TEST_F(SnappingTest, NewGroupGoesOnTopAndAGroupAPieceJoinsKeepsItsPlace) {
    placeAgainst(right, corner);
    drop(right);
    const auto group = model()._wGrupie(*corner);
    ASSERT_TRUE(group);
    const int top = static_cast<int>(model().boardItems.size()) - 1;
    EXPECT_EQ(indexOf(group), top);
    EXPECT_EQ(group->members, (std::vector<TPuzelPtr>{right, corner}));
    // Raise another piece above the group, then let a third piece join the group.
    TPuzelPtr other;
    for (const auto& p : model().allPieces) {
        if (p != corner && p != right && p != below) other = p;
    }
    drop(other);
    ASSERT_EQ(indexOf(group), top - 1);
    placeAgainst(below, corner, -3, 3);
    drop(below);
    EXPECT_EQ(model()._wGrupie(*below), group);
    // The joining piece left the list below the group, so the group moved down one place with it.
    EXPECT_EQ(indexOf(group), top - 2);
    EXPECT_EQ(model().boardItems[model().boardItems.size() - 1].piece(), other);
    EXPECT_TRUE(groupsRigid());
}

TEST_F(SnappingTest, ChainTellsTwoSnapsAndADropPerLevelAndAlignsToTheKeptGroup) {
    // Group B: the far-right piece with the one below it; group A: the right piece with the one below.
    const auto farBelow = neighbourAt(farRight, 0, 1);
    const auto rightBelow = neighbourAt(right, 0, 1);
    ASSERT_TRUE(farBelow && rightBelow);
    farRight->x = 500;
    farRight->y = 300;
    const auto groupB = snapTogether({farRight, farBelow});
    right->x = 100;
    right->y = 100;
    const auto groupA = snapTogether({right, rightBelow});
    ASSERT_TRUE(groupA && groupB && groupA != groupB);
    // A lies 3 and -2 pixels off its place against B.
    placeGroupAgainst(groupA, right, farRight, 3, -2);
    const float bx = farRight->x, by = farRight->y;
    events = {};
    // The corner piece dropped against A: it joins A, A then fits B and merges into it.
    placeAgainst(corner, right, 1, 1);
    drop(corner);
    const auto all = model()._wGrupie(*corner);
    EXPECT_EQ(all, groupB);
    EXPECT_EQ(groupB->members.size(), 5u);
    EXPECT_FALSE(model().boardItems.holdsGroup(*groupA));
    EXPECT_EQ(events.snaps, 2);
    EXPECT_EQ(events.drops, 3);
    EXPECT_EQ(farRight->x, bx);
    EXPECT_EQ(farRight->y, by);
    EXPECT_TRUE(groupsRigid());
    EXPECT_TRUE(boardConsistent());
}

TEST_F(SnappingTest, DroppedGroupThatFitsALoosePieceStaysAndThePieceMoves) {
    const auto group = snapTogether({corner, right});
    const float cx = corner->x, cy = corner->y, rx = right->x, ry = right->y;
    placeAgainst(farRight, right, -3, 4);
    drop(group);
    EXPECT_EQ(model()._wGrupie(*farRight), group);
    EXPECT_EQ(corner->x, cx);
    EXPECT_EQ(corner->y, cy);
    EXPECT_EQ(right->x, rx);
    EXPECT_EQ(right->y, ry);
    EXPECT_TRUE(groupsRigid());
}

TEST_F(SnappingTest, MergeKeepsTheKeptGroupStillAndMovesTheOtherByOneOffset) {
    const auto kept = snapTogether({corner, below});
    right->x = 900;
    right->y = 900;
    const auto moving = snapTogether({right, farRight});
    // The moving group lies 4 left and 3 down of its place.
    placeGroupAgainst(moving, right, corner, -4, 3);
    const float keptBefore[] = {corner->x, corner->y, below->x, below->y};
    const float movingBefore[] = {right->x, right->y, farRight->x, farRight->y};
    drop(moving);
    EXPECT_EQ(model()._wGrupie(*right), kept);
    const float keptAfter[] = {corner->x, corner->y, below->x, below->y};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(keptAfter[i], keptBefore[i]);
    EXPECT_EQ(right->x - movingBefore[0], 4);
    EXPECT_EQ(right->y - movingBefore[1], -3);
    EXPECT_EQ(farRight->x - movingBefore[2], 4);
    EXPECT_EQ(farRight->y - movingBefore[3], -3);
    EXPECT_EQ(model().boardItems[model().boardItems.size() - 1].group(), kept); // absorbed: on top
}

TEST_F(SnappingTest, MirroredGroupMergeEndsAndKeepsTheGroupWhole) {
    const auto kept = snapTogether({corner, below});
    right->x = 900;
    right->y = 900;
    const auto moving = snapTogether({right, farRight});
    // The moving group's right piece at the mirrored distance, left of the corner piece: only that pair
    // is within reach, the far-right piece has no anchor in the kept group.
    const auto l = link(right, corner);
    placeGroupAgainst(moving, right, corner, -2 * l->dx * l->signX + 1, 2);
    drop(moving);
    ASSERT_EQ(model()._wGrupie(*farRight), kept);
    EXPECT_EQ(kept->members.size(), 4u);
    EXPECT_TRUE(moving->members.empty());
    EXPECT_TRUE(groupsRigid());
    EXPECT_TRUE(boardConsistent());
}

TEST_F(SnappingTest, APieceThatFitsNothingGoesOnTopWithItsShadowFading) {
    events = {};
    const auto first = model().boardItems[0].piece();
    first->targetAlpha = 1;
    drop(first);
    EXPECT_EQ(model().boardItems[model().boardItems.size() - 1].piece(), first);
    EXPECT_EQ(first->targetAlpha, 0);
    EXPECT_EQ(events.drops, 1);
    EXPECT_EQ(events.snaps, 0);
}

TEST_F(SnappingTest, TheListRefusesAPieceInTwoPlaces) {
    const auto group = snapTogether({corner, right});
    EXPECT_THROW(model().boardItems.append(corner), std::logic_error);
    EXPECT_THROW(model().boardItems.append(below), std::logic_error);
    EXPECT_THROW(model().boardItems.append(group), std::logic_error);
    EXPECT_TRUE(boardConsistent());
}

} // namespace
