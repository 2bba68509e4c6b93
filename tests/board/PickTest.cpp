// Hover and picking on the board's model: the pointer comes in as a value, the topmost piece under it
// hovers, a click on it picks it up once and clears every hint, and a group is held where it was
// grabbed.
#include "BoardModel.h"

#include "core/TDeltaTime.h"

#include <gtest/gtest.h>

using testing_support::BoardModelTest;

namespace {

TPuzelPtr makePiece(int id, float x, float y, int w, int h) {
    auto p = std::make_shared<TPuzel>();
    p->id = id;
    p->image = platform::Image::fromPixmap(platform::Pixmap::create(w, h, 0xFFFFFFFFu));
    p->x = x;
    p->y = y;
    return p;
}

class PickTest : public BoardModelTest {
  protected:
    void lay(std::vector<TPuzelPtr> pieces) {
        board.allPieces = pieces;
        board.boardItems.assignPieces(pieces);
        board.state = TBoardState::playing;
    }
};

TEST_F(PickTest, HoverIsStrictInsideTheImage) {
    auto p = makePiece(0, 100, 50, 40, 30);
    lay({p});
    const struct {
        int x, y, over;
    } cases[] = {{100, 60, 0}, {101, 60, 1}, {139, 60, 1}, {140, 60, 0}, {120, 50, 0},
                 {120, 51, 1}, {120, 79, 1}, {120, 80, 0}, {99, 49, 0},  {200, 200, 0}};
    for (const auto& c : cases) {
        frame(c.x, c.y);
        EXPECT_EQ(p->hover, c.over) << c.x << "," << c.y;
    }
}

TEST_F(PickTest, OnlyThePieceDrawnOnTopHovers) {
    auto below = makePiece(0, 100, 100, 50, 50);
    auto above = makePiece(1, 120, 120, 50, 50);
    below->drawOrder = 0;
    above->drawOrder = 1;
    lay({below, above});
    frame(130, 130);
    EXPECT_EQ(below->hover, 0);
    EXPECT_EQ(above->hover, 1);
    EXPECT_EQ(board.moznaOver(*below, {130, 130}), 0);
    EXPECT_EQ(board.moznaOver(*above, {130, 130}), 1);
    // Where only the lower one lies, it hovers.
    frame(110, 110);
    EXPECT_EQ(below->hover, 1);
    EXPECT_EQ(above->hover, 0);
}

TEST_F(PickTest, PickingLiftsThePieceOnceAndClearsEveryHint) {
    auto p = makePiece(0, 10, 10, 20, 20);
    auto other = makePiece(1, 300, 300, 20, 20);
    lay({p, other});
    p->hint = 1;
    other->hint = 1;
    // A click beside the piece picks nothing (and starts a band).
    frame(5, 5, true, true);
    EXPECT_EQ(p->picked, 0);
    EXPECT_EQ(board.held, nullptr);
    frame(5, 5);
    frame(20, 20, true);
    EXPECT_EQ(p->picked, 1);
    EXPECT_EQ(board.held, p);
    EXPECT_EQ(board.dragMode, 0);
    EXPECT_EQ(p->targetAlpha, 1.0f);
    EXPECT_EQ(p->hint, 0);
    EXPECT_EQ(other->hint, 0);
    EXPECT_EQ(p->pulse, 255.0f);
    // Carried centred under the pointer until the next click lays it down.
    frame(200, 150);
    EXPECT_EQ(p->x, 190.0f);
    EXPECT_EQ(p->y, 140.0f);
    frame(200, 150, true);
    EXPECT_EQ(board.held, nullptr);
    EXPECT_EQ(events.drops, 1);
}

TEST_F(PickTest, AGroupIsHeldWhereItWasGrabbedAndHoversAsOne) {
    cut(0);
    looseAndApart();
    const auto a = piece(0), b = a->neighbours[0]->puzel();
    a->x = 300;
    a->y = 200;
    const auto group = snapTogether({a, b});
    ASSERT_TRUE(group);
    const int px = static_cast<int>(a->x) + 5, py = static_cast<int>(a->y) + 5;
    frame(px, py);
    EXPECT_EQ(a->hover, 1);
    EXPECT_EQ(b->hover, 1); // the whole group shows hovered
    const float ax = a->x, ay = a->y;
    frame(px, py, true);
    EXPECT_EQ(board.held.group(), group);
    EXPECT_EQ(group->grabX, static_cast<float>(px) - group->x);
    EXPECT_EQ(b->targetAlpha, 1.0f);
    frame(px, py);
    EXPECT_EQ(a->x, ax); // it did not jump
    EXPECT_EQ(a->y, ay);
    frame(px + 40, py - 10);
    EXPECT_EQ(a->x, ax + 40);
    EXPECT_EQ(a->y, ay - 10);
    EXPECT_TRUE(groupsRigid());
}

} // namespace
