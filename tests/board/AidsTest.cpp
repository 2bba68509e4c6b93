// The planning of the player's aids on the board's model alone: clean up along the edges, the hint,
// the rubber band's geometry and sort up with its flight home.
#include "BoardModel.h"

#include "core/TDeltaTime.h"

#include <gtest/gtest.h>

#include <algorithm>

using testing_support::BoardModelTest;

namespace {

// Builds a piece with the given id whose image is a size by size opaque grey pixmap; its position
// is left as TPuzel sets it, so callers place it themselves.
TPuzelPtr squarePiece(int id, int size) {
    auto p = std::make_shared<TPuzel>();
    p->id = id;
    p->image = platform::Image::fromPixmap(platform::Pixmap::create(size, size, 0xFF808080u));
    return p;
}

class AidsTest : public BoardModelTest {
  protected:
    // Replaces the model's pieces with count fresh squares, hands them to boardItems as loose
    // pieces in id order and sets the state to playing, so clean up and band tests work on known
    // sizes rather than a cut picture.
    void squares(int count, int size) {
        auto& b = model();
        b.boardItems.clear();
        b.allPieces.clear();
        for (int i = 0; i < count; ++i) b.allPieces.push_back(squarePiece(i, size));
        b.boardItems.assignPieces(b.allPieces);
        b.state = TBoardState::playing;
    }
};

// With 30 squares of 60, thirteen fill the top row at x = 60 * i, so the last ends at 13 * 60 =
// 780; the expectations take the width as 800.
TEST_F(AidsTest, CleanUpLaysThePiecesAlongTheTopThenDownTheRightEdge) {
    squares(30, 60);
    model().poukladajPuzzle();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(model().allPieces[i]->x, 60.0f * i) << i;
        EXPECT_EQ(model().allPieces[i]->y, 31.0f) << i;
    }
    // The 14th starts the right edge, going down.
    const auto& turn = model().allPieces[13];
    // The right edge column starts at 800 - (60 + 2) = 738, and its first piece lies 1 to 5 pixels
    // below the top row's bottom at 31 + 60 = 91, so between 92 and 96.
    EXPECT_EQ(turn->x, 800 - (60 + 2));
    EXPECT_GE(turn->y, 1 + 31 + 60);
    EXPECT_LE(turn->y, 5 + 31 + 60);
    // The next piece goes straight down, exactly one piece height below the turning one.
    EXPECT_EQ(model().allPieces[14]->x, turn->x);
    EXPECT_EQ(model().allPieces[14]->y, turn->y + 60);
}

TEST_F(AidsTest, CleanUpLeavesGroupsAndDoesNothingWithoutLoosePieces) {
    cut(0);
    looseAndApart();
    // Piece 0 is joined with its right neighbour when it has one, otherwise with the piece of its
    // first listed neighbour link.
    const auto group = snapTogether({piece(0), neighbourAt(piece(0), 1, 0) ? neighbourAt(piece(0), 1, 0)
                                                                           : piece(0)->neighbours[0]->puzel()});
    ASSERT_TRUE(group);
    const float gx = group->members[0]->x, gy = group->members[0]->y;
    model().poukladajPuzzle();
    EXPECT_EQ(group->members[0]->x, gx);
    EXPECT_EQ(group->members[0]->y, gy);
    // Only groups left: nothing moves.
    std::vector<float> before;
    for (const auto& p : model().allPieces) before.push_back(p->x);
    // The board list is rebuilt with the group alone, so no loose piece is left for clean up to
    // move.
    model().boardItems.clear();
    model().boardItems.append(group);
    model().poukladajPuzzle();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(model().allPieces[i]->x, before[i]);
}

// Each pair of rows brackets one threshold at 60 by 60: side 1 turns at x 771 but not 770, side 2
// at y 571 but not 570, side 3 at x 29 but not 30, side 4 at y 60 but not 61; side 5 behaves as
// side 1 and side 24 as side 4, while sides 25 and 0 give 0 even at x 10000.
TEST_F(AidsTest, EdgeTestPerSide) {
    const struct {
        int side, x, y, turns;
    } cases[] = {{1, 771, 0, 1},   {1, 770, 0, 0},   {5, 771, 0, 1},  {2, 0, 571, 1}, {2, 0, 570, 0},
                 {3, 29, 0, 1},    {3, 30, 0, 0},    {4, 0, 60, 1},   {4, 0, 61, 0},  {24, 0, 60, 1},
                 {25, 10000, 0, 0}, {0, 10000, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(TBoard::przerzucic(c.side, c.x, c.y, 60, 60), c.turns) << c.side << " " << c.x << " " << c.y;
    }
}

TEST_F(AidsTest, HintMarksTwoUnjoinedNeighboursAndReplacesTheLastOne) {
    cut(0);
    looseAndApart();
    model()._giveHint();
    std::vector<TPuzelPtr> hinted;
    for (const auto& p : model().allPieces) {
        if (p->hint) hinted.push_back(p);
    }
    ASSERT_EQ(hinted.size(), 2u);
    EXPECT_TRUE(link(hinted[0], hinted[1]));
    // A second hint clears the first pair before marking its own.
    for (int i = 0; i < 20; ++i) {
        model()._giveHint();
        int count = 0;
        for (const auto& p : model().allPieces) count += p->hint;
        ASSERT_EQ(count, 2);
    }
}

TEST_F(AidsTest, HintWithEveryPieceInOneGroupGivesNothingAndReturns) {
    cut(1); // 48 pieces
    looseAndApart();
    std::vector<TPuzelPtr> order{model().allPieces.front()};
    // Every piece, each after a neighbour of it.
    while (order.size() < model().allPieces.size()) {
        for (const auto& p : model().allPieces) {
            if (std::find(order.begin(), order.end(), p) != order.end()) continue;
            for (const auto& q : order) {
                if (link(p, q)) {
                    order.push_back(p);
                    break;
                }
            }
        }
    }
    // Because each piece follows one it is linked to, the pieces can join one by one into a single
    // group.
    snapTogether(order);
    ASSERT_EQ(model().boardItems.size(), 1u);
    // Flags are cleared first, so any flag found afterwards can only come from this call.
    for (const auto& p : model().allPieces) p->hint = 0;
    model()._giveHint();
    for (const auto& p : model().allPieces) EXPECT_EQ(p->hint, 0);
}

TEST_F(AidsTest, BandSelectsTheSameWhicheverWayItIsDragged) {
    squares(6, 40);
    for (int i = 0; i < 6; ++i) {
        // The 40 pixel squares sit 60 apart, so their centres run 120 + 60 * i.
        model().allPieces[i]->x = 100.0f + 60 * i; // centres at 120, 180, ... 420
        model().allPieces[i]->y = 200;             // centre 220
    }
    // Resets bandX to -1, then gives the two corners to _zaznaczanie; returns the ids of the
    // selection's members, or nothing when there is no selection.
    auto select = [&](int x0, int y0, int x1, int y1) {
        model().bandX = -1;
        model()._zaznaczanie({x0, y0, false, true});
        model()._zaznaczanie({x1, y1, false, true});
        std::vector<int> ids;
        if (model().selection) {
            for (const auto& item : model().selection->members) ids.push_back(item.piece()->id);
        }
        return ids;
    };
    // The box spans x 150 to 370 and y 150 to 260: it holds the centres 180, 240, 300 and 360 (ids
    // 1 to 4), while 120 and 420 lie outside.
    const std::vector<int> forward = select(150, 150, 370, 260);
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4}));
    // Dragging from the opposite corner or along the other diagonal gives the same set, so the
    // corners are ordered before testing.
    EXPECT_EQ(select(370, 260, 150, 150), forward);
    EXPECT_EQ(select(370, 150, 150, 260), forward);
    // A centre exactly on the border is outside: x = 180 and x = 360 are centres.
    EXPECT_EQ(select(180, 150, 360, 260), (std::vector<int>{2, 3}));
    // The centres' y of 220 lies on the top border, so nothing is selected and the selection stays
    // null.
    EXPECT_EQ(select(150, 220, 370, 300), (std::vector<int>{}));
    EXPECT_EQ(model().selection, nullptr);
}

TEST_F(AidsTest, SortUpDissolvesTheGroupsInOrderAndFliesEveryPieceHome) {
    cut(0);
    looseAndApart();
    const auto a = piece(0), b = a->neighbours[0]->puzel();
    const auto group = snapTogether({a, b});
    // The expected list holds the loose pieces in board order, followed by the group's members in
    // member order.
    std::vector<TPuzelPtr> expected;
    for (const auto& item : model().boardItems) {
        if (item.isPiece()) expected.push_back(item.piece());
    }
    expected.insert(expected.end(), group->members.begin(), group->members.end());
    std::vector<float> homes;
    for (const auto& p : model().allPieces) homes.push_back(p->homeX);
    // The event counts are reset so they cover only the sort up and its flights.
    events = {};
    model().sortUp();
    ASSERT_EQ(model().state, TBoardState::sortingUp);
    ASSERT_EQ(model().boardItems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(model().boardItems[i].piece(), expected[i]);
    // Every home moves right by 400 - pictureWidth() / 2 in integer division; a picture 640 wide
    // gives a shift of 80.
    const float shift = static_cast<float>(400 - model().pictureWidth() / 2);
    for (size_t i = 0; i < homes.size(); ++i) EXPECT_EQ(model().allPieces[i]->homeX, homes[i] + shift);
    // Flights take 200 frames at delta 1, a spark behind every piece in each; then the end begins.
    delta = 1.0f;
    int frames = 0;
    // The 400 frame cap makes a flight that never ends fail instead of hanging.
    while (model().state == TBoardState::sortingUp && frames < 400) {
        model().updateFlight();
        ++frames;
    }
    EXPECT_EQ(model().state, TBoardState::finished);
    EXPECT_EQ(events.completions, 1);
    EXPECT_TRUE(events.lastBySortUp);
    EXPECT_NEAR(frames, 200, 2);
    // A cut(0) puzzle has 12 pieces, so each frame adds 12 sparks.
    EXPECT_EQ(events.flightSparks, frames * 12);
    for (const auto& p : model().allPieces) {
        // Each piece ends on its home position truncated to whole pixels.
        EXPECT_EQ(p->x, static_cast<float>(static_cast<int>(p->homeX)));
        EXPECT_EQ(p->y, static_cast<float>(static_cast<int>(p->homeY)));
    }
}

} // namespace
