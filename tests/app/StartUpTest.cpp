// The whole start-up run headless: loading screen, per-user folders, main menu, leaving the game.
#include "Headless.h"
#include "ScriptedPlay.h"

#include "app/StartUp.h"
#include "app/TGame.h"
#include "app/TGameSettings.h"
#include "audio/TOptions.h"
#include "core/TDeltaTime.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "storage/TSCFunctions.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace testing_support;

namespace {

struct Box {
    int left = 800, top = 600, right = -1, bottom = -1;
};

// Where two frames differ.
Box differences(const Pixmap& a, const Pixmap& b) {
    Box box;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.read(x, y) != b.read(x, y)) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x);
                box.bottom = std::max(box.bottom, y);
            }
        }
    }
    return box;
}

bool samePixels(const Pixmap& a, const Pixmap& b) {
    return differences(a, b).right < 0;
}

// What start-up left in place by the main menu's first frame.
struct MenuStart {
    std::string titleAtLoading;
    bool cursorShownAtLoading = true;
    float firstMenuDelta = -1;
    bool fullScreen = false;
};

// Runs the game to its main menu, notes how it got there, and leaves with Escape (twice: the
// more-games screen shows on the way out).
RunResult startAndLeave(MenuStart& seen) {
    Script script;
    script.atFrame(1)
        .then([&] {
            seen.titleAtLoading = windowTitle();
            seen.cursorShownAtLoading = systemCursorVisible();
        })
        .when(onScreen("menu"))
        .then([&] {
            seen.firstMenuDelta = delta;
            seen.fullScreen = isFullScreen();
        })
        .key(Key::Escape)
        .when(onScreen("more games")) // shown on the way out
        .key(Key::Escape);
    return GameRun(script).capture(1, "loading-screen").play();
}

std::string userData(const TempHome& home) {
    return home.path() + "/Library/Preferences/.tessaroPuzzleGame/data";
}

} // namespace

TEST(StartUp, FirstRunMakesTheFoldersShowsTheLoadingScreenAndLeavesOnEscape) {
    TempHome home;
    MenuStart seen;
    const RunResult run = startAndLeave(seen);
    EXPECT_EQ(run.status, 0);

    const std::string userFolder = home.path() + "/Library/Preferences/.tessaroPuzzleGame";
    EXPECT_EQ(myDocsFolder, userFolder);
    EXPECT_EQ(fileType(userFolder + "/data"), fileFolder);
    EXPECT_EQ(fileType(userFolder + "/profiles"), fileFolder);

    // The settings file of a first run holds the defaults, and the game opened in a window.
    auto stored = CreateTSCFile();
    LoadTSCFile(stored, userFolder + "/data/options.tsc");
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "sound"), 0.5f);
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "music"), 0.5f);
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "ekran"), 0.0f);
    EXPECT_FALSE(seen.fullScreen);

    EXPECT_EQ(seen.titleAtLoading, "Tessaro Puzzle Game");
    EXPECT_FALSE(seen.cursorShownAtLoading);
    EXPECT_TRUE(systemCursorVisible()); // shown again at the end
    EXPECT_NEAR(seen.firstMenuDelta, 0.0f, 0.1f);

    // "Loading..." over the menu picture: centred about x = 400, its top at y = 290.
    ASSERT_TRUE(run.captures.count("loading-screen"));
    auto picture = loadPixmap("gfx/menu-screen.jpg");
    ASSERT_TRUE(picture);
    const Box text = differences(*run.captures.at("loading-screen"), *picture);
    ASSERT_GE(text.right, 0) << "nothing was drawn over the loading picture";
    EXPECT_NEAR((text.left + text.right) / 2.0, 400.0, 3.0);
    EXPECT_GE(text.top, 290);
    EXPECT_LE(text.bottom, 290 + 45);
}

TEST(StartUp, AFolderThatCannotBeMadeStillLetsTheGameRun) {
    TempHome home;
    // "Library" is a file, so the per-user folder can never be created below it.
    ASSERT_TRUE(saveText(home.path() + "/Library", "not a folder"));
    MenuStart seen;
    EXPECT_EQ(startAndLeave(seen).status, 0);
    EXPECT_FALSE(userFolderReady);
    EXPECT_EQ(loadText(home.path() + "/Library").value_or(""), "not a folder");
}

TEST(StartUp, StoredSettingsChooseFullScreenAndTheLiveVolumes) {
    TempHome home;
    ASSERT_TRUE(createFolders(userData(home)));
    ASSERT_TRUE(
        saveText(userData(home) + "/options.tsc", "options{\n\tsound=7\n\tmusic=2.5\n\tekran=1.9\n}\n"));
    MenuStart seen;
    EXPECT_EQ(startAndLeave(seen).status, 0);
    EXPECT_TRUE(seen.fullScreen);
    EXPECT_EQ(settings->fullScreen, 1);
    EXPECT_FLOAT_EQ(options->soundVol, 0.7f);
    EXPECT_FLOAT_EQ(options->musicVol, 0.25f);
}

TEST(StartUp, ADamagedSettingsFileIsReportedKeptAndTheDefaultsUsed) {
    TempHome home;
    ASSERT_TRUE(createFolders(userData(home)));
    const std::string damaged = "options{\n\tsound=7\n\tmusic=";
    ASSERT_TRUE(saveText(userData(home) + "/options.tsc", damaged));
    MenuStart seen;
    EXPECT_EQ(startAndLeave(seen).status, 0);
    EXPECT_FALSE(seen.fullScreen);
    EXPECT_FLOAT_EQ(options->soundVol, 0.05f);
    EXPECT_EQ(loadText(userData(home) + "/options.tsc").value_or(""), damaged);
}

// The program's entry point runs the game once; a test can still run it again from scratch.
TEST(StartUp, TheEntryPointRunsOnceAndAFreshRunStartsFromScratch) {
    TempHome home;
    Script leave;
    leave.when(onScreen("menu")).key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    const RunResult first = GameRun(leave).capture(1, "first-loading").play(tessaroMain);
    EXPECT_EQ(first.status, 0);
    const std::weak_ptr<TGame> firstMenu = game;

    const long presented = framesPresented();
    EXPECT_EQ(tessaroMain(), 0);
    EXPECT_EQ(framesPresented(), presented) << "a second call of the entry point drew";

    MenuStart seen;
    const RunResult second = startAndLeave(seen);
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(firstMenu.expired()) << "the second run kept the first run's main menu";
    EXPECT_NEAR(seen.firstMenuDelta, 0.0f, 0.1f);
    ASSERT_TRUE(first.captures.count("first-loading") && second.captures.count("loading-screen"));
    EXPECT_TRUE(samePixels(*first.captures.at("first-loading"), *second.captures.at("loading-screen")));
}
