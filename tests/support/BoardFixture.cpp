// The headless board fixture.
#include "BoardFixture.h"

#include "audio/TGlobalSnd.h"
#include "core/FrameLoop.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"

namespace testing_support {

void BoardTest::SetUp() {
    // Sound counts are zeroed after loading, so sounds played at start-up are not counted; this is
    // skipped when loading already failed fatally.
    LoadedGameTest::SetUp();
    if (!HasFatalFailure()) resetSounds();
}

RunResult BoardTest::playBoard(GameRun& run) {
    // The board's main loop is the body of the scripted run; 0 is returned once the loop itself
    // returns.
    return run.play([] {
        puzzelGame->mainLoop();
        return 0;
    });
}

RunResult BoardTest::playBoard(const Script& script, long budget) {
    GameRun run(script);
    // The budget bounds how long the scripted run may go on.
    run.budget(budget);
    return playBoard(run);
}

Condition BoardTest::boardFadedIn() {
    // True once the current screen is the board and its fade alpha has come down to 0.
    return {"the board to fade in", [] { return currentScreen() == "board" && puzzelGame->fadeAlpha == 0; }};
}

void BoardTest::cut(const PictureSet& set) {
    const TPuzzleChoice choice = choiceOf(set);
    // A picture that cannot be decoded stops the test here, naming the set's path.
    ASSERT_TRUE(choice.picture) << set.path;
    // The game's own generator and cutter, as the main menu uses them.
    board().startNewGame(choice, cutPuzzle(choice, *kreatorKlockow, *rozcinacz, nullptr));
    // The cut must give columns times rows pieces, for example 4 × 3 = 12 for the first set.
    ASSERT_EQ(model().allPieces.size(), static_cast<size_t>(set.columns * set.rows));
}

void BoardTest::resetSounds() {
    // Each sound has its own counter of starts; the getters below read index 0 as clicks, 1 as
    // good sounds and 2 as info sounds.
    globalSnd->started.fill(0);
}
int BoardTest::goodSounds() const {
    return globalSnd->started[1];
}
int BoardTest::clickSounds() const {
    return globalSnd->started[0];
}
int BoardTest::infoSounds() const {
    return globalSnd->started[2];
}

} // namespace testing_support
