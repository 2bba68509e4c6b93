// The board's own loop played with scripted input: a whole puzzle solved by carrying pieces both
// ways, the end of the game with its zoomable picture, and the rules of picking, carrying, the clock
// and leaving.
#include "BoardFixture.h"
#include "ScriptedPlay.h"
#include "SolvePlan.h"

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
    return puzzelGame->state();
}

using BoardPlayTest = BoardTest;

TEST_F(BoardPlayTest, ThePlayerSolvesThePuzzleZoomsThePictureAndLeavesWithOK) {
    cut(0);
    const auto moves = planSolve(model());
    ASSERT_EQ(moves.size(), 12u) << "no plan found for this scatter";
    Script script;
    script.afterFrames(25).follow([moves] { return solveScript(moves); }); // the board fades in first
    bool centred = false;
    script.when({"the puzzle is finished", [] { return board_state() == "WIN"; }}, 30).then([&] {
        const auto& b = puzzelGame->model;
        centred = std::all_of(b.allPieces.begin(), b.allPieces.end(), [&](const TPuzelPtr& p) {
            return p->x == p->homeX + static_cast<float>(b.pictureX) &&
                   p->y == p->homeY + static_cast<float>(b.pictureY);
        });
    });
    script.when({"the end-of-game window", [] { return board_state() == "WININFO"; }}, 300);
    float alphaAtWindow = 0;
    script.then([&] { alphaAtWindow = puzzelGame->endWindow.pictureAlpha; });
    script.afterFrames(210).then([] { captureFrame("board-end-window"); }).click({400, 300});
    script.when({"the picture at its natural size", [] { return puzzelGame->endWindow.zoom == 1.0f; }}, 300);
    std::string zoomedState;
    script.then([&] { zoomedState = puzzelGame->state(); }).afterFrames(5).click({400, 300});
    script.when({"the picture back in the window", [] { return board_state() == "WININFO"; }}, 300);
    long okFrame = 0, lastFrame = 0;
    script.click({400, 435}).then([&] { okFrame = platform::framesPresented(); });
    GameRun run(script);
    run.budget(2500).onFrame([&](long) { lastFrame = platform::framesPresented(); });
    run.capture(150, "board-mid-game");
    const RunResult result = playBoard(run);
    ASSERT_TRUE(result.passed());
    EXPECT_TRUE(centred);
    EXPECT_EQ(alphaAtWindow, 1.0f);
    EXPECT_EQ(zoomedState, "SHOWIMG-WIN");
    EXPECT_TRUE(model().boardItems.empty());
    // OK faded the board out over 20 frames before the loop returned.
    EXPECT_NEAR(lastFrame - okFrame, 21, 2);
    EXPECT_EQ(board().fadeAlpha, 1.0f);
}

TEST_F(BoardPlayTest, TheClockStartsAtZeroTurnsTheMinuteAndStopsOutOfPlay) {
    cut(0);
    std::string atEntry, afterMinute, stopped;
    Script script;
    script.atFrame(1).then(
        [&] { atEntry = std::to_string(board().minutes) + ":" + std::to_string(board().seconds); });
    script.afterFrames(5).then([&] { board().seconds = 59; });
    script.afterMs(1100).then([&] {
        afterMinute = std::to_string(board().minutes) + ":" + std::to_string(board().seconds);
        model().state = TBoardState::finished; // out of play: nothing counts
    });
    script.afterMs(1500)
        .then([&] { stopped = std::to_string(board().minutes) + ":" + std::to_string(board().seconds); })
        .key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(atEntry, "0:0");
    EXPECT_EQ(afterMinute, "1:0");
    EXPECT_EQ(stopped, "1:0");
}

TEST_F(BoardPlayTest, TheCarriedPieceHangsCentredAndIsDrawnOnTopOfThePieceAboveIt) {
    cut(0);
    looseAndApart();
    const auto below = model().boardItems[0].piece(), above = model().boardItems[1].piece();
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
    script.move({250, 450}).afterFrames(3).then([&] {
        shaded = platform::grabPixmap(302, 456, 1, 1)->read(0, 0);
    });
    script.click({250, 450}).afterFrames(2).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(carriedX, 430 - 50);
    EXPECT_EQ(carriedY, 260 - 50);
    // Red, in the lighter shade of a piece under the pointer.
    EXPECT_TRUE(closeColour(overlap, 0xFFE60000u, 8)) << std::hex << overlap;
    const float kept =
        static_cast<float>(platform::greenOf(shaded)) / static_cast<float>(platform::greenOf(bare));
    EXPECT_NEAR(kept, 0.93f * 0.93f, 0.03f) << std::hex << bare << " " << shaded;
    // Dropped, it went on top of the board's list.
    EXPECT_EQ(model().boardItems[model().boardItems.size() - 1].piece(), below);
}

TEST_F(BoardPlayTest, OfTwoOverlappingPiecesOnlyTheOneDrawnLaterIsPicked) {
    cut(0);
    looseAndApart();
    const auto first = model().boardItems[0].piece(), second = model().boardItems[1].piece();
    first->x = 200, first->y = 200;
    second->x = 230, second->y = 230;
    THeld picked;
    Script script;
    script.afterFrames(25).click({260, 260}).then([&] { picked = model().held; }).key(Key::Escape);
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
    ASSERT_TRUE(playBoard(early).passed());
    EXPECT_EQ(fadeAfterOK, 0.0f);
    EXPECT_LE(end - escapeAt, 2); // the key is seen in the next frame, which is the last

    Script button;
    long clickAt = 0;
    button.afterFrames(25).click({60, 20}).then([&] { clickAt = platform::framesPresented(); });
    GameRun viaButton(button);
    viaButton.onFrame([&](long) { end = platform::framesPresented(); });
    ASSERT_TRUE(playBoard(viaButton).passed());
    EXPECT_NEAR(end - clickAt, 21, 2);
    EXPECT_EQ(board().fadeAlpha, 1.0f);
}

} // namespace
