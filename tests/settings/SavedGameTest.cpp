// The S key on the board writes the saved game: the layout against a golden file, two saves of the
// same board, a board of one group and one emptied by the end-of-game window, and the line keys
// against the cut-line generator.
#include "SettingsFixture.h"

#include "cutting/TKreatorKlockow.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "play/BoardSave.h"
#include "storage/TProfile.h"
#include "storage/TSCFunctions.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <set>

using namespace testing_support;
using platform::Key;

namespace {

using SavedGameTest = SettingsTest;

// Reference file for the 4 x 3 set. With TESSARO_WRITE_GOLDEN set, the first test rewrites it.
const std::string golden = std::string(TESSARO_SOURCE_PATH) + "/tests/settings/golden/savegame-4x3.tsc";

TSCFilePtr loadSaved(const std::string& path) {
    auto file = CreateTSCFile();
    LoadTSCFile(file, path);
    return file;
}

// The pieces in an order in which each neighbours one before it.
std::vector<TPuzelPtr> joiningOrder(const std::vector<TPuzelPtr>& pieces) {
    // Breadth-first from the first piece; each listed piece neighbours an earlier one, and pieces
    // not linked to it are left out.
    std::vector<TPuzelPtr> order{pieces.front()};
    std::set<const TPuzel*> placed{pieces.front().get()};
    for (size_t i = 0; i < order.size(); ++i) {
        for (const auto& link : order[i]->neighbours) {
            const auto next = link->puzel();
            if (next && placed.insert(next.get()).second) order.push_back(next);
        }
    }
    return order;
}

} // namespace

TEST_F(SavedGameTest, TheSKeyWritesTheGameInProgressAsTheGoldenFileAndTwiceTheSame) {
    // The fixed seed makes the saved text repeat exactly, which the golden comparison needs.
    platform::seedRnd(15);
    cut(0); // 4 x 3, shallow arcs: the picture's path and the game marker come with it
    looseAndApart();
    const auto first = model().allPieces[0];
    // The right-hand neighbour at offset (1, 0) is taken, or the left one at (-1, 0) when there is
    // none on the right.
    const auto second = neighbourAt(first, 1, 0) ? neighbourAt(first, 1, 0) : neighbourAt(first, -1, 0);
    ASSERT_TRUE(second);
    first->x = 300;
    first->y = 200;
    const auto group = snapTogether({first, second});
    ASSERT_TRUE(group);
    // The group is moved after joining, so its saved place differs from where the snap left it.
    group->move(12, -7);
    // 12 pieces less the two grouped leave 10 loose ones, each with a fractional place; for
    // example k = 3 gives (250.25, 385.25).
    int k = 0;
    for (const auto& item : model().boardItems) {
        if (const auto& p = item.piece()) {
            p->x = 40.25f + 70.0f * static_cast<float>(k);
            p->y = 420.5f - 11.75f * static_cast<float>(k);
            ++k;
        }
    }
    ASSERT_EQ(k, 10);

    std::optional<std::string> firstSave;
    Script script;
    std::string told;
    // The first S is pressed once the board has faded in; the file and notice are read in the
    // frame that follows.
    script.when(boardFadedIn()).key(Key::S).then([&] {
        firstSave = platform::loadText(savePath());
        told = board().notice.text;
    });
    script.afterFrames(15).then([] { captureFrame("board-saved-notice"); });
    // A second S on the unchanged board must write the same bytes.
    script.key(Key::S).then([&] {
        EXPECT_EQ(platform::loadText(savePath()), firstSave) << "two saves of the same board differ";
    });
    script.key(Key::Escape);
    ASSERT_TRUE(playBoard(script, frameBudget).passed());
    ASSERT_TRUE(firstSave);
    EXPECT_EQ(told, "The game is saved.");

    // With the variable set, the golden file is rewritten from this run, so the comparison below
    // cannot fail.
    if (std::getenv("TESSARO_WRITE_GOLDEN")) {
        ASSERT_TRUE(platform::saveText(golden, *firstSave));
    }
    const auto expected = platform::loadText(golden);
    ASSERT_TRUE(expected) << golden;
    EXPECT_EQ(*firstSave, *expected);
}

TEST_F(SavedGameTest, AllGroupedSavesNoLoosePieceAndAfterTheEndOfGameWindowAnEmptyBoard) {
    cut(0);
    looseAndApart();
    // Joining every piece in walking order makes one group of all 12, which ends the game.
    snapTogether(joiningOrder(model().allPieces));
    ASSERT_EQ(board().state(), "WIN");
    TSCFilePtr whole, ended;
    Script script;
    script.key(Key::S).then([&] { whole = loadSaved(savePath()); });
    // The script waits up to 2000 frames for the end-of-game window, then saves again.
    script.when({"the end-of-game window", [&] { return board().state() == "WININFO"; }}, 2000).key(Key::S);
    script.then([&] { ended = loadSaved(savePath()); }).key(Key::Escape);
    ASSERT_TRUE(playBoard(script, 2000).passed());

    // The loose-piece section holds only its ilosc key, no piece entries.
    EXPECT_EQ(GetTSCKeyList(whole, "Profile::Puzzels").size(), 1u);
    EXPECT_EQ(GetTSCNumberKey(whole, "Profile::Puzzels", "ilosc"), 0);
    EXPECT_EQ(GetTSCNumberKey(whole, "Profile::Groups", "ilosc"), 1);
    EXPECT_EQ(GetTSCNumberKey(whole, "Profile::Groups::g1", "ilosc"), 12);

    // After the end-of-game window the board is saved with no pieces or groups, while the cut
    // lines are still written in full.
    EXPECT_EQ(GetTSCNumberKey(ended, "Profile::Puzzels", "ilosc"), 0);
    EXPECT_EQ(GetTSCNumberKey(ended, "Profile::Groups", "ilosc"), 0);
    EXPECT_TRUE(GetTSCGroupList(ended, "Profile::Groups").empty());
    EXPECT_EQ(GetTSCNumberKey(ended, "Profile::lines", "ilosc"),
              GetTSCNumberKey(whole, "Profile::lines", "ilosc"));
}

TEST_F(SavedGameTest, TheLineKeysAreTheGeneratorsLinesOneForOne) {
    kreatorKlockow->style = 0;
    kreatorKlockow->createGrid(8, 6, 640, 480, 0, 0);
    model().shapes = kreatorKlockow->shapes;
    // The board is saved through the profile directly, without the S key.
    ASSERT_TRUE(profile->save(boardToSave(model())));
    const auto saved = loadSaved(savePath());
    int n = 0;
    for (const auto& shape : kreatorKlockow->shapes) {
        for (const auto& l : shape->lines) {
            // `n` numbers the lines in generator order, and the keys must match it: l1, l2 and so
            // on.
            ++n;
            const std::string expected = std::to_string(l.x1) + " " + std::to_string(l.y1) + " " +
                                         std::to_string(l.x2) + " " + std::to_string(l.y2);
            ASSERT_EQ(GetTSCStringKey(saved, "Profile::lines", "l" + std::to_string(n)), expected)
                << "line " << n;
        }
    }
    // An 8 x 6 grid has 7 x 6 + 8 x 5 = 82 inner edges; at 404 lines each that is 33128 lines.
    EXPECT_EQ(n, 82 * 404); // 82 inner edges of four curves of 101 lines each
    EXPECT_EQ(GetTSCNumberKey(saved, "Profile::lines", "ilosc"), static_cast<float>(n));
    // One key per line plus the ilosc key.
    EXPECT_EQ(GetTSCKeyList(saved, "Profile::lines").size(), static_cast<size_t>(n) + 1);
}
