// The whole start-up run headless: loading screen, per-user folders, main menu, leaving the game.
#include "Headless.h"
#include "ScriptedPlay.h"

#include "app/StartUp.h"
#include "app/TGame.h"
#include "app/TGameSettings.h"
#include "audio/TOptions.h"
#include "core/FrameLoop.h"
#include "core/TDeltaTime.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Pixmap.h"
#include "play/TPuzzelGame.h"
#include "storage/TSCFunctions.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/stat.h>
#include <unistd.h>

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

std::string userFolder(const TempHome& home) {
    return home.path() + "/Library/Preferences/.tessaroPuzzleGame";
}

std::string userData(const TempHome& home) {
    return userFolder(home) + "/data";
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// While it lives, files are reached with the rights of an ordinary user, so that a folder without
// write permission cannot be written (root's rights would write it anyway). Only this thread, the
// one the game runs on, is affected.
class OrdinaryUserFiles {
  public:
    OrdinaryUserFiles() {
        if (::geteuid() == 0) {
            ::setfsgid(65534);
            ::setfsuid(65534);
        }
    }
    ~OrdinaryUserFiles() {
        if (::geteuid() == 0) {
            ::setfsuid(0);
            ::setfsgid(0);
        }
    }
    OrdinaryUserFiles(const OrdinaryUserFiles&) = delete;
    OrdinaryUserFiles& operator=(const OrdinaryUserFiles&) = delete;
};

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
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(startAndLeave(seen).status, 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "Cannot create the folder " + userFolder(home) +
                  ": the game runs with default settings and stores nothing (settings, saved games).\n");
    EXPECT_FALSE(userFolderReady);
    EXPECT_EQ(loadText(home.path() + "/Library").value_or(""), "not a folder");
}

// A per-user folder that can be read but not written: the stored settings are used, the game plays
// (the settings confirmed, a game saved with S), and start-up has said once, and only once, that
// nothing can be stored; the files stay as they were.
TEST(StartUp, AReadOnlyFolderIsReadAndPlayedAndSaidOnceThatNothingCanBeStored) {
    TempHome home;
    ASSERT_TRUE(createFolders(userData(home)));
    ASSERT_TRUE(createFolders(userFolder(home) + "/profiles"));
    const std::string stored = "options{\n\tsound=7\n\tmusic=2\n\tekran=0\n}\n";
    ASSERT_TRUE(saveText(userData(home) + "/options.tsc", stored));
    for (const std::string& folder :
         {home.path(), home.path() + "/Library", home.path() + "/Library/Preferences"})
        ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
    for (const std::string& folder : {userFolder(home), userData(home), userFolder(home) + "/profiles"})
        ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    float soundAtMenu = -1, musicAfterOK = -1;
    Script s;
    s.when(onScreen("menu")).then([&] { soundAtMenu = options->soundVol; });
    s.when({"the menu's buttons in place", [] { return game->slideX[4] == 325 && game->slideAlpha[0] == 0; }})
        .click({400, 375})
        .when(onScreen("settings"))
        .afterFrames(30)
        .click({545, 320}); // music
                            // +
    s.afterFrames(2).click({410, 500}).when(onScreen("menu")).then([&] {
        musicAfterOK = settings->musicLevel;
    });
    s.afterFrames(30).click({400, 335}).when(onScreen("picture sets")).afterFrames(40).click({210, 210});
    s.when({"the board in play", [] { return currentScreen() == "board" && puzzelGame->state() == "GRA"; }},
           1500);
    std::string onTheBoard;
    s.afterFrames(5).key(Key::S).afterFrames(5).then([&] { onTheBoard = puzzelGame->notice.text; }).key(Key::Escape);
    s.when(onScreen("menu")).afterFrames(30).key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    MessageRecorder messages;
    ::testing::internal::CaptureStderr();
    RunResult run;
    {
        OrdinaryUserFiles ordinary;
        run = GameRun(s).budget(4000).play();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    for (const std::string& folder : {userFolder(home), userData(home), userFolder(home) + "/profiles"})
        ::chmod(folder.c_str(), 0755);

    EXPECT_TRUE(run.passed());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(userFolderReady);
    EXPECT_FALSE(userFolderWritable);
    EXPECT_FLOAT_EQ(soundAtMenu, 0.7f);
    EXPECT_FLOAT_EQ(musicAfterOK, 3.0f); // confirmed for this run, though not stored
    // Said on the board where the player pressed S; on stderr once at start-up, and nothing more when
    // the settings were confirmed or the game saved.
    EXPECT_EQ(onTheBoard, "The game cannot be saved: there is no folder it could be stored in.");
    EXPECT_EQ(said, "The folder " + userFolder(home) +
                        " cannot be written: the game stores nothing (settings, saved games).\n");
    EXPECT_TRUE(messages.texts().empty());
    EXPECT_EQ(loadText(userData(home) + "/options.tsc").value_or(""), stored);
    EXPECT_EQ(fileType(userFolder(home) + "/profiles/savegame.tsc"), fileNone);
}

// Out-of-range stored numbers are brought into range as they are read, and said once; numbers in
// range, fractional levels and a window mode that truncates to 0 or 1 are taken as they are.
TEST(StartUp, StoredSettingsOutOfRangeAreBroughtIntoRangeAndSaidOnce) {
    const struct {
        const char* sound;
        const char* music;
        const char* ekran;
        float soundLevel, musicLevel;
        int fullScreen;
        const char* said; // "" for nothing
    } cases[] = {
        {"7", "2.5", "1.9", 7, 2.5f, 1, ""},
        {"0.5", "10", "-0.5", 0.5f, 10, 0, ""},
        {"5", "-1e30", "0", 5, 0, 0, "read as: music=-1e+30 taken as 0."},
        {"1e30", "5", "0", 10, 5, 0, "read as: sound=1e+30 taken as 10."},
        {"10.5", "5", "0", 10, 5, 0, "read as: sound=10.5 taken as 10."},
        {"5", "5", "1e30", 5, 5, 1, "read as: ekran=1e+30 taken as 1."},
        {"5", "5", "2", 5, 5, 1, "read as: ekran=2 taken as 1."},
        {"5", "5", "-3", 5, 5, 0, "read as: ekran=-3 taken as 0."},
        {"1e39", "-1e39", "-1e39", 10, 0, 0,
         "read as: sound=3.40282e+38 taken as 10, music=-3.40282e+38 taken as 0, ekran=-3.40282e+38 taken as "
         "0."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("sound=") + c.sound + " music=" + c.music + " ekran=" + c.ekran);
        TempHome home;
        GetDataFolders();
        const std::string file = std::string("options{\n\tsound=") + c.sound + "\n\tmusic=" + c.music +
                                 "\n\tekran=" + c.ekran + "\n}\n";
        ASSERT_TRUE(saveText(userData(home) + "/options.tsc", file));
        TGameSettings read;
        ::testing::internal::CaptureStderr();
        read.Load();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(read.soundLevel, c.soundLevel);
        EXPECT_EQ(read.musicLevel, c.musicLevel);
        EXPECT_EQ(read.fullScreen, c.fullScreen);
        EXPECT_EQ(read.editMusicLevel, c.musicLevel);
        if (*c.said) {
            EXPECT_EQ(count(said, "holds values out of range"), 1u) << said;
            EXPECT_EQ(count(said, c.said), 1u) << said;
        } else {
            EXPECT_EQ(count(said, "out of range"), 0u) << said;
        }
        EXPECT_EQ(loadText(userData(home) + "/options.tsc").value_or(""), file)
            << "the file is left as it was";
    }
}

TEST(StartUp, StoredSettingsChooseFullScreenAndTheLiveVolumes) {
    TempHome home;
    ASSERT_TRUE(createFolders(userData(home)));
    ASSERT_TRUE(
        saveText(userData(home) + "/options.tsc", "options{\n\tsound=7\n\tmusic=2.5\n\tekran=1.9\n}\n"));
    // Left by a save killed half way (its game is gone), and one that a running game is making now.
    const std::string profiles = userFolder(home) + "/profiles";
    ASSERT_TRUE(createFolders(profiles));
    const std::string stale = profiles + "/savegame.tsc.tmp4194305", live = profiles + "/savegame.tsc.tmp1";
    ASSERT_TRUE(std::ofstream(stale) << "cut short" && std::ofstream(live) << "being written");
    MenuStart seen;
    EXPECT_EQ(startAndLeave(seen).status, 0);
    EXPECT_EQ(fileType(stale), fileNone);
    EXPECT_EQ(fileType(live), fileFile);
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
    const RunResult first = GameRun(leave).capture(1, "first-loading").play([] { return tessaroMain(); });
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
