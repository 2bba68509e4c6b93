// The settings window through its real loop with scripted input: what a first run shows, the points
// and the plus and minus buttons with the live volumes they set, OK and Escape, the window-mode
// button, and the board drawn unchanged behind the window.
#include "SettingsFixture.h"

#include "audio/TGlobalSnd.h"
#include "audio/TOptions.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::Key;

namespace {

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
    bool holds(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};
constexpr Box settingsWindow{200, 220, 620, 540};

// Pixels that differ between two frames outside the given boxes.
int differencesOutside(const platform::Pixmap& a, const platform::Pixmap& b,
                       std::initializer_list<Box> skip) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool skipped = false;
            for (const auto& box : skip) skipped = skipped || box.holds(x, y);
            if (!skipped && a.read(x, y) != b.read(x, y)) ++count;
        }
    }
    return count;
}

// The stored file as the window writes it, with the usual window's size.
std::string optionsFile(const char* sound, const char* music, const char* ekran) {
    return std::string("options{\n\tsound=") + sound + "\n\tmusic=" + music + "\n\tekran=" + ekran +
           "\n\twindowWidth=800.000000\n\twindowHeight=600.000000\n\twindowMaximised=0.00000000\n}\n";
}

} // namespace

TEST_F(SettingsTest, AFirstRunStoresTheDefaultsAndTheWindowLightsNoPointAndShowsOn) {
    const auto stored = optionsText();
    EXPECT_EQ(stored, optionsFile("0.500000000", "0.500000000", "0.00000000"));
    Script script;
    script.when(windowOpen()).then([&] {
        EXPECT_TRUE(rowShows(TGameSettings::musicPointLit, TGameSettings::musicPointUnlit, 0));
        EXPECT_TRUE(rowShows(TGameSettings::soundPointLit, TGameSettings::soundPointUnlit, 0));
        EXPECT_TRUE(shown(TGameSettings::screenOn));
        EXPECT_FALSE(shown(TGameSettings::screenOff));
        EXPECT_FLOAT_EQ(options->musicVol, 0.05f);
        EXPECT_FLOAT_EQ(options->soundVol, 0.05f);
        captureFrame("settings-over-menu");
    });
    script.key(Key::Escape);
    ASSERT_TRUE(run(script).passed());
    EXPECT_EQ(optionsText(), stored);
}

TEST_F(SettingsTest, APointLightsItsRowAndTheMusicFollowsInTheSameFrame) {
    ASSERT_TRUE(musicChannel());
    Script script;
    script.when(windowOpen()).click(at::musicPoint(7)).then([&] { // the frame after the click
        EXPECT_TRUE(rowShows(TGameSettings::musicPointLit, TGameSettings::musicPointUnlit, 7));
        EXPECT_TRUE(rowShows(TGameSettings::soundPointLit, TGameSettings::soundPointUnlit, 0));
        EXPECT_FLOAT_EQ(options->musicVol, 0.7f);
        EXPECT_FLOAT_EQ(musicChannel()->volume(), 0.7f);
        captureFrame("settings-music-7");
    });
    script.key(Key::Escape);
    ASSERT_TRUE(run(script).passed());
}

// Plus and minus step by whole units and stop at the ends, so a fractional level can step past them;
// a point sets a whole level again.
TEST_F(SettingsTest, PlusAndMinusStepByWholeUnitsAndPointsSetWholeLevels) {
    struct Case {
        float level;
        int button; // offset from the row's plus (0), minus (1) or a point (100 + i lit, 200 + i unlit)
        float expected;
    };
    const Case cases[] = {
        {0, 1, 0},         {10, 0, 10},       {0.5f, 1, -0.5f}, {9.5f, 0, 10.5f}, {1.5f, 0, 2.5f},
        {-0.5f, 1, -0.5f}, {10.5f, 0, 10.5f}, {10.5f, 103, 3},  {-0.5f, 209, 9},
    };
    struct Row {
        float TGameSettings::*level;
        int plus, minus, lit, unlit;
        float TOptions::*volume;
    };
    const Row rows[] = {
        {&TGameSettings::editMusicLevel, TGameSettings::musicPlus, TGameSettings::musicMinus,
         TGameSettings::musicPointLit, TGameSettings::musicPointUnlit, &TOptions::musicVol},
        {&TGameSettings::editSoundLevel, TGameSettings::soundPlus, TGameSettings::soundMinus,
         TGameSettings::soundPointLit, TGameSettings::soundPointUnlit, &TOptions::soundVol},
    };
    for (const auto& row : rows) {
        for (const auto& c : cases) {
            window().editMusicLevel = window().editSoundLevel = 4;
            window().*row.level = c.level;
            int code = c.button == 0 ? row.plus : row.minus;
            if (c.button >= 200) {
                code = row.unlit + c.button - 200;
            } else if (c.button >= 100) {
                code = row.lit + c.button - 100;
            }
            window().checkUpSounds(code);
            EXPECT_FLOAT_EQ(window().*row.level, c.expected) << "level " << c.level << ", button " << code;
            EXPECT_FLOAT_EQ((*options).*row.volume, c.expected / 10)
                << "level " << c.level << ", button " << code;
            const float other = row.level == &TGameSettings::editMusicLevel ? window().editSoundLevel
                                                                            : window().editMusicLevel;
            EXPECT_FLOAT_EQ(other, 4) << "the other row moved";
        }
    }
    window().editMusicLevel = 3;
    window().checkUpSounds(TGameSettings::okButton); // not a level button
    EXPECT_FLOAT_EQ(window().editMusicLevel, 3);
}

// Levels past the ends reach the audio layer as computed: below 0 is silence, above 10 full volume.
TEST_F(SettingsTest, LevelsPastTheEndsPlayAsSilenceOrAtFullVolume) {
    struct Case {
        const char* what;
        float music, sound;
        Point button;
    };
    const Case cases[] = {
        {"music 0.5 minus", 0.5f, 4, at::musicMinus},
        {"music 9.5 plus", 9.5f, 4, at::musicPlus},
        {"sound 0.5 minus", 4, 0.5f, at::soundMinus},
        {"sound 9.5 plus", 4, 9.5f, at::soundPlus},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        window().musicLevel = c.music;
        window().soundLevel = c.sound;
        Script script;
        script.when(windowOpen()).click(c.button).then([&] { // the frame after the click
            const auto music = musicChannel();
            ASSERT_TRUE(music);
            EXPECT_TRUE(music->playing());
            resetSounds();
            const auto effect = globalSnd->play(0, nullptr, 0);
            if (c.music == 0.5f) {
                EXPECT_FLOAT_EQ(window().editMusicLevel, -0.5f);
                EXPECT_FLOAT_EQ(options->musicVol, -0.05f);
                EXPECT_FLOAT_EQ(music->volume(), 0.0f); // silent, still playing
            } else if (c.music == 9.5f) {
                EXPECT_FLOAT_EQ(window().editMusicLevel, 10.5f);
                EXPECT_FLOAT_EQ(options->musicVol, 1.05f);
                EXPECT_FLOAT_EQ(music->volume(), 1.0f);
            } else if (c.sound == 0.5f) {
                EXPECT_FLOAT_EQ(window().editSoundLevel, -0.5f);
                EXPECT_FALSE(effect) << "an effect started at a negative volume";
                EXPECT_EQ(clickSounds(), 0);
            } else {
                EXPECT_FLOAT_EQ(window().editSoundLevel, 10.5f);
                ASSERT_TRUE(effect);
                EXPECT_FLOAT_EQ(effect->volume(), 1.0f);
            }
            if (effect) effect->stop();
        });
        script.key(Key::Escape);
        EXPECT_TRUE(run(script).passed());
    }
}

TEST_F(SettingsTest, OkStoresTheLevelsEscapeStoresNothingAndReopeningShowsWhatIsStored) {
    Script choose;
    choose.when(windowOpen()).click(at::musicPoint(3)).click(at::soundPoint(8)).click(at::ok);
    ASSERT_TRUE(run(choose).passed());
    const auto stored = optionsText();
    EXPECT_EQ(stored, optionsFile("8.00000000", "3.00000000", "0.00000000"));
    Script cancel;
    cancel.when(windowOpen()).click(at::musicPoint(9)).click(at::soundMinus).key(Key::Escape);
    ASSERT_TRUE(run(cancel).passed());
    EXPECT_EQ(optionsText(), stored);
    EXPECT_FLOAT_EQ(window().musicLevel, 3);
    EXPECT_FLOAT_EQ(window().soundLevel, 8);
    EXPECT_FLOAT_EQ(options->musicVol, 0.9f); // the edited level stays live until the window reopens
    Script reopen;
    reopen.when(windowOpen()).then([&] {
        EXPECT_TRUE(rowShows(TGameSettings::musicPointLit, TGameSettings::musicPointUnlit, 3));
        EXPECT_TRUE(rowShows(TGameSettings::soundPointLit, TGameSettings::soundPointUnlit, 8));
        EXPECT_FLOAT_EQ(options->musicVol, 0.3f);
        EXPECT_FLOAT_EQ(musicChannel()->volume(), 0.3f);
    });
    reopen.key(Key::Escape);
    ASSERT_TRUE(run(reopen).passed());
}

TEST_F(SettingsTest, TheModeButtonSwitchesAtOnceOnTheSameWindowAndShowsTheOtherButton) {
    ASSERT_FALSE(platform::isFullScreen());
    const Box button{440, 400, 580, 500}; // the on/off button grown on hover, and the cursor on it
    const Box corner{0, 0, 40, 40};       // where the cursor was before
    platform::PixmapPtr before;
    Script toFull;
    toFull.when(windowOpen()).then([&] { before = canvas(); });
    toFull.click(at::screenButton).then([&] { // the frame after the click
        EXPECT_TRUE(platform::isFullScreen());
        EXPECT_TRUE(shown(TGameSettings::screenOff));
        EXPECT_FALSE(shown(TGameSettings::screenOn));
        // Every image is drawn as before on the same window.
        EXPECT_EQ(differencesOutside(*before, *canvas(), {button, corner}), 0);
        captureFrame("settings-full-screen");
    });
    toFull.click(at::ok);
    ASSERT_TRUE(run(toFull).passed());
    EXPECT_EQ(window().fullScreen, 1);
    EXPECT_EQ(optionsText(), optionsFile("0.500000000", "0.500000000", "1.00000000"));

    // Back to a window, then Escape: the stored mode stays full screen, the window stays.
    Script toWindow;
    toWindow.when(windowOpen()).click(at::screenButton).then([&] {
        EXPECT_FALSE(platform::isFullScreen());
        EXPECT_TRUE(shown(TGameSettings::screenOn));
        EXPECT_FALSE(shown(TGameSettings::screenOff));
    });
    toWindow.key(Key::Escape);
    ASSERT_TRUE(run(toWindow).passed());
    EXPECT_EQ(window().fullScreen, 1);
    EXPECT_FALSE(platform::isFullScreen());

    // Reopened, the button still shows "on" for the window on screen, and one click leaves it.
    Script reopen;
    reopen.when(windowOpen()).then([&] { EXPECT_TRUE(shown(TGameSettings::screenOn)); });
    reopen.click(at::screenButton).then([&] {
        EXPECT_TRUE(platform::isFullScreen());
        EXPECT_TRUE(shown(TGameSettings::screenOff));
    });
    reopen.key(Key::Escape);
    ASSERT_TRUE(run(reopen).passed());
}

TEST_F(SettingsTest, OpenedFromTheBoardTheBoardStaysDrawnAsItWas) {
    cut(0);
    platform::PixmapPtr before;
    int compared = 0;
    auto compare = [&] {
        ++compared;
        EXPECT_EQ(differencesOutside(*before, *canvas(), {settingsWindow}), 0)
            << "at window alpha " << window().windowAlpha;
    };
    // The toolbar's button is pressed and held while the window opens over the board.
    Script script;
    script.when(boardFadedIn()).move(at::optionsOnBoard).press();
    script.when({"the board to take the click", [] { return currentScreen() == "board" && mouse->leftHit; }})
        .then([&] { before = canvas(); });
    script.when(onScreen("settings")).then(compare);
    script.when(windowOpen()).then(compare).then([] { captureFrame("settings-over-board"); }).release();
    script.key(Key::Escape).when(onScreen("board")).key(Key::Escape);
    ASSERT_TRUE(playBoard(script, frameBudget).passed());
    EXPECT_EQ(compared, 2);
    EXPECT_EQ(window().mode, 1);
}
