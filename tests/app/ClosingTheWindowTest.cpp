// Closing the window ends the game from every screen, through the real loops: wherever the player
// is, the next event pump ends the run, without a crash and without another frame of that screen.
#include "Headless.h"
#include "ScriptedPlay.h"

#include "app/TGame.h"
#include "app/TWyborZestawu.h"
#include "core/FrameLoop.h"
#include "platform/Graphics.h"
#include "play/TPuzzelGame.h"

#include <functional>
#include <gtest/gtest.h>

using namespace testing_support;
using platform::Key;

namespace {

// Screen points of the menu's buttons that the scripts click; if the menu's layout changes, these
// must move with it.
constexpr Point playButton{400, 335}, optionsButton{400, 375}, creditsButton{400, 415},
    moreGamesButton{400, 455};
constexpr Point firstSet{210, 210}, biggestSet{590, 420}; // 12 and 80 pieces
constexpr Point sortUpOnBoard{280, 20}, optionsOnBoard{619, 20}, okInMessage{500, 350};

// Waits until the menu's slide-in and fade have settled, with button 4 at x 325 and every alpha at
// 0, so that a click lands on a button in its final place.
Condition menuReady() {
    return {"the menu's buttons in place", [] {
                return currentScreen() == "menu" && game->slideX[4] == 325 && game->slideAlpha[0] == 0 &&
                       game->fadeAlpha == 0;
            }};
}
Condition selectionReady() {
    return {"the selection faded in",
            [] { return currentScreen() == "picture sets" && wyborZestawu->fadeAlpha == 0; }};
}
// The state is captured by value because the condition is checked long after this call returns.
Condition boardIn(const std::string& state) {
    return {"the board in " + state,
            [state] { return currentScreen() == "board" && puzzelGame->state() == state; }};
}

// Goes from menu to Play to a picture set to a running board, and returns the same script so each
// case can chain more steps onto it.
Script& toBoard(Script& s, Point set = firstSet) {
    return s.when(menuReady()).click(playButton).when(selectionReady()).click(set).when(boardIn("GRA"), 1500);
}

TEST(ClosingTheWindow, EndsTheGameFromEveryScreen) {
    // Screen names repeat on purpose: settings is reached from the menu and from the board, more
    // games by its button and by Escape, and the board both in play and in its ENDINFO window.
    const struct {
        const char* screen; // the innermost loop running when the window closes
        std::function<void(Script&)> reach;
    } cases[] = {
        {"menu", [](Script& s) { s.when(menuReady()); }},
        {"picture sets", [](Script& s) { s.when(menuReady()).click(playButton).when(selectionReady()); }},
        {"loading",
         [](Script& s) {
             // The biggest set gives the loading screen the most pieces to cut, so the run can
             // wait three frames there before closing.
             s.when(menuReady()).click(playButton).when(selectionReady()).click(biggestSet);
             s.when(onScreen("loading")).afterFrames(3);
         }},
        {"board", [](Script& s) { toBoard(s).afterFrames(10); }},
        {"settings", [](Script& s) { s.when(menuReady()).click(optionsButton).when(onScreen("settings")); }},
        {"settings",
         [](Script& s) { toBoard(s).afterFrames(25).click(optionsOnBoard).when(onScreen("settings")); }},
        {"message window",
         [](Script& s) { toBoard(s).afterFrames(25).click(sortUpOnBoard).when(onScreen("message window")); }},
        {"board",
         [](Script& s) {
             // The sort-up message is shown for a while before OK is clicked, and OK leads to
             // ENDINFO.
             toBoard(s).afterFrames(25).click(sortUpOnBoard).when(onScreen("message window")).afterFrames(25);
             s.click(okInMessage).when(boardIn("ENDINFO"), 600); // the end-of-game window
         }},
        {"credits",
         [](Script& s) {
             s.when(menuReady()).click(creditsButton).when(onScreen("credits")).afterFrames(20);
         }},
        {"more games",
         [](Script& s) { s.when(menuReady()).click(moreGamesButton).when(onScreen("more games")); }},
        {"more games", [](Script& s) { s.when(menuReady()).key(Key::Escape).when(onScreen("more games")); }},
    };
    // Numbers each case in the trace, since the screen names alone do not tell the cases apart.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE("case " + std::to_string(++n) + ": " + c.screen);
        TempHome home;
        Script script;
        c.reach(script);
        std::string screen;
        long closedAt = 0;
        // Records the screen and the frame count at the moment the close is queued, so the checks
        // below can compare them with what happened afterwards.
        script.then([&] {
            screen = currentScreen();
            closedAt = platform::framesPresented();
        });
        script.closeWindow();
        const RunResult run = GameRun(script).budget(4000).workTime(20).play();
        EXPECT_TRUE(run.passed());
        EXPECT_TRUE(run.windowClosed);
        EXPECT_EQ(screen, c.screen);
        // Allows one frame between the recording and the event pump that sees the close; a second
        // frame means that screen kept drawing.
        EXPECT_LE(platform::framesPresented() - closedAt, 1) << "the screen went on after the window closed";
    }
}

} // namespace
