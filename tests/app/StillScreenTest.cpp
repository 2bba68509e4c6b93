// A still screen rests between frames until input or until its next change, and a screen on which
// anything moves never rests. The whole game runs headless, where a rest is only noted
// (headless::rests) and the frames go on exactly as they would without it; each rest names the present
// after which it was asked for.
#include "Headless.h"
#include "ScriptedPlay.h"

#include "app/TGame.h"
#include "app/TWyborZestawu.h"
#include "core/FrameLoop.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "play/TPuzzelGame.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace testing_support;
using platform::Key;
using platform::headless::Rest;

namespace {

constexpr Point playButton{400, 335};
constexpr Point emptyMenuSpot{600, 150}, emptyBoardSpot{400, 300}, hintButton{162, 20};

Condition buttonsArrived() {
    return {"the menu's buttons in place", [] { return game->slideX[4] == 325 && game->slideAlpha[0] == 0; }};
}
Condition boardShown() {
    return {"the board faded in", [] {
                return currentScreen() == "board" && puzzelGame->state() == "GRA" &&
                       puzzelGame->fadeAlpha == 0;
            }};
}

// The rests asked for after the presents from `first` to `last`, of those noted in a run.
std::vector<Rest> restsBetween(const std::vector<Rest>& rests, long first, long last) {
    std::vector<Rest> found;
    for (const auto& r : rests) {
        if (r.frame >= first && r.frame <= last) found.push_back(r);
    }
    return found;
}

long now() {
    return platform::framesPresented();
}

TEST(StillScreen, TheMenuRestsOnlyWhenNothingMovesAndThenUntilInput) {
    TempHome home;
    long menuOpened = 0, arrived = 0, hovered = 0, settled = 0;
    Script s;
    s.when(onScreen("menu")).then([&] { menuOpened = now(); });
    s.move(emptyMenuSpot).when(buttonsArrived()).then([&] { arrived = now(); });
    // The Play button shows its lit look at once: nothing moves after that.
    s.afterFrames(30).move(playButton).then([&] { hovered = now(); });
    s.afterFrames(20).then([&] { settled = now(); });
    s.key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    std::vector<Rest> rests; // the run forgets its own at the end
    GameRun run(s);
    run.onFrame([&](long) { rests = platform::headless::rests(); });
    ASSERT_TRUE(run.play().passed());

    EXPECT_TRUE(restsBetween(rests, menuOpened, arrived - 1).empty()) << "rested while the buttons slid in";
    const auto still = restsBetween(rests, arrived + 2, hovered - 1);
    EXPECT_GE(still.size(), 25u) << "the settled menu drew its frames again";
    for (const auto& r : still) EXPECT_EQ(r.forMs, -1) << "the menu has nothing to wait for but input";
    EXPECT_GE(restsBetween(rests, hovered + 2, settled).size(), 17u) << "the lit button kept the menu awake";
}

TEST(StillScreen, TheBoardRestsUntilItsClockShowsTheNextSecondAndNotWhileAnythingMoves) {
    TempHome home;
    std::map<long, int> nextTickAt; // the board's next second, at each present
    std::map<long, float> grownAt;  // the Hint button's size, at each present
    long shown = 0, counted = 0, hinted = 0, pulsed = 0, saved = 0, savedSeen = 0, hovered = 0;
    Script s;
    s.move(emptyMenuSpot).when(buttonsArrived()).click(playButton).when(onScreen("picture sets"));
    s.afterFrames(25).click({210, 210}).when(boardShown()).move(emptyBoardSpot).then([&] { shown = now(); });
    s.afterFrames(150).then([&] { counted = now(); });
    // The question window's buttons see the mouse a frame late: the fade its Cancel starts comes a
    // frame after the click, and nothing rests until the window has gone.
    long cancelled = 0, answered = 0;
    s.click({270, 20}).when(onScreen("message window")).afterFrames(40).click({310, 350}).then([&] {
        cancelled = now();
    });
    s.when(onScreen("board")).then([&] { answered = now(); });
    // A toolbar button grows over seven frames under the pointer, and shrinks back when it leaves.
    s.move(hintButton).then([&] { hovered = now(); }).afterFrames(20).move(emptyBoardSpot).afterFrames(20);
    // A key acted on after the present: the notice it starts is drawn in the frames after it.
    int hideAt = 0;
    s.key(Key::S).then([&] { saved = now(); });
    s.when({"the notice fully shown", [] { return puzzelGame->notice.alpha == 1.0f; }}).then([&] {
        savedSeen = now();
        hideAt = puzzelGame->notice.hideAt;
    });
    // The hint pulses until a piece is picked up: the board never rests meanwhile.
    s.afterFrames(10).key(Key::H).then([&] { hinted = now(); });
    s.afterFrames(60).then([&] { pulsed = now(); });
    s.key(Key::Escape).when(onScreen("menu")).key(Key::Escape);
    s.when(onScreen("more games")).key(Key::Escape);
    std::vector<Rest> rests; // the run forgets its own at the end
    GameRun run(s);
    run.onFrame([&](long) {
        nextTickAt[now()] = puzzelGame->nextTick;
        grownAt[now()] = puzzelGame->toolbar ? puzzelGame->toolbar->GetItem(2)->scale : 0;
        rests = platform::headless::rests();
    });
    ASSERT_TRUE(run.play().passed());

    // Two and a half seconds of a board on which only the clock moves: a rest after nearly every frame,
    // each until the moment the next second shows.
    const auto ticking = restsBetween(rests, shown + 2, counted);
    EXPECT_GE(ticking.size(), 130u);
    for (const auto& r : ticking) {
        EXPECT_EQ(r.atMs + r.forMs, nextTickAt[r.frame] + 1) << "after present " << r.frame;
        EXPECT_GT(r.forMs, 0);
        EXPECT_LE(r.forMs, 1001);
    }
    EXPECT_TRUE(restsBetween(rests, cancelled, answered - 1).empty())
        << "rested while the question faded out";
    EXPECT_GT(answered, cancelled + 15);
    // Never after a frame in which the button changed size; but while it stays grown, yes.
    for (const auto& r : rests) {
        EXPECT_EQ(grownAt[r.frame], grownAt[r.frame - 1])
            << "rested after present " << r.frame << " as the button grew";
    }
    EXPECT_GE(restsBetween(rests, hovered + 10, hovered + 19).size(), 8u);
    // The key's frame, the notice fading in: no rest; then the notice's end is waited for too.
    EXPECT_TRUE(restsBetween(rests, saved, savedSeen - 1).empty()) << "rested before the notice showed";
    const auto noticed = restsBetween(rests, savedSeen + 1, savedSeen + 10);
    EXPECT_GE(noticed.size(), 6u); // a second of the clock may show among them
    for (const auto& r : noticed) {
        EXPECT_EQ(r.atMs + r.forMs, std::min(nextTickAt[r.frame] + 1, hideAt)) << "after present " << r.frame;
    }
    EXPECT_TRUE(restsBetween(rests, hinted + 1, pulsed).empty()) << "rested while the hint pulsed";
}

} // namespace
