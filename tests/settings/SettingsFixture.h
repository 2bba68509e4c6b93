// The game loaded headless as start-up leaves it, in a fresh per-user folder: the stored settings read
// (or written on this first run) and the settings window set up from them, the menu picture and the
// menu music playing. A board can be cut on top (the board's own fixture).
#pragma once

#include "BoardFixture.h"
#include "FrameScript.h"

#include "app/StartUp.h"
#include "app/TGameSettings.h"
#include "platform/Audio.h"
#include "platform/Headless.h"

#include <optional>
#include <string>

namespace testing_support {

// Where the player clicks the settings window's buttons (the middle of each, on screen).
namespace at {
struct Point {
    int x, y;
};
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
    void SetUp() override;

    TGameSettings& window() { return *settings; }
    // Runs the window over the menu (0) or the board (1) with the script and checks the script ran
    // to its end.
    void run(FrameScript& script, int mode = 0);
    FrameScript& click(FrameScript& script, at::Point p) { return script.click(p.x, p.y); }
    // Waits until the window has faded in.
    static FrameScript& whenOpen(FrameScript& script);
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
