// The game loaded headless as start-up leaves it, in a fresh per-user folder: the stored settings read
// (or written on this first run) and the settings window set up from them, the menu picture and the
// menu music playing. A board can be cut on top (the board's own fixture), and the window runs through
// its real loop under scripted play (ScriptedPlay.h).
#pragma once

#include "BoardFixture.h"
#include "ScriptedPlay.h"

#include "app/StartUp.h"
#include "app/TGameSettings.h"
#include "platform/Audio.h"
#include "platform/Headless.h"

#include <optional>
#include <string>

namespace testing_support {

// Where the player clicks the settings window's buttons (the middle of each, on screen).
namespace at {
inline Point musicPoint(int i) {
    return {286 + 23 * i, 320};
}
inline Point soundPoint(int i) {
    return {286 + 23 * i, 385};
}
constexpr Point musicPlus{545, 320}, musicMinus{275, 320};
constexpr Point soundPlus{545, 385}, soundMinus{275, 385};
constexpr Point screenButton{502, 444};
constexpr Point ok{410, 500};
constexpr Point optionsOnBoard{619, 20}; // the board's toolbar button 6
} // namespace at

class SettingsTest : public BoardTest {
  protected:
    // A scripted run of the window's or the board's loop may present at most this many frames.
    static constexpr long frameBudget = 1500;

    void SetUp() override;

    TGameSettings& window() { return *settings; }
    // Runs the window over the menu (0) or the board (1) under the script; a run that fails, or a
    // window that closes before the script ends, fails the test.
    RunResult run(const Script& script, int mode = 0);
    // The window has faded in.
    static Condition windowOpen();
    // The button is the one shown at its place.
    bool shown(int code) const;
    // Points 1 to n of a row lit, the others unlit.
    ::testing::AssertionResult rowShows(int litBase, int unlitBase, int n) const;

    std::string optionsPath() const;
    std::optional<std::string> optionsText() const;
    std::string savePath() const;
    // The music channel, or null when the music does not play.
    platform::ChannelPtr musicChannel() const;

    TempHome home;
};

} // namespace testing_support
