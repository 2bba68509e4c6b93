// The window-mode switch in a real window: run only by tests/scripts/xvfb_settings.sh, which starts
// this program under Xvfb with the OpenGL renderer and plays the player with xdotool. The program says
// on standard output when each point of the visit is reached, so the script acts on the game's state
// rather than on timing, and checks here that the images are drawn the same after two switches.
#include "SettingsFixture.h"

#include "core/FrameLoop.h"
#include "core/TMouse.h"
#include "platform/Graphics.h"
#include "platform/System.h"

#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

using namespace testing_support;

namespace {

constexpr int neutralX = 100, neutralY = 580; // where the script parks the pointer to take a picture
constexpr int patienceMs = 120000;

} // namespace

TEST_F(SettingsTest, InARealWindowTheModeSwitchKeepsTheWindowAndItsImages) {
    if (!std::getenv("TESSARO_REAL_WINDOW"))
        GTEST_SKIP() << "run under Xvfb by tests/scripts/xvfb_settings.sh";
    platform::headless::useVirtualClock(false);
    platform::setWindowTitle("Tessaro Puzzle Game");
    EXPECT_EQ(platform::rendererName(), "opengl");
    cut(0);

    std::set<std::string> said;
    auto say = [&](const std::string& point) {
        if (said.insert(point).second) {
            std::printf("reached: %s\n", point.c_str());
            std::fflush(stdout);
        }
    };
    int switches = 0;
    bool full = platform::isFullScreen();
    platform::PixmapPtr reference, last;
    const int start = platform::millisecs();
    platform::headless::setFrameHook([&](long) {
        if (platform::millisecs() - start > patienceMs)
            throw std::runtime_error("the script stopped driving");
        if (platform::isFullScreen() != full) {
            full = !full;
            ++switches;
        }
        const std::string screen = currentScreen();
        if (screen == "board" && board().fadeAlpha == 0) say(switches == 0 ? "board" : "board again");
        if (screen != "settings" || window().windowAlpha != 1.0f) return;
        say("settings");
        if (full) say("full screen");
        if (switches == 2) say("window again");
        if (mouse->x != neutralX || mouse->y != neutralY) return;
        if (switches == 0 && !reference) {
            reference = canvas();
            say("reference");
        }
        if (switches == 2) {
            last = canvas(); // the latest, once the buttons have settled
            say("last");
        }
    });
    board().mainLoop();
    platform::headless::setFrameHook(nullptr);

    EXPECT_EQ(switches, 2);
    ASSERT_TRUE(reference);
    ASSERT_TRUE(last);
    // Every image drawn as before. The toolbar strip is left out: its settings button stays grown
    // (hovered) behind the window, and Mesa may sample that scaled image a pixel differently once the
    // window has changed size.
    int differing = 0;
    for (int y = 40; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) differing += reference->read(x, y) != last->read(x, y);
    }
    EXPECT_EQ(differing, 0) << "the frame differs after switching to full screen and back";
    if (differing) {
        platform::savePng(*reference,
                          std::string(TESSARO_BINARY_PATH) + "/test-frames/real-window-before.png");
        platform::savePng(*last, std::string(TESSARO_BINARY_PATH) + "/test-frames/real-window-after.png");
    }
}
