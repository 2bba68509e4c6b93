// The settings fixture.
#include "SettingsFixture.h"

#include "app/StartUp.h"
#include "app/TGame.h"
#include "audio/TSongManager.h"
#include "platform/Files.h"
#include "storage/TProfile.h"
#include "storage/TProfileManager.h"

namespace testing_support {

// The board fixture runs first, and the window, the options file and the music all build on the
// board state and the per-user folder it leaves.
void SettingsTest::SetUp() {
    BoardTest::SetUp();
    // A fatal assertion inside BoardTest::SetUp only leaves that function, so the failure has to
    // be checked here before anything else runs.
    if (HasFatalFailure()) return;
    // Start-up reads the stored settings before the window is set up from them.
    GetDataFolders();
    // Load, setup and the profile manager all need the per-user folder, so setup stops here if it
    // could not be prepared.
    ASSERT_TRUE(userFolderReady);
    settings->Load();
    settings->setup();
    profileManager->setup(myDocsFolder);
    game->background = platform::Image::load("gfx/menu-screen.jpg");
    // The stream is kept in muzyka so that musicChannel can later reach its song's channel.
    muzyka = playMusicStream("sfx/puzzle.ogg", 1, 1);
}

RunResult SettingsTest::run(const Script& script, int mode) {
    GameRun scripted(script);
    scripted.budget(frameBudget);
    return scripted.play([mode] {
        settings->start(mode);
        return 0;
    });
}

Condition SettingsTest::windowOpen() {
    // The comparison is exact, so the condition holds only once the fade has reached full alpha
    // and not on the frames that approach it.
    return {"the window to fade in", [] { return settings->windowAlpha == 1.0f; }};
}

bool SettingsTest::shown(int code) const {
    // GetItem can return null, so a missing item counts as not shown, just like a hidden one.
    const auto button = settings->menu->GetItem(code);
    return button && button->visible;
}

::testing::AssertionResult SettingsTest::rowShows(int litBase, int unlitBase, int n) const {
    // All ten points are checked. For example, with n = 3, points 1 to 3 must show litBase + i and
    // hide unlitBase + i, and points 4 to 10 the reverse. The first mismatch is reported by its
    // point.
    for (int i = 1; i <= 10; ++i) {
        const bool lit = i <= n;
        if (shown(litBase + i) != lit || shown(unlitBase + i) == lit) {
            return ::testing::AssertionFailure() << "point " << i << " should be " << (lit ? "lit" : "unlit");
        }
    }
    return ::testing::AssertionSuccess();
}

std::string SettingsTest::optionsPath() const {
    return myDocsFolder + "/data/options.tsc";
}

std::optional<std::string> SettingsTest::optionsText() const {
    return platform::loadText(optionsPath());
}

std::string SettingsTest::savePath() const {
    return myDocsFolder + "/profiles/savegame.tsc";
}

platform::ChannelPtr SettingsTest::musicChannel() const {
    // Returns null when there is no stream or the stream has no song; otherwise it returns the
    // song's channel.
    return muzyka && muzyka->song ? muzyka->song->channel : nullptr;
}

} // namespace testing_support
