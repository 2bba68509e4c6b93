// Reading a saved game back: what the writer wrote reads back as the same record, a file from before
// the play clock was kept still reads, and a damaged file is refused with its reason, whatever part of
// it is damaged.
#include "StorageTest.h"

#include "storage/SavedGameReader.h"
#include "storage/TProfile.h"

#include <gtest/gtest.h>

namespace {

// The golden file's path is built from the source-tree path the build supplies, so the test does
// not rest on the folder it is run from.
const std::string golden = std::string(TESSARO_SOURCE_PATH) + "/tests/settings/golden/savegame-4x3.tsc";

// A golden file that cannot be loaded is only a non-fatal failure and gives empty text, so the
// test goes on and fails at its later checks instead of stopping here.
std::string goldenText() {
    const auto text = platform::loadText(golden);
    EXPECT_TRUE(text) << golden;
    return text.value_or("");
}

// The text with the first `from` replaced by `to`.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    // When `from` is not found, a failure is recorded and the text comes back unchanged, so a case
    // built on a fragment the golden file no longer holds is reported rather than quietly testing
    // an undamaged file.
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The golden file must read, hold the expected picture, pieces and group, and be written back byte
// for byte; then a play time set on the record must survive a write and a second read.
TEST(SavedGameReader, WhatTheWriterWroteReadsBackAsTheSameRecord) {
    const std::string text = goldenText();
    TSavedBoard board;
    std::string why;
    ASSERT_TRUE(readSavedGameText(text, board, why)) << why;
    EXPECT_EQ(board.gfxUrl, "gfx/puzzle/obr1.jpg");
    EXPECT_EQ(board.pieceWidth, 160);
    // Ten loose pieces plus the two in the one group make the twelve pieces of a 4 by 3 cut.
    EXPECT_EQ(board.pieces.size(), 10u);
    ASSERT_EQ(board.groups.size(), 1u);
    // Each member is compared as piece number and position, in the order the file lists them.
    EXPECT_EQ(board.groups[0].members, (std::vector<TSavedPiece>{{1, 456, 193}, {0, 312, 193}}));
    // Byte equality with the golden text shows that the reader and TProfile's writer agree on
    // every field and on how each number is written.
    EXPECT_EQ(TProfile().text(board), text); // written again, byte for byte

    // 3723 is whole and not zero, so the round trip proves the play time is written and read; a
    // fractional or negative time would be refused (see the damaged cases).
    board.elapsedSeconds = 3723;
    TSavedBoard again;
    ASSERT_TRUE(readSavedGameText(TProfile().text(board), again, why)) << why;
    EXPECT_EQ(again, board);

    // A file written before the clock was kept starts at 00:00.
    ASSERT_TRUE(readSavedGameText(replaced(text, "\telapsed=0.00000000\n", ""), again, why)) << why;
    // `again` still holds 3723 from the read above, so reading 0 here shows that a missing elapsed
    // key resets the clock and does not keep what the record held before.
    EXPECT_EQ(again.elapsedSeconds, 0);
}

// Each case damages one part of the golden text; the read must fail, its reason must contain the
// expected phrase, and the record must come out equal to a default one.
TEST(SavedGameReader, ADamagedFileIsRefusedWithItsReason) {
    const std::string text = goldenText();
    const struct {
        const char* what;
        std::string text;
        // A phrase that is looked for inside the reason, so the reader may wrap it in more text.
        const char* why;
    } cases[] = {
        {"empty", "", "it is empty"},
        {"only spaces", " \n\t\n", "it is empty"},
        {"truncated", text.substr(0, text.size() / 2), "it is damaged"},
        {"truncated in a piece", text.substr(0, text.find("p3=\"4 180") + 8), "it is damaged"},
        {"not a saved game", "options{\n\tsound=5\n}\n", "it holds no game"},
        {"no picture", replaced(text, "\tgfxUrl=\"gfx/puzzle/obr1.jpg\"\n", ""), "it has no picture"},
        {"a picture that is a number", replaced(text, "gfxUrl=\"gfx/puzzle/obr1.jpg\"", "gfxUrl=3"),
         "its picture is not a text"},
        {"piece size of nothing", replaced(text, "wh=160.000000,160.000000", "wh=0,160"), "its piece size is out of range"},
        {"a huge piece size", replaced(text, "wh=160.000000,160.000000", "wh=1e39,160"), "its piece size is out of range"},
        {"a fractional play time", replaced(text, "elapsed=0.00000000", "elapsed=2.5"), "its play time is out of range"},
        {"a negative play time", replaced(text, "elapsed=0.00000000", "elapsed=-3"), "its play time is out of range"},
        {"a line of three numbers", replaced(text, "l2=\"160 0 159 1\"", "l2=\"160 0 159\""),
         "its line l2 is not four whole numbers"},
        {"a line with a fraction", replaced(text, "l2=\"160 0 159 1\"", "l2=\"160 0 159 1.5\""),
         "its line l2 is not four whole numbers"},
        {"a line missing", replaced(text, "\t\tl2=\"160 0 159 1\"\n", ""), "it has no cut lines (l2)"},
        {"one line more than counted", replaced(text, "\t\tl1=", "\t\tl99999=\"1 1 1 1\"\n\t\tl1="),
         "the count of its cut lines is wrong"},
        {"a piece that is no number", replaced(text, "p3=\"4 180.250000 397.000000\"", "p3=\"four 180 397\""),
         "p3 of its loose pieces is not a piece number and a position"},
        {"a piece at NaN", replaced(text, "p3=\"4 180.250000 397.000000\"", "p3=\"4 nan 397\""),
         "p3 of its loose pieces is not a piece number and a position"},
        {"a piece at infinity", replaced(text, "p3=\"4 180.250000 397.000000\"", "p3=\"4 inf 397\""),
         "p3 of its loose pieces is not a piece number and a position"},
        {"a piece far away", replaced(text, "p3=\"4 180.250000 397.000000\"", "p3=\"4 1e30 397\""),
         "p3 of its loose pieces lies far off the board"},
        {"a piece of two spaces", replaced(text, "p3=\"4 180.250000 397.000000\"", "p3=\"4  180.25 397\""),
         "p3 of its loose pieces is not a piece number and a position"},
        {"a group far away", replaced(text, "pos=12.0000000,-7.00000000", "pos=1e39,-7"),
         "its group g1 lies far off the board"},
        {"a group of one", replaced(replaced(text, "\t\t\tp2=\"0 312.000000 193.000000\"\n", ""), "\t\t\tilosc=2.00000000",
                                   "\t\t\tilosc=1.00000000"),
         "its group g1 holds fewer than two pieces"},
        {"more groups counted than there are", replaced(text, "\t\tilosc=1.00000000\n\t\tg1", "\t\tilosc=2.00000000\n\t\tg1"),
         "the count of its groups is wrong"},
        {"no groups", text.substr(0, text.find("\tgroups{")) + "}\n", "it has no groups"},
    };
    // Every case gets its own record and reason, so nothing from one case can carry into the next.
    for (const auto& c : cases) {
        TSavedBoard board;
        // A record that is not default to begin with makes the last check fail for a reader that
        // only overwrites the fields it gets to before failing.
        board.gfxUrl = "left over";
        std::string why;
        // c.what names the case in any failure output.
        EXPECT_FALSE(readSavedGameText(c.text, board, why)) << c.what;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.what << ": " << why;
        // A failed read must leave the record fully default, and not keep the fields read before
        // the damage or the value set before the call.
        EXPECT_EQ(board, TSavedBoard{}) << c.what << ": nothing half read is kept";
    }
}

// A path that holds nothing, one that holds a folder and one that holds a real file each give
// their own result.
TEST(SavedGameReader, WhatLiesAtThePathIsToldApart) {
    TempFolder dir;
    TSavedBoard board;
    std::string why;
    // Nothing is created at none.tsc, so this is the missing-file case.
    EXPECT_FALSE(readSavedGame(dir.file("none.tsc"), board, why));
    EXPECT_EQ(why, "there is none");
    // A folder carrying the saved-game name must be refused as a folder, not taken for an empty or
    // damaged file.
    ASSERT_TRUE(platform::createFolder(dir.file("folder.tsc")));
    EXPECT_FALSE(readSavedGame(dir.file("folder.tsc"), board, why));
    EXPECT_EQ(why, "it is a folder, not a file");
    // The golden text written to disk must read through the path just as it does from text.
    TempFolder::write(dir.file("saved.tsc"), goldenText());
    EXPECT_TRUE(readSavedGame(dir.file("saved.tsc"), board, why)) << why;
}

} // namespace
