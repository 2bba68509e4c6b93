// A board ready to play headless: the game loaded as at start-up (LoadedGame.h), and a puzzle of one
// of the four picture sets cut and scattered, as the main menu does it, on the game's own board.
#pragma once

#include "BoardHelpers.h"
#include "LoadedGame.h"
#include "ScriptedPlay.h"

#include "play/TPuzzelGame.h"

namespace testing_support {

class BoardTest : public LoadedGameTest, public BoardHelpers {
  protected:
    void SetUp() override;

    // Cuts a new puzzle on the board as the main menu does, with the board's own scatter.
    void cut(const PictureSet& set);
    void cut(int set) { cut(pictureSets[set]); }

    TPuzzelGame& board() { return *puzzelGame; }
    TBoard& model() override { return puzzelGame->model; }
    // Runs the board's loop under scripted play.
    RunResult playBoard(GameRun& run);
    RunResult playBoard(const Script& script, long budget = GameRun::defaultBudget);
    // The board's loop runs with its fade-in done.
    static Condition boardFadedIn();
    // Sound counts since the last call.
    void resetSounds();
    int goodSounds() const;
    int clickSounds() const;
    int infoSounds() const;
};

} // namespace testing_support
