// The whole game over a data tree with one asset missing, empty or damaged: the player is told which
// file (a message box for a picture, a line on stderr for the cursor and the sounds), and the game
// goes on without it, from start-up to leaving.
#include "AlteredDataTree.h"
#include "ScriptedPlay.h"

#include "app/TGame.h"
#include "audio/TGlobalSnd.h"
#include "audio/TSongManager.h"
#include "platform/Files.h"
#include "platform/Graphics.h"

#include <gtest/gtest.h>

using namespace testing_support;
using platform::Key;

namespace {

std::string halfOf(const std::string& relative) {
    const std::string bytes = platform::loadText(dataPath(relative)).value_or("");
    return bytes.substr(0, bytes.size() / 2);
}

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

// What the game showed by its main menu.
struct Seen {
    bool systemCursor = false;
    bool backgroundShown = false;
    int sounds = 0; // effects loaded
    bool musicPlays = false;
};

TEST(DataFaults, AMissingOrDamagedAssetIsNamedOnceAndTheGameGoesOnWithoutIt) {
    const struct Case {
        const char* file;
        std::optional<std::string> contents; // nullopt: the file is missing
        const char* messageBox;              // "" for none
        const char* stderrNames;             // said exactly once on stderr; "" for nothing
        Seen expected;
    } cases[] = {
        {"gfx/menu-screen.jpg",
         halfOf("gfx/menu-screen.jpg"),
         "Nie mozna zaladowac obrazka: gfx/menu-screen.jpg",
         "",
         {false, false, 4, true}},
        {"gfx/kursor.png", std::nullopt, "", "gfx/kursor.png", {true, true, 4, true}},
        {"gfx/kursor.png", halfOf("gfx/kursor.png"), "", "gfx/kursor.png", {true, true, 4, true}},
        {"sfx/info.ogg", std::string(), "", "sfx/info.ogg", {false, true, 3, true}},
        {"sfx/zolts-info-bad.ogg", std::nullopt, "", "sfx/zolts-info-bad.ogg", {false, true, 3, true}},
        {"sfx/puzzle.ogg",
         std::string("OggS but not really a stream"),
         "",
         "sfx/puzzle.ogg",
         {false, true, 4, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + (c.contents ? " damaged" : " missing"));
        TempHome home;
        AlteredDataTree tree({{c.file, c.contents}});
        MessageRecorder messages;
        Seen seen;
        Script script;
        script.when(onScreen("menu"))
            .then([&] {
                seen.systemCursor = platform::systemCursorVisible();
                seen.backgroundShown = game->background != nullptr;
                seen.sounds = 0;
                for (int i = 0; i < 4; ++i) seen.sounds += globalSnd->sounds[static_cast<size_t>(i)] ? 1 : 0;
                seen.musicPlays = muzyka && muzyka->song && muzyka->song->channel;
            })
            .key(Key::Escape)
            .when(onScreen("more games"))
            .key(Key::Escape);
        ::testing::internal::CaptureStderr();
        const RunResult run = GameRun(script).play();
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(run.passed());
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(messages.texts(),
                  *c.messageBox ? std::vector<std::string>{c.messageBox} : std::vector<std::string>{});
        if (*c.stderrNames) {
            EXPECT_EQ(count(said, c.stderrNames), 1u) << said;
        }
        EXPECT_EQ(seen.systemCursor, c.expected.systemCursor);
        EXPECT_EQ(seen.backgroundShown, c.expected.backgroundShown);
        EXPECT_EQ(seen.sounds, c.expected.sounds);
        EXPECT_EQ(seen.musicPlays, c.expected.musicPlays);
    }
}

} // namespace
