// Scripted play on the real game: input over frames, waiting on the game, closing the window, keys
// that must not reach a screen entered after them, and a watchdog that stops a run going nowhere.
#include "ScriptedPlay.h"
#include "Headless.h"

#include "app/TGame.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <tuple>

using namespace platform;
using namespace testing_support;

namespace {

// The mouse as the main menu saw it, one entry a menu frame.
struct Seen {
    int x, y;
    bool hit, held;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> menuMouse(GameRun& run) {
    std::vector<Seen> seen;
    run.onFrame([&seen](long) {
        if (currentScreen() == "menu") seen.push_back({mouse->x, mouse->y, mouse->leftHit, mouse->leftDown});
    });
    run.play();
    return seen;
}

} // namespace

TEST(ScriptedPlay, ADragFeedsOneStepAFrameAndAHoldKeepsTheButtonDown) {
    TempHome home;
    Script script;
    script.when(onScreen("menu")).drag({100, 100}, {300, 200}, 4).hold(100).key(Key::Escape);
    script.when(onScreen("more games")).key(Key::Escape); // shown on the way out
    GameRun run(script);
    run.capture(6, "menu-drag"); // to look at: the cursor halfway, at (200, 150)
    const std::vector<Seen> seen = menuMouse(run);

    const std::vector<Seen> drag = {
        {0, 0, false, false},    {100, 100, false, false}, {100, 100, true, true},
        {150, 125, false, true}, {200, 150, false, true},  {250, 175, false, true},
        {300, 200, false, true}, {300, 200, false, false}, {300, 200, true, true}};
    ASSERT_GE(seen.size(), drag.size() + 7);
    EXPECT_TRUE(std::equal(drag.begin(), drag.end(), seen.begin()));
    // Held for 100 ms of 16 and 17 ms frames, then let go.
    const auto held =
        std::count_if(seen.begin() + drag.size() - 1, seen.end(), [](const Seen& s) { return s.held; });
    EXPECT_GE(held, 6);
    EXPECT_LE(held, 8);
    EXPECT_FALSE(seen.back().held);
}

TEST(ScriptedPlay, AKeyHitBeforeTheMenuIsEnteredIsNotActedOn) {
    TempHome home;
    Script script;
    // Escape during the loading screen, then Escape in the menu: only the second one leaves.
    script.atFrame(1).key(Key::Escape).when(onScreen("menu")).afterFrames(5).then([] {
        EXPECT_EQ(game->quit, 0);
    });
    script.key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    const RunResult run = GameRun(script).play();
    EXPECT_EQ(run.status, 0);
    EXPECT_GE(run.frames, 8);
}

TEST(ScriptedPlay, ClosingTheWindowEndsTheRun) {
    TempHome home;
    Script script;
    script.when(onScreen("menu")).closeWindow();
    const RunResult run = GameRun(script).play();
    EXPECT_TRUE(run.windowClosed);
    EXPECT_EQ(run.frames, 2); // the loading screen and the menu's first frame; the next pump ends it
}

TEST(ScriptedPlay, AWatchdogOfOneFrameFailsTheRunWithTheGameState) {
    TempHome home;
    Script script;
    script.when(onScreen("menu")).key(Key::Escape);
    RunResult run;
    EXPECT_NONFATAL_FAILURE(run = GameRun(script).budget(1).play(), "Watchdog");
    EXPECT_EQ(run.frames, 2);
    EXPECT_NE(run.failure.find("Scripted run failed at frame 2"), std::string::npos) << run.failure;
    EXPECT_NE(run.failure.find("step 1 of 2 (waiting for the menu screen to run)"), std::string::npos)
        << run.failure;
    EXPECT_NE(run.failure.find("screens: menu\n"), std::string::npos) << run.failure;
    EXPECT_NE(run.failure.find("menu: quit 0, fade 0.00 -> 0.00"), std::string::npos) << run.failure;
}

TEST(ScriptedPlay, AConditionThatNeverHoldsFailsOnItsOwnBudget) {
    TempHome home;
    Script script;
    script.when({"the menu to quit", [] { return game && game->quit != 0; }}, 5);
    RunResult run;
    EXPECT_NONFATAL_FAILURE(run = GameRun(script).play(),
                            "gave up waiting for the menu to quit after 5 frames");
    EXPECT_EQ(run.frames, 6);
}

TEST(ScriptedPlay, AScriptLeftUnfinishedFailsTheRun) {
    TempHome home;
    Script script;
    script.when(onScreen("menu"))
        .key(Key::Escape)
        .when(onScreen("more games"))
        .key(Key::Escape)
        .afterFrames(10000);
    RunResult run;
    EXPECT_NONFATAL_FAILURE(run = GameRun(script).play(), "the game ended before the script did");
    EXPECT_EQ(run.status, 0);
}
