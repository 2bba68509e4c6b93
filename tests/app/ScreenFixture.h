// The game's screens run headless through their real loops under scripted play (ScriptedPlay.h),
// with the game loaded as at start-up (LoadedGame.h) and each screen entered as the menu enters it.
#pragma once

#include "LoadedGame.h"
#include "ScriptedPlay.h"

#include <functional>

namespace testing_support {

class ScreenTest : public LoadedGameTest {
  protected:
    // Runs a screen's loop under `run`. Its first frame lasts one frame, as when the menu opens it; with
    // a steady delta every frame lasts exactly that many ideal frames (62.5 frames a second make an
    // ideal frame 16 ms, so whole milliseconds give exact deltas), else 16 and 17 ms in turn.
    RunResult playScreen(GameRun& run, const std::function<void()>& screen, float steadyDelta = 0);
    RunResult playScreen(const Script& script, const std::function<void()>& screen) {
        GameRun run(script);
        return playScreen(run, screen);
    }
};

} // namespace testing_support
