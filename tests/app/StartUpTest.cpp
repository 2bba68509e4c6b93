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
#include "platform/Headless.h"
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

namespace {

// Runs the game to its main menu, notes the window's size there, has the player make it
// width x height, and leaves with Escape, or by closing the window.
struct Resized {
    WindowSize atMenu;
};
RunResult startResizeAndLeave(Resized& seen, int width, int height, bool closeWindow = false) {
    Script script;
    script.when(onScreen("menu")).then([&] {
        seen.atMenu = windowSize();
        headless::resizeWindow(width, height);
    });
    script.afterFrames(2);
    if (closeWindow) {
        script.closeWindow();
    } else {
        script.key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    }
    return GameRun(script).play();
}

std::string optionsText(const TempHome& home) {
    return loadText(userData(home) + "/options.tsc").value_or("(no file)");
}

} // namespace

// The window's size is kept beside the three stored keys, whose meaning does not change, whether the
// game is left from its menu or by closing the window.
TEST(StartUp, TheWindowsSizeIsKeptForTheNextStart) {
    TempHome home;
    Resized first;
    EXPECT_EQ(startResizeAndLeave(first, 1000, 700).status, 0);
    EXPECT_EQ(first.atMenu, (WindowSize{800, 600, false}));
    EXPECT_EQ(optionsText(home), "options{\n\tsound=0.500000000\n\tmusic=0.500000000\n\tekran=0.00000000\n"
                                 "\twindowWidth=1000.00000\n\twindowHeight=700.000000\n"
                                 "\twindowMaximised=0.00000000\n}\n");

    Resized second;
    const RunResult closed = startResizeAndLeave(second, 900, 650, true);
    EXPECT_TRUE(closed.windowClosed);
    EXPECT_EQ(second.atMenu, (WindowSize{1000, 700, false}));
    auto stored = CreateTSCFile();
    LoadTSCFile(stored, userData(home) + "/options.tsc");
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "windowWidth"), 900);
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "windowHeight"), 650);
    EXPECT_FLOAT_EQ(GetTSCNumberKey(stored, "options", "ekran"), 0);
}

// Files written before the window's size was kept, and sizes no display can show.
TEST(StartUp, AStoredWindowSizeIsFittedToTheDisplayAndAnOldFileOpensTheUsualWindow) {
    const struct {
        const char* keys;
        WindowSize opened;
        const char* why;
    } cases[] = {
        {"", {800, 600}, "an older file without the keys"},
        {"\twindowWidth=1000\n\twindowHeight=700\n", {1000, 700}, "a size that fits"},
        {"\twindowWidth=5000\n\twindowHeight=4000\n", {1024, 768}, "larger than the display"},
        {"\twindowWidth=120\n\twindowHeight=90\n", {400, 300}, "smaller than half the canvas"},
        {"\twindowWidth=-7\n\twindowHeight=1e30\n", {800, 600}, "no window's size"},
        {"\twindowWidth=1100\n", {800, 600}, "one side only"},
    };
    for (const auto& c : cases) {
        TempHome home;
        ASSERT_TRUE(createFolders(userData(home)));
        const std::string file = std::string("options{\n\tsound=3\n\tmusic=4\n\tekran=0\n") + c.keys + "}\n";
        ASSERT_TRUE(saveText(userData(home) + "/options.tsc", file));
        Resized opened;
        Script script;
        script.when(onScreen("menu")).then([&] { opened.atMenu = windowSize(); });
        script.key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
        EXPECT_EQ(GameRun(script).play().status, 0) << c.why;
        EXPECT_EQ(opened.atMenu, c.opened) << c.why;
        EXPECT_FLOAT_EQ(options->musicVol, 0.4f) << c.why;
        // The game stores the size only when the player changes it: the file stays as it was.
        EXPECT_EQ(optionsText(home), file) << c.why;
    }
}

TEST(StartUp, ADamagedSettingsFileIsNotWrittenOverWhenTheWindowIsResized) {
    TempHome home;
    ASSERT_TRUE(createFolders(userData(home)));
    const std::string damaged = "options{\n\tsound=7\n\tmusic=";
    ASSERT_TRUE(saveText(userData(home) + "/options.tsc", damaged));
    Resized seen;
    EXPECT_EQ(startResizeAndLeave(seen, 1000, 700).status, 0);
    EXPECT_EQ(optionsText(home), damaged);
}
