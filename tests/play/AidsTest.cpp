// The player's aids worked directly on the board: clean up along the edges, the hint, the rubber
// band's geometry and sort up.
#include "BoardFixture.h"

#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "play/BoardWindows.h"

#include <gtest/gtest.h>

using testing_support::BoardTest;

namespace {

// Builds a bare piece with only an id and a solid grey square image `size` pixels on a side; every
// other field keeps its default.
TPuzelPtr squarePiece(int id, int size) {
    auto p = std::make_shared<TPuzel>();
    p->id = id;
    p->image = platform::Image::fromPixmap(platform::Pixmap::create(size, size, 0xFF808080u));
    return p;
}

class AidsTest : public BoardTest {
  protected:
    // Replaces the board's pieces with `count` such squares, all at their default positions. It
    // lays them all loose on the board and sets the state to "GRA", so the aids act on them.
    void squares(int count, int size) {
        auto& b = board();
        b.boardItems.clear();
        b.allPieces.clear();
        for (int i = 0; i < count; ++i) b.allPieces.push_back(squarePiece(i, size));
        b.boardItems.assignPieces(b.allPieces);
        b.state = "GRA";
    }
};

// Thirty 60-pixel squares: thirteen fill the top row at x = 0, 60, … 720. The fourteenth would not
// fit, so it starts a column down the right edge.
TEST_F(AidsTest, CleanUpLaysThePiecesAlongTheTopThenDownTheRightEdge) {
    squares(30, 60);
    board().poukladajPuzzle();
    for (int i = 0; i < 13; ++i) {
        EXPECT_EQ(board().allPieces[i]->x, 60.0f * i) << i;
        EXPECT_EQ(board().allPieces[i]->y, 31.0f) << i;
    }
    // The 14th starts the right edge, going down.
    const auto& turn = board().allPieces[13];
    // The column stands at 800 less the piece width and a 2-pixel gap: x = 738 for width 60.
    EXPECT_EQ(turn->x, 800 - (60 + 2));
    // The column starts below the top row's bottom edge at 31 + 60 = 91, with a gap of 1 to 5
    // pixels, so only that range is checked.
    EXPECT_GE(turn->y, 1 + 31 + 60);
    EXPECT_LE(turn->y, 5 + 31 + 60);
    EXPECT_EQ(board().allPieces[14]->x, turn->x);
    EXPECT_EQ(board().allPieces[14]->y, turn->y + 60);
}

TEST_F(AidsTest, CleanUpLeavesGroupsAndDoesNothingWithoutLoosePieces) {
    cut(0);
    looseAndApart();
    // Takes the right-hand neighbour when neighbourAt finds one, otherwise the first listed
    // neighbour, so the two pieces always link.
    const auto group = snapTogether({piece(0), neighbourAt(piece(0), 1, 0) ? neighbourAt(piece(0), 1, 0)
                                                                           : piece(0)->neighbours[0]->puzel()});
    ASSERT_TRUE(group);
    const float gx = group->members[0]->x, gy = group->members[0]->y;
    board().poukladajPuzzle();
    EXPECT_EQ(group->members[0]->x, gx);
    EXPECT_EQ(group->members[0]->y, gy);
    // Only groups left: nothing moves.
    std::vector<float> before;
    for (const auto& p : board().allPieces) before.push_back(p->x);
    // Leaves only the group on the board, so clean up has no loose piece to lay out.
    board().boardItems.clear();
    board().boardItems.append(group);
    board().poukladajPuzzle();
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(board().allPieces[i]->x, before[i]);
}

TEST_F(AidsTest, EdgeTestPerSide) {
    const struct {
        int side, x, y, turns;
    } cases[] = {{1, 771, 0, 1},   {1, 770, 0, 0},   {5, 771, 0, 1},  {2, 0, 571, 1}, {2, 0, 570, 0},
                 {3, 29, 0, 1},    {3, 30, 0, 0},    {4, 0, 60, 1},   {4, 0, 61, 0},  {24, 0, 60, 1},
                 {25, 10000, 0, 0}, {0, 10000, 0, 0}};
    for (const auto& c : cases) {
        // Per the cases, side 1 (and 5) turns from x = 771 but not 770. Side 2 turns from y = 571.
        // Side 3 turns at x = 29 but not 30. Side 4 (and 24) turns at y = 60 but not 61. Sides 25
        // and 0 give 0 even at x = 10000.
        EXPECT_EQ(TPuzzelGame::przerzucic(c.side, c.x, c.y, 60, 60), c.turns) << c.side << " " << c.x << " " << c.y;
    }
}

TEST_F(AidsTest, HintMarksTwoUnjoinedNeighboursAndReplacesTheLastOne) {
    cut(0);
    looseAndApart();
    board()._giveHint();
    std::vector<TPuzelPtr> hinted;
    for (const auto& p : board().allPieces) {
        if (p->hint) hinted.push_back(p);
    }
    ASSERT_EQ(hinted.size(), 2u);
    EXPECT_TRUE(link(hinted[0], hinted[1]));
    // A second hint clears the first pair before marking its own.
    for (int i = 0; i < 20; ++i) {
        board()._giveHint();
        int count = 0;
        for (const auto& p : board().allPieces) count += p->hint;
        ASSERT_EQ(count, 2);
    }
}

TEST_F(AidsTest, HintWithEveryPieceInOneGroupGivesNothingAndReturns) {
    cut(1); // 48 pieces
    looseAndApart();
    // Each piece is added only after one of its neighbours is already in the list, so snapTogether
    // can join them one by one into a single group.
    std::vector<TPuzelPtr> order{board().allPieces.front()};
    // Every piece, each after a neighbour of it.
    while (order.size() < board().allPieces.size()) {
        for (const auto& p : board().allPieces) {
            if (std::find(order.begin(), order.end(), p) != order.end()) continue;
            for (const auto& q : order) {
                if (link(p, q)) {
                    order.push_back(p);
                    break;
                }
            }
        }
    }
    snapTogether(order);
    ASSERT_EQ(board().boardItems.size(), 1u);
    // Clears every mark first, so any mark found afterwards could only come from this hint.
    for (const auto& p : board().allPieces) p->hint = 0;
    board()._giveHint();
    for (const auto& p : board().allPieces) EXPECT_EQ(p->hint, 0);
}

TEST_F(AidsTest, BandSelectsTheSameWhicheverWayItIsDragged) {
    squares(6, 40);
    for (int i = 0; i < 6; ++i) {
        // Pieces are 40 wide, so their centres are x = 120 + 60i and y = 220. The band from x 150
        // to 370 and y 150 to 260 holds the centres 180, 240, 300 and 360, which are ids 1 to 4.
        board().allPieces[i]->x = 100.0f + 60 * i; // centres at 120, 180, ... 420
        board().allPieces[i]->y = 200;             // centre 220
    }
    auto select = [&](int x0, int y0, int x1, int y1) {
        // Each band starts with bandX at -1. One _zaznaczanie call at each opposite corner then
        // gives the selection read from board().selection.
        board().bandX = -1;
        mouse->x = x0;
        mouse->y = y0;
        board()._zaznaczanie();
        mouse->x = x1;
        mouse->y = y1;
        board()._zaznaczanie();
        std::vector<int> ids;
        if (board().selection) {
            for (const auto& item : board().selection->members) ids.push_back(item.piece()->id);
        }
        return ids;
    };
    const std::vector<int> forward = select(150, 150, 370, 260);
    EXPECT_EQ(forward, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(select(370, 260, 150, 150), forward);
    EXPECT_EQ(select(370, 150, 150, 260), forward);
    // A centre exactly on the border is outside: x = 180 and x = 360 are centres.
    EXPECT_EQ(select(180, 150, 360, 260), (std::vector<int>{2, 3}));
    // The centres' y of 220 lies on the band's top border, so nothing is caught and no selection
    // is left.
    EXPECT_EQ(select(150, 220, 370, 300), (std::vector<int>{}));
    EXPECT_EQ(board().selection, nullptr);
}

TEST_F(AidsTest, SortUpDissolvesTheGroupsInOrderAndFliesEveryPieceHome) {
    cut(0);
    looseAndApart();
    const auto a = piece(0), b = a->neighbours[0]->puzel();
    const auto group = snapTogether({a, b});
    // Stands in for the confirmation window: false answers Cancel, so the state and the group must
    // stay as they were.
    boardWindows.confirmSortUp = [] { return false; };
    board()._uluz();
    EXPECT_EQ(board().state, "GRA");
    EXPECT_TRUE(board().boardItems.holdsGroup(*group));

    boardWindows.confirmSortUp = [] { return true; };
    std::vector<TPuzelPtr> expected;
    for (const auto& item : board().boardItems) {
        if (item.isPiece()) expected.push_back(item.piece());
    }
    // The expected order is the loose pieces in their board order, then the group's members last.
    expected.insert(expected.end(), group->members.begin(), group->members.end());
    std::vector<float> homes;
    for (const auto& p : board().allPieces) homes.push_back(p->homeX);
    board()._uluz();
    // Cleared so later tests do not inherit the hook.
    boardWindows.confirmSortUp = nullptr;
    ASSERT_EQ(board().state, "AUTO");
    ASSERT_EQ(board().boardItems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(board().boardItems[i].piece(), expected[i]);
    // Homes move so the picture is centred on x = 400; a picture 640 wide gives a shift of 80.
    const float shift = static_cast<float>(400 - board().picture->width() / 2);
    for (size_t i = 0; i < homes.size(); ++i) EXPECT_EQ(board().allPieces[i]->homeX, homes[i] + shift);
    // Flights take 200 frames at delta 1; then the picture fades in over the finished puzzle.
    delta = 1.0f;
    int frames = 0;
    // The 400-frame cap makes a flight that never ends fail the test instead of hanging it.
    while (board().state == "AUTO" && frames < 400) {
        board().update();
        ++frames;
    }
    EXPECT_EQ(board().state, "AUTOWIN");
    EXPECT_NEAR(frames, 200, 2);
    for (const auto& p : board().allPieces) {
        // Landed pieces sit on their homes cut to whole pixels.
        EXPECT_EQ(p->x, static_cast<float>(static_cast<int>(p->homeX)));
        EXPECT_EQ(p->y, static_cast<float>(static_cast<int>(p->homeY)));
    }
}

} // namespace
