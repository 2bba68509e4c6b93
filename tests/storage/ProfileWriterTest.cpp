// The saved-game writer on plain records: the whole layout of a board without groups and of one with
// every piece grouped, and a save that cannot be written.
#include "StorageTest.h"

#include "storage/TProfile.h"

#include <gtest/gtest.h>

namespace {

// A profile writing into `folder`.
TProfile profileIn(const std::string& folder) {
    // Only the folder is set, and the other fields keep their defaults, which head expects as an
    // empty Name and level 0.
    TProfile p;
    p.folder = folder;
    return p;
}

// A record as the board makes it: the picture, the grid's piece size and what lies on the board.
TSavedBoard record(std::vector<TSavedLine> lines, std::vector<TSavedPiece> pieces, std::vector<TSavedGroup> groups) {
    // The picture, the 160-pixel pieces and the 754 seconds set here must match the gfxUrl, wh and
    // elapsed lines in head.
    TSavedBoard board;
    board.gfxUrl = "gfx/puzzle/obr1.jpg";
    board.pieceWidth = 160;
    board.pieceHeight = 160;
    board.elapsedSeconds = 754;
    board.lines = std::move(lines);
    board.pieces = std::move(pieces);
    board.groups = std::move(groups);
    return board;
}

// Every expected file starts with this text. Each line is written as an "x1 y1 x2 y2" string, and
// its count ilosc follows the entries. Numbers have nine significant digits, so 160 is written as
// 160.000000 and 0 as 0.00000000.
const std::string head = "Profile{\n"
                         "\tName=\"\"\n"
                         "\tgfxUrl=\"gfx/puzzle/obr1.jpg\"\n"
                         "\tlevel=0.00000000\n"
                         "\twh=160.000000,160.000000\n"
                         "\telapsed=754.000000\n"
                         "\tlines{\n"
                         "\t\tl1=\"0 0 160 0\"\n"
                         "\t\tl2=\"160 0 160 -3\"\n"
                         "\t\tilosc=2.00000000\n"
                         "\t}\n";

} // namespace

TEST(ProfileWriter, ABoardWithoutGroupsAndOneWithEveryPieceGrouped) {
    TempFolder dir;
    // save writes into profiles/savegame.tsc, so that folder has to exist first; the next test
    // shows the failure when it does not.
    ASSERT_TRUE(platform::createFolder(dir.file("profiles")));
    const TProfile profile = profileIn(dir.path());
    const std::vector<TSavedLine> lines{{0, 0, 160, 0}, {160, 0, 160, -3}};

    // Each piece is written as "id x y". The value 1e9f shows the switch to exponent form,
    // 1.00000000e+09. The groups block is still written, with ilosc 0, when there are no groups.
    ASSERT_TRUE(profile.save(record(lines, {{3, 12.5f, -7.25f}, {1, 0, 1e9f}}, {})));
    EXPECT_EQ(TempFolder::read(dir.file("profiles/savegame.tsc")),
              head + "\tPuzzels{\n"
                     "\t\tp1=\"3 12.5000000 -7.25000000\"\n"
                     "\t\tp2=\"1 0.00000000 1.00000000e+09\"\n"
                     "\t\tilosc=2.00000000\n"
                     "\t}\n"
                     "\tgroups{\n"
                     "\t\tilosc=0.00000000\n"
                     "\t}\n"
                     "}\n");

    // This save overwrites the same file. Puzzels is now empty, and each group gets a g block with
    // pos from its first two values and its own numbered pieces and count.
    ASSERT_TRUE(profile.save(record(lines, {}, {{-4, 2.5f, {{2, 10, 20}, {1, 170, 20}}}, {0, 0, {{0, 1, 1}}}})));
    EXPECT_EQ(TempFolder::read(dir.file("profiles/savegame.tsc")),
              head + "\tPuzzels{\n"
                     "\t\tilosc=0.00000000\n"
                     "\t}\n"
                     "\tgroups{\n"
                     "\t\tilosc=2.00000000\n"
                     "\t\tg1{\n"
                     "\t\t\tpos=-4.00000000,2.50000000\n"
                     "\t\t\tp1=\"2 10.0000000 20.0000000\"\n"
                     "\t\t\tp2=\"1 170.000000 20.0000000\"\n"
                     "\t\t\tilosc=2.00000000\n"
                     "\t\t}\n"
                     "\t\tg2{\n"
                     "\t\t\tpos=0.00000000,0.00000000\n"
                     "\t\t\tp1=\"0 1.00000000 1.00000000\"\n"
                     "\t\t\tilosc=1.00000000\n"
                     "\t\t}\n"
                     "\t}\n"
                     "}\n");
}

TEST(ProfileWriter, ASaveThatCannotBeWrittenSaysSoAndLeavesNothing) {
    TempFolder dir;
    struct Case {
        const char* what;
        std::string folder;
        const char* message;
    };
    // An empty folder means there is no per-user folder at all. A folder without a profiles
    // subfolder fails only when the file is written.
    const Case cases[] = {
        {"no per-user folder", "", "there is no folder it could be stored in"},
        {"no profiles folder", dir.path(), "could not be saved"},
    };
    for (const auto& c : cases) {
        ::testing::internal::CaptureStderr();
        // An empty record is enough here because the save fails before its contents matter. The
        // log message is read from the captured stderr.
        EXPECT_FALSE(profileIn(c.folder).save({})) << c.what;
        EXPECT_NE(::testing::internal::GetCapturedStderr().find(c.message), std::string::npos) << c.what;
    }
    // A failed save must not create the profiles folder.
    EXPECT_EQ(platform::fileType(dir.file("profiles")), platform::fileNone);
    // For the player, one sentence with the system's reason (the log keeps the whole story).
    std::string why;
    ::testing::internal::CaptureStderr();
    // When why is given, the sentence for the player includes the system's reason in parentheses.
    EXPECT_FALSE(profileIn(dir.path()).save({}, &why));
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(why, "The game could not be saved (no such file or directory); the game saved before is kept.");
    why.clear();
    ::testing::internal::CaptureStderr();
    // This is the empty-folder case again, now with why. The sentence goes into why, and stderr is
    // checked to stay empty.
    EXPECT_FALSE(profileIn("").save({}, &why));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), ""); // start-up said it once already
    EXPECT_EQ(why, "The game cannot be saved: there is no folder it could be stored in.");
}
