// Writes cut short by a full disk, played by a file-size limit in a child process: the settings file
// and the saved game stay as they were, no temporary file is left, the values stay in memory, the
// board says it in one sentence and the game goes on (the child lives to report).
#include "SettingsFixture.h"

#include "platform/Files.h"
#include "storage/TProfile.h"
#include "storage/TProfileManager.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace testing_support;

namespace {

// Runs `check` in a child whose files cannot grow beyond `limit` bytes; true when the child lived
// and `check` held.
::testing::AssertionResult holdsWithFileSizeLimit(rlim_t limit, const std::function<bool()>& check) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0) return ::testing::AssertionFailure() << "cannot fork";
    if (child == 0) {
        const rlimit cap{limit, limit};
        if (::setrlimit(RLIMIT_FSIZE, &cap) != 0) ::_exit(3);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    if (WIFSIGNALED(status))
        return ::testing::AssertionFailure() << "the write ended the game: signal " << WTERMSIG(status);
    if (WEXITSTATUS(status) != 0)
        return ::testing::AssertionFailure() << "exit status " << WEXITSTATUS(status);
    return ::testing::AssertionSuccess();
}

std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    return names;
}

} // namespace

TEST_F(SettingsTest, AWriteCutShortKeepsTheOldFilesAndLeavesNoTemporaryFile) {
    window().musicLevel = 3;
    ASSERT_TRUE(window().save());
    const auto oldOptions = optionsText();
    TSavedBoard game;
    game.lines = {{0, 0, 160, 0}};
    game.pieces = {{3, 12.5f, -7.25f}};
    ASSERT_TRUE(profileManager->saveProfile(game));
    const auto oldSave = platform::loadText(savePath());
    ASSERT_TRUE(oldSave);

    MessageRecorder messages;
    window().musicLevel = 7;
    window().soundLevel = 2;
    EXPECT_TRUE(holdsWithFileSizeLimit(16, [&] {
        return !window().save() && messages.texts().size() == 1 && window().musicLevel == 7 &&
               window().soundLevel == 2;
    }));
    for (int i = 0; i < 40; ++i) game.pieces.push_back({i, 100.0f + i, 200.0f});
    EXPECT_TRUE(holdsWithFileSizeLimit(16, [&] { return !profileManager->saveProfile(game); }));
    // S on the board: said there, in one sentence, and the saved game before it kept.
    cut(0);
    EXPECT_TRUE(holdsWithFileSizeLimit(16, [&] {
        return !board().saveGame() &&
               board().notice.text == "The game could not be saved (file too large); the game saved before is kept.";
    }));

    EXPECT_EQ(optionsText(), oldOptions);
    EXPECT_EQ(platform::loadText(savePath()), oldSave);
    EXPECT_EQ(filesIn(myDocsFolder + "/data"), std::vector<std::string>{"options.tsc"});
    EXPECT_EQ(filesIn(myDocsFolder + "/profiles"), std::vector<std::string>{"savegame.tsc"});
    // Without the limit the same writes go through.
    EXPECT_TRUE(window().save());
    EXPECT_TRUE(profileManager->saveProfile(game));
    EXPECT_NE(platform::loadText(savePath()), oldSave);
}
