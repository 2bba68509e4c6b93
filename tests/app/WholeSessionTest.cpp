// One whole evening of play through the real game, as scripts/memcheck-session.sh runs it under
// valgrind: start-up, the 12-piece set solved by carrying every piece, the settings changed and
// confirmed, a second puzzle saved with S and sorted up, the credits, the more-games screen, quit.
#include "Headless.h"
#include "ScriptedPlay.h"
#include "SolvePlan.h"

#include "app/TGame.h"
#include "app/TGameSettings.h"
#include "app/TWyborZestawu.h"
#include "core/FrameLoop.h"
#include "platform/Files.h"
#include "play/TPuzzelGame.h"
#include "storage/TSCFunctions.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::Key;

namespace {

// Button centres in the game's 800 by 600 drawing space; the five menu buttons stand 40 pixels
// apart down x = 400.
constexpr Point playButton{400, 335}, optionsButton{400, 375}, creditsButton{400, 415},
    moreGamesButton{400, 455}, quitButton{400, 495};
constexpr Point firstSet{210, 210}, thirdSet{210, 420}; // 12 and 30 pieces
constexpr Point sortUpOnBoard{280, 20}, okInMessage{500, 350}, okInEndWindow{400, 435};
constexpr Point musicPointSeven{447, 320}, okInSettings{410, 500};

// Ready only once the buttons have slid in and stopped fading and the screen's own fade is over,
// so a click lands on a settled button.
Condition menuReady() {
    return {"the menu ready", [] {
                return currentScreen() == "menu" && game->slideX[4] == 325 && game->slideAlpha[0] == 0 &&
                       game->fadeAlpha == 0;
            }};
}
// The state is captured by value because the condition is checked in later frames, after this call
// has returned.
Condition boardIn(const std::string& state) {
    return {"the board in " + state,
            [state] { return currentScreen() == "board" && puzzelGame->state() == state; }};
}
// Appends the steps to `s` and returns it, so the caller chains more steps after the board is in
// play; loading a board may take up to 1500 frames.
Script& newPuzzle(Script& s, Point set) {
    s.when(menuReady()).click(playButton);
    s.when({"the selection faded in",
            [] { return currentScreen() == "picture sets" && wyborZestawu->fadeAlpha == 0; }});
    return s.click(set).when(boardIn("GRA"), 1500);
}

TEST(WholeSession, APlayersEveningFromStartUpToQuit) {
    TempHome home;
    const std::string folder = home.path() + "/Library/Preferences/.tessaroPuzzleGame";
    bool solved = false, sortedUp = false, creditsShown = false;
    Script s;
    // The plan is built only when this step runs, from the scatter on the board, because the
    // pieces do not exist before then; the 12-piece set needs 12 carries.
    newPuzzle(s, firstSet).afterFrames(25).follow([] {
        const auto moves = planSolve(puzzelGame->model);
        EXPECT_EQ(moves.size(), 12u) << "no plan found for this scatter";
        return solveScript(moves);
    });
    // Waits up to 800 frames for the win window, then lets it show for 100 frames before its OK.
    s.when(boardIn("WININFO"), 800).then([&] { solved = true; }).afterFrames(100).click(okInEndWindow);

    s.when(menuReady()).click(optionsButton).when(onScreen("settings")).afterFrames(25);
    // This point on the music scale gives level 7, checked both live and in the stored file at the
    // end.
    s.click(musicPointSeven).afterFrames(2).click(okInSettings);

    float savedPieces = -1;
    // Five frames after S, the saved game should hold 30 pieces, the third set's count.
    newPuzzle(s, thirdSet).afterFrames(25).key(Key::S).afterFrames(5).then([&] {
        auto saved = CreateTSCFile();
        LoadTSCFile(saved, folder + "/profiles/savegame.tsc");
        savedPieces = GetTSCNumberKey(saved, "Profile::Puzzels", "ilosc");
    });
    // Sorting up asks first; its OK leads the board to ENDINFO within 900 frames.
    s.click(sortUpOnBoard);
    s.when(onScreen("message window")).afterFrames(25).click(okInMessage);
    s.when(boardIn("ENDINFO"), 900).then([&] { sortedUp = true; }).afterFrames(30).key(Key::Escape);

    s.when(menuReady()).click(creditsButton).when(onScreen("credits")).afterFrames(90);
    s.then([&] { creditsShown = true; }).click({400, 300});
    s.when(menuReady()).click(moreGamesButton).when(onScreen("more games")).afterFrames(20).key(Key::Escape);
    // Quit passes through the more-games screen too; the Escape there ends the game.
    s.when(menuReady()).click(quitButton).when(onScreen("more games")).afterFrames(20).key(Key::Escape);

    // One frame budget of 8000 covers the whole evening.
    const RunResult run = GameRun(s).budget(8000).play();
    ASSERT_TRUE(run.passed());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(solved);
    EXPECT_TRUE(sortedUp);
    EXPECT_TRUE(creditsShown);
    EXPECT_EQ(settings->musicLevel, 7.0f);
    auto stored = CreateTSCFile();
    LoadTSCFile(stored, folder + "/data/options.tsc");
    EXPECT_EQ(GetTSCNumberKey(stored, "options", "music"), 7.0f);
    EXPECT_EQ(savedPieces, 30.0f);
    // Sorted up, the second puzzle is over: no saved game is left to continue.
    EXPECT_EQ(platform::fileType(folder + "/profiles/savegame.tsc"), platform::fileNone);
}

} // namespace
