// The board's own loop played with scripted input: a whole puzzle solved by carrying pieces both
// ways, the end of the game with its zoomable picture, and the rules of picking, carrying, the clock
// and leaving.
#include "BoardFixture.h"
#include "ScriptedPlay.h"

#include "core/Screen.h"
#include "core/TMouse.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"

#include <cmath>
#include <map>
#include <optional>

#include <gtest/gtest.h>

using namespace testing_support;
using platform::Key;

namespace {

std::string board_state() {
    return puzzelGame->state;
}

struct Box {
    float x0, y0, x1, y1;
    bool covers(float x, float y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
};

Box boxOf(const TPuzel& p, float x, float y) {
    return {x, y, x + static_cast<float>(p.image->width()), y + static_cast<float>(p.image->height())};
}

class BoardPlayTest : public BoardTest {
  protected:
    RunResult playBoard(Script& script, GameRun* run = nullptr) {
        GameRun own(script);
        GameRun& r = run ? *run : own;
        return r.play([] {
            puzzelGame->mainLoop();
            return 0;
        });
    }
};

// Plans the solve of the board as a player would do it: the first piece carried to where the picture
// fits on the screen, then every other piece carried against a neighbour already placed, 1 to 3 pixels
// off, picked at a point of it that nothing lies on, alternately by click-and-click and by holding the
// button. The drawing order follows the game's rules: a piece that fits nothing goes on top, the
// group made by the first snap goes on top and keeps its place as it grows.
struct SolvePlan {
    struct Move {
        TPuzelPtr piece;
        Point pick, drop;
        bool hold;
    };
    std::vector<Move> moves;

    // Tries every piece as the first one and a few places for the picture.
    explicit SolvePlan(TPuzzelGame& board) {
        const Point origins[] = {{80, 70}, {80, 60}, {100, 80}, {60, 50}, {120, 90}};
        for (const auto& origin : origins) {
            for (auto item = board.boardItems.end(); item != board.boardItems.begin();) {
                --item;
                if (plan(board, item->piece(), origin)) return;
            }
        }
    }

    bool plan(TPuzzelGame& board, const TPuzelPtr& anchor, Point origin) {
        moves.clear();
        std::vector<TPuzelPtr> loose; // bottom first
        for (const auto& item : board.boardItems) loose.push_back(item.piece());
        std::map<const TPuzel*, Box> at;
        for (const auto& p : loose) at[p.get()] = boxOf(*p, p->x, p->y);
        std::vector<TPuzelPtr> placed;
        // Where the picture's top-left will lie.
        const float originX = static_cast<float>(origin.x), originY = static_cast<float>(origin.y);
        const Box area{originX, originY, originX + static_cast<float>(board.picture->width()),
                       originY + static_cast<float>(board.picture->height())};
        // How much of a piece lies where the picture is assembled: such pieces go first, before the
        // growing group covers them.
        auto inArea = [&](const TPuzelPtr& p) {
            const Box b = at[p.get()];
            return std::max(0.0f, std::min(b.x1, area.x1) - std::max(b.x0, area.x0)) *
                   std::max(0.0f, std::min(b.y1, area.y1) - std::max(b.y0, area.y0));
        };
        auto target = [&](const TPuzel& p) {
            return Point{static_cast<int>(originX + p.homeX), static_cast<int>(originY + p.homeY)};
        };
        // A point of p's box under no box drawn above it, away from the toolbar.
        auto freePoint = [&](const TPuzelPtr& p) -> std::optional<Point> {
            const Box own = at[p.get()];
            std::vector<Box> above;
            bool seen = false;
            for (const auto& q : loose) {
                if (seen) above.push_back(at[q.get()]);
                seen = seen || q == p;
            }
            for (const auto& q : placed) above.push_back(at[q.get()]);
            for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f) {
                for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
                    for (float sy : {fy, 1 - fy}) {
                        const float x = std::floor(own.x0 + (own.x1 - own.x0) * fx);
                        const float y = std::floor(own.y0 + (own.y1 - own.y0) * sy);
                        if (y < 45 || x < 1 || y < 1 || x > 798 || y > 598) continue;
                        if (!own.covers(x, y)) continue;
                        if (std::none_of(above.begin(), above.end(), [&](const Box& b) { return b.covers(x, y); }))
                            return Point{static_cast<int>(x), static_cast<int>(y)};
                    }
                }
            }
            return std::nullopt;
        };
        auto carry = [&](const TPuzelPtr& p, int offX, int offY) {
            const auto pick = freePoint(p);
            if (!pick) return false;
            const Point t = target(*p);
            const int w = p->image->width(), h = p->image->height();
            // The carried piece hangs centred under the cursor.
            moves.push_back({p, *pick, {t.x + offX + w / 2, t.y + offY + h / 2}, moves.size() % 2 == 1});
            at[p.get()] = boxOf(*p, static_cast<float>(t.x + offX), static_cast<float>(t.y + offY));
            std::erase(loose, p);
            if (placed.empty()) loose.push_back(p); // fits nothing: on top
            if (placed.size() == 1) {               // the first snap makes the group, on top
                std::erase(loose, placed.front());
            }
            placed.push_back(p);
            // Placed pieces sit exactly on the grid after the snap.
            at[p.get()] = boxOf(*p, static_cast<float>(t.x), static_cast<float>(t.y));
            return true;
        };
        if (!carry(anchor, 0, 0)) return false;
        const int offsets[][2] = {{2, -1}, {-3, 2}, {1, 3}, {-2, -3}, {3, 0}, {0, -2}};
        while (placed.size() < board.allPieces.size()) {
            std::vector<TPuzelPtr> candidates;
            for (const auto& p : board.allPieces) {
                if (std::find(placed.begin(), placed.end(), p) != placed.end()) continue;
                if (std::any_of(placed.begin(), placed.end(),
                                [&](const TPuzelPtr& q) { return TSasiad::getByPuzel(q, p) != nullptr; }))
                    candidates.push_back(p);
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const TPuzelPtr& a, const TPuzelPtr& b) { return inArea(a) > inArea(b); });
            const auto& off = offsets[moves.size() % 6];
            if (std::none_of(candidates.begin(), candidates.end(),
                             [&](const TPuzelPtr& p) { return carry(p, off[0], off[1]); }))
                return false;
        }
        return true;
    }
};

TEST_F(BoardPlayTest, ThePlayerSolvesThePuzzleZoomsThePictureAndLeavesWithOK) {
    cut(0);
    SolvePlan plan(board());
    ASSERT_EQ(plan.moves.size(), 12u) << "no plan found for this scatter";
    Script script;
    script.afterFrames(25); // the board fades in
    for (const auto& m : plan.moves) {
        if (m.hold) {
            script.drag(m.pick, m.drop, 40); // held over half a second: dropped on release
        } else {
            script.click(m.pick).move(m.drop).afterFrames(2).click(m.drop);
        }
        script.afterFrames(2);
    }
    bool centred = false;
    script.when({"the puzzle is finished", [] { return board_state() == "WIN"; }}, 30).then([&] {
        const auto& b = *puzzelGame;
        centred = std::all_of(b.allPieces.begin(), b.allPieces.end(), [&](const TPuzelPtr& p) {
            return p->x == p->homeX + static_cast<float>(b.pictureX) && p->y == p->homeY + static_cast<float>(b.pictureY);
        });
    });
    script.when({"the end-of-game window", [] { return board_state() == "WININFO"; }}, 300);
    float alphaAtWindow = 0;
    script.then([&] { alphaAtWindow = puzzelGame->pictureAlpha; });
    script.afterFrames(210).then([] { captureFrame("board-end-window"); }).click({400, 300});
    script.when({"the picture at its natural size", [] { return puzzelGame->zoom == 1.0f; }}, 300);
    std::string zoomedState;
    script.then([&] { zoomedState = puzzelGame->state; }).afterFrames(5).click({400, 300});
    script.when({"the picture back in the window", [] { return board_state() == "WININFO"; }}, 300);
    long okFrame = 0, lastFrame = 0;
    script.click({400, 435}).then([&] { okFrame = platform::framesPresented(); });
    GameRun run(script);
    run.budget(2500).onFrame([&](long) { lastFrame = platform::framesPresented(); });
    run.capture(150, "board-mid-game");
    const RunResult result = playBoard(script, &run);
    ASSERT_TRUE(result.passed());
    EXPECT_TRUE(centred);
    EXPECT_EQ(alphaAtWindow, 1.0f);
    EXPECT_EQ(zoomedState, "SHOWIMG-WIN");
    EXPECT_TRUE(board().boardItems.empty());
    // OK faded the board out over 20 frames before the loop returned.
    EXPECT_NEAR(lastFrame - okFrame, 21, 2);
    EXPECT_EQ(board().fadeAlpha, 1.0f);
}

TEST_F(BoardPlayTest, TheClockStartsAtZeroTurnsTheMinuteAndStopsOutOfPlay) {
    cut(0);
    std::string atEntry, afterMinute, stopped;
    Script script;
    script.atFrame(1).then([&] { atEntry = std::to_string(board().minutes) + ":" + std::to_string(board().seconds); });
    script.afterFrames(5).then([&] { board().seconds = 59; });
    script.afterMs(1100).then([&] {
        afterMinute = std::to_string(board().minutes) + ":" + std::to_string(board().seconds);
        board().state = "WININFO"; // out of play: nothing counts
    });
    script.afterMs(1500).then([&] {
        stopped = std::to_string(board().minutes) + ":" + std::to_string(board().seconds);
    }).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(atEntry, "0:0");
    EXPECT_EQ(afterMinute, "1:0");
    EXPECT_EQ(stopped, "1:0");
}

TEST_F(BoardPlayTest, TheCarriedPieceHangsCentredAndIsDrawnOnTopOfThePieceAboveIt) {
    cut(0);
    looseAndApart();
    const auto below = board().boardItems[0].piece(), above = board().boardItems[1].piece();
    // Two plain squares, the lower one red, the upper one blue, side by side.
    below->image = platform::Image::fromPixmap(platform::Pixmap::create(100, 100, 0xFFFF0000u));
    above->image = platform::Image::fromPixmap(platform::Pixmap::create(100, 100, 0xFF0000FFu));
    below->x = 100, below->y = 200, above->x = 400, above->y = 200;
    uint32_t overlap = 0;
    Script script;
    script.afterFrames(25).click({150, 250}).move({430, 260}).afterFrames(30).then([&] {
        overlap = platform::grabPixmap(460, 240, 1, 1)->read(0, 0);
    });
    float carriedX = 0, carriedY = 0;
    script.then([&] {
        carriedX = below->x;
        carriedY = below->y;
    });
    // Over the bare board, the shadow darkens a pixel just right of the piece: two of the seven layers
    // reach it, each at alpha 0.07; a second shadow would darken it twice as much.
    uint32_t bare = 0, shaded = 0;
    script.then([&] { bare = platform::grabPixmap(302, 456, 1, 1)->read(0, 0); });
    script.move({250, 450}).afterFrames(3).then([&] { shaded = platform::grabPixmap(302, 456, 1, 1)->read(0, 0); });
    script.click({250, 450}).afterFrames(2).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(carriedX, 430 - 50);
    EXPECT_EQ(carriedY, 260 - 50);
    // Red, in the lighter shade of a piece under the pointer.
    EXPECT_TRUE(closeColour(overlap, 0xFFE60000u, 8)) << std::hex << overlap;
    const float kept = static_cast<float>(platform::greenOf(shaded)) / static_cast<float>(platform::greenOf(bare));
    EXPECT_NEAR(kept, 0.93f * 0.93f, 0.03f) << std::hex << bare << " " << shaded;
    // Dropped, it went on top of the board's list.
    EXPECT_EQ(board().boardItems[board().boardItems.size() - 1].piece(), below);
}

TEST_F(BoardPlayTest, OfTwoOverlappingPiecesOnlyTheOneDrawnLaterIsPicked) {
    cut(0);
    looseAndApart();
    const auto first = board().boardItems[0].piece(), second = board().boardItems[1].piece();
    first->x = 200, first->y = 200;
    second->x = 230, second->y = 230;
    THeld picked;
    Script script;
    script.afterFrames(25).click({260, 260}).then([&] { picked = board().held; }).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(picked, THeld(second));
}

TEST_F(BoardPlayTest, OKDoesNothingBeforeTheWindowAndLeavingTakesEscapeAtOnceOrTheButtonAfterAFade) {
    cut(0);
    looseAndApart(); // nothing under the OK button or the toolbar
    float fadeAfterOK = -1;
    Script okEarly;
    okEarly.afterFrames(25).click({400, 435}).afterFrames(3).then([&] { fadeAfterOK = board().fadeTarget; });
    long escapeAt = 0, end = 0;
    okEarly.then([&] { escapeAt = platform::framesPresented(); }).key(Key::Escape);
    GameRun early(okEarly);
    early.onFrame([&](long) { end = platform::framesPresented(); });
    ASSERT_TRUE(playBoard(okEarly, &early).passed());
    EXPECT_EQ(fadeAfterOK, 0.0f);
    EXPECT_LE(end - escapeAt, 2); // the key is seen in the next frame, which is the last

    Script button;
    long clickAt = 0;
    button.afterFrames(25).click({60, 20}).then([&] { clickAt = platform::framesPresented(); });
    GameRun viaButton(button);
    viaButton.onFrame([&](long) { end = platform::framesPresented(); });
    ASSERT_TRUE(playBoard(button, &viaButton).passed());
    EXPECT_NEAR(end - clickAt, 21, 2);
    EXPECT_EQ(board().fadeAlpha, 1.0f);
}

} // namespace
