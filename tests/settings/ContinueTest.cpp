// Continuing a saved game: every picture set saved part of the way, continued and saved again gives the
// same file, with every piece, group, link and the drawing order as they were, and plays to the end;
// a damaged saved game is not used, is said in one sentence and stays as it is.
#include "SettingsFixture.h"

#include "app/ContinueGame.h"
#include "app/PlayerPictures.h"
#include "app/TGame.h"
#include "cutting/TKreatorKlockow.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "play/BoardSave.h"
#include "storage/TProfile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

using namespace testing_support;

namespace {

// The pieces in an order in which each neighbours one before it.
std::vector<TPuzelPtr> joiningOrder(const std::vector<TPuzelPtr>& pieces) {
    // Breadth-first walk from the first piece: `order` is also the queue, and `i` walks it while
    // it grows, so order[1] and order[2] each neighbour an earlier piece. `pieces` must not be
    // empty, because front() is read. A piece not reachable through neighbour links is left out of
    // the result.
    std::vector<TPuzelPtr> order{pieces.front()};
    std::set<const TPuzel*> placed{pieces.front().get()};
    for (size_t i = 0; i < order.size(); ++i) {
        for (const auto& link : order[i]->neighbours) {
            const auto next = link->puzel();
            // insert().second is false for a piece that is already queued, so each piece enters
            // once and loops in the links end. A link with no piece is skipped.
            if (next && placed.insert(next.get()).second) order.push_back(next);
        }
    }
    return order;
}

// The board as text: its items bottom first (pieces by number and place, groups by place and
// members), and every piece's links.
std::string boardText(const TBoard& board) {
    std::ostringstream out;
    // boardItems are listed in drawing order, so a continued game that restacks its items,
    // regroups members or moves a piece gives different text.
    for (const auto& item : board.boardItems) {
        if (const auto& p = item.piece()) {
            // Places are printed at the stream's default precision of six significant digits, so a
            // difference smaller than that would not show.
            out << "piece " << p->id << " " << p->x << " " << p->y << "\n";
        } else {
            out << "group " << item.group()->x << " " << item.group()->y << ":";
            for (const auto& m : item.group()->members) out << " " << m->id << " " << m->x << " " << m->y;
            out << "\n";
        }
    }
    for (const auto& p : board.allPieces) {
        out << p->id << " ->";
        for (const auto& l : p->neighbours)
            out << " " << l->puzel()->id << "(" << l->dx << "," << l->dy << "," << l->signX << "," << l->signY << ")";
        out << "\n";
    }
    return out.str();
}

class ContinueTest : public SettingsTest {
  protected:
    // A game played part of the way: two groups, the loose pieces at fractional places, 3:07 on the
    // clock; then saved with S. Returns the saved file.
    std::string playPartWayAndSave(int set) {
        // The seed is set before cutting, so any random draws in cutting and scattering repeat
        // from run to run and differ from set to set.
        platform::seedRnd(100 + static_cast<uint64_t>(set));
        cut(set);
        // The game must already be started when this overload runs; it does not cut.
        return playPartWayAndSave();
    }
    std::string playPartWayAndSave() {
        looseAndApart();
        const auto order = joiningOrder(model().allPieces);
        order[0]->x = 300;
        order[0]->y = 200;
        // order[0] to order[2] each neighbour an earlier one of them, so snapping them makes one
        // group of three around the piece placed at (300, 200).
        snapTogether({order[0], order[1], order[2]});
        // The piece the walk reaches last, placed away from the first group, is used to start the
        // second group.
        const auto far = order.back();
        far->x = 100;
        far->y = 400;
        for (const auto& l : far->neighbours) {
            // A neighbour for which _wGrupie holds is skipped, so `far` is joined only with a
            // loose piece and a second group forms. If no loose neighbour exists there is still
            // only one group, and the count check in the test fails.
            if (model()._wGrupie(*l->puzel())) continue;
            snapTogether({far, l->puzel()});
            break;
        }
        // `k` counts only loose pieces. Each one gets a place with quarter and eighth fractions,
        // for example k = 2 gives (46.25, 405.5), so the saved text must carry fractions that read
        // back to the same place.
        int k = 0;
        for (const auto& item : model().boardItems) {
            if (const auto& p = item.piece()) {
                p->x = 33.25f + 6.5f * static_cast<float>(k);
                p->y = 411.75f - 3.125f * static_cast<float>(k);
                ++k;
            }
        }
        // 3 minutes 7 seconds is 187 seconds; the damaged-game cases replace that value as
        // "elapsed=187.000000".
        board().minutes = 3;
        board().seconds = 7;
        EXPECT_TRUE(board().saveGame());
        // An unreadable file yields "", which the callers reject with their non-empty checks.
        return platform::loadText(savePath()).value_or("");
    }
    // Lays every other item against the item of piece 0, a piece or a group at a time, as a player
    // would, until one group holds every piece.
    void playToTheEnd() {
        // Finds the board item that holds `p`, either as the piece itself or as a member of a
        // group. It returns nullopt when no item holds it.
        auto itemOf = [&](const TPuzelPtr& p) -> std::optional<TBoardItem> {
            for (const auto& item : model().boardItems) {
                if (item.piece() == p || (item.group() && item.group()->zawiera(*p))) return item;
            }
            return std::nullopt;
        };
        // Each pass lays exactly one item against the home item, so the item count falls by one a
        // pass until one group remains or the game leaves the playing state.
        while (model().boardItems.size() > 1 && model().state == TBoardState::playing) {
            // The home item is looked up again on every pass, because laying an item against it
            // changes it.
            const auto home = itemOf(model().allPieces[0]);
            bool laid = false;
            for (const auto& p : model().allPieces) {
                const auto item = itemOf(p);
                // Pieces that are already part of the home item are skipped.
                if (!item || *item == *home) continue;
                for (const auto& l : p->neighbours) {
                    // Only a neighbour inside the home item is used, so every lay joins something
                    // to the home item and the board stays one growing group plus loose items.
                    if (itemOf(l->puzel()) != home) continue;
                    if (item->isPiece()) {
                        placeAgainst(p, l->puzel());
                        drop(p);
                    } else {
                        // A group is moved as a whole until `p` lies against its neighbour, then
                        // dropped. A loose piece is placed and dropped by itself.
                        placeGroupAgainst(item->group(), p, l->puzel());
                        drop(item->group());
                    }
                    laid = true;
                    break;
                }
                // The scan restarts after each lay, because boardItems changed and the items found
                // earlier are stale.
                if (laid) break;
            }
            ASSERT_TRUE(laid) << "nothing lies against the rest";
        }
    }
    // Continues the saved game on the board as the menu's Continue does (without the loops).
    ::testing::AssertionResult continueSaved() {
        TContinuable saved;
        TCutPuzzle cut;
        std::string why;
        // Each step writes its refusal into `why`, and the failure message carries it. The board
        // is changed only after both steps succeed.
        if (!readContinuable(saved, why) || !cutContinuable(saved, cut, nullptr, why))
            return ::testing::AssertionFailure() << why;
        // Ownership of the cut moves to the board; `cut` must not be used after this.
        board().continueGame(saved.choice, std::move(cut), saved.saved);
        board().setLoop(); // as the board's loop begins
        return ::testing::AssertionSuccess();
    }
};

TEST_F(ContinueTest, EverySetSavedContinuedAndSavedAgainIsTheSameGameAndPlaysToTheEnd) {
    for (int set = 0; set < 4; ++set) {
        SCOPED_TRACE(pictureSets[set].path);
        const std::string first = playPartWayAndSave(set);
        ASSERT_FALSE(first.empty());
        const std::string before = boardText(model());
        // Groups are the items that are not loose pieces. playPartWayAndSave builds exactly two of
        // them.
        const size_t groups = model().boardItems.size() - static_cast<size_t>(std::count_if(
                                                              model().boardItems.begin(), model().boardItems.end(),
                                                              [](const TBoardItem& i) { return i.isPiece(); }));
        ASSERT_EQ(groups, 2u);

        // A game of the next set is started first, for example set 3 starts set 0, so continuing
        // must replace a different picture, cut and board; anything left over would change
        // boardText.
        board().startNewGame(choiceOf(pictureSets[(set + 1) % 4]), cutOf(choiceOf(pictureSets[(set + 1) % 4])));
        ASSERT_TRUE(continueSaved());
        EXPECT_EQ(boardText(model()), before); // places, groups, members, links, drawing order
        EXPECT_EQ(board().state(), "GRA");
        EXPECT_EQ(board().minutes, 3);
        EXPECT_EQ(board().seconds, 7);
        EXPECT_TRUE(boardConsistent());
        EXPECT_TRUE(groupsRigid());
        ASSERT_TRUE(board().saveGame());
        // Saving the continued game must reproduce the first file byte for byte: places,
        // fractions, time and drawing order all survive the round trip.
        EXPECT_EQ(platform::loadText(savePath()).value_or(""), first) << "saved again, the file differs";

        // Played to the end: the end-of-game window opening removes the saved game.
        playToTheEnd();
        EXPECT_EQ(board().state(), "WIN");
        // _infoKoncowe is run directly, and after it the saved file must be gone.
        board()._infoKoncowe();
        EXPECT_EQ(platform::fileType(savePath()), platform::fileNone);
    }
}

TEST_F(ContinueTest, APictureOfThePlayersOwnIsContinuedByItsNameAndKnownAgainByItsContents) {
    ASSERT_TRUE(pictureFolder);
    TempFolder outside;
    // The colours vary with x and y, so the picture's contents are not uniform; the changed
    // picture saved later is a single colour of the same size.
    auto pixmap = platform::Pixmap::create(1000, 700, 0xFF336699u);
    for (int y = 0; y < 700; ++y)
        for (int x = 0; x < 1000; ++x) pixmap->write(x, y, platform::argb(255, x % 256, y % 256, (x + y) % 256));
    ASSERT_TRUE(platform::saveJpeg(*pixmap, outside.path() + "/harbour.jpg"));
    // The picture is copied into the player's folder from outside it, and comes back under its
    // plain name.
    const std::string name = pictureFolder->add(outside.path() + "/harbour.jpg");
    ASSERT_EQ(name, "harbour.jpg");
    std::string why;
    const auto fitted = fittedOwnPicture(name, why);
    ASSERT_TRUE(fitted) << why;
    TPuzzleChoice choice;
    ASSERT_TRUE(ownPuzzle(name, fitted, gridFor(fitted->width(), fitted->height(), 48), 10, choice, why)) << why;
    // The seed is set before starting, so the cut and scattering of the own picture repeat from
    // run to run.
    platform::seedRnd(7);
    board().startNewGame(choice, cutOf(choice));
    const std::string first = playPartWayAndSave();
    // The saved game names the picture by its plain file name only, with no folder.
    ASSERT_NE(first.find("\tpicture=\"harbour.jpg\"\n"), std::string::npos);
    const std::string before = boardText(model());

    board().startNewGame(choiceOf(pictureSets[0]), cutOf(choiceOf(pictureSets[0])));
    ASSERT_TRUE(continueSaved());
    // Continuing from set 0 must restore the own-picture choice from the saved name.
    EXPECT_TRUE(model().choice.isOwnPicture());
    EXPECT_EQ(boardText(model()), before);
    ASSERT_TRUE(board().saveGame());
    EXPECT_EQ(platform::loadText(savePath()).value_or(""), first) << "saved again, the file differs";

    // The picture changed, or gone: the saved game stays, and says why.
    auto changed = platform::Pixmap::create(1000, 700, 0xFF102030u);
    // The same name with different contents must be refused as changed, so the picture is
    // recognised by what it holds and not only by its name.
    ASSERT_TRUE(platform::saveJpeg(*changed, pictureFolder->pathOf(name)));
    // The game's own Continue is used here, not the test helper, so the sentence shown to the
    // player is what gets checked.
    game->continueGame();
    EXPECT_EQ(game->notice.text, "The saved game cannot be continued: its picture harbour.jpg has changed since the game was saved.");
    ASSERT_TRUE(platform::removeFile(pictureFolder->pathOf(name)));
    game->continueGame();
    EXPECT_EQ(game->notice.text, "The saved game cannot be continued: its picture harbour.jpg is no longer in Your pictures.");
    // Neither refusal touches the saved file.
    EXPECT_EQ(platform::loadText(savePath()).value_or(""), first);
    // A saved game naming a path, not a plain name in the folder, is refused before anything is read.
    ASSERT_TRUE(platform::saveText(savePath(), std::string(first).replace(first.find("\"harbour.jpg\""), 13, "\"../../x.jpg\"")));
    game->continueGame();
    EXPECT_EQ(game->notice.text, "The saved game cannot be continued: its picture's name \"../../x.jpg\" is not a plain file name.");
}

TEST_F(ContinueTest, ADamagedSavedGameIsNotUsedIsSaidInOneSentenceAndStaysAsItIs) {
    const std::string good = playPartWayAndSave(0);
    ASSERT_FALSE(good.empty());
    // Returns a copy of the good text with the first occurrence of `from` replaced. A `from` that
    // is missing is reported and gives back the unchanged text.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    // The saved record changed, written as the game writes it.
    TSavedBoard record;
    {
        std::string why;
        // The record is loaded through the profile and rewritten with profile->text, so these
        // cases are well-formed files that reach the checks that run after parsing.
        ASSERT_TRUE(profile->load(record, why)) << why;
    }
    auto changed = [&](const std::function<void(TSavedBoard&)>& change) {
        TSavedBoard copy = record;
        change(copy);
        return profile->text(copy);
    };
    const struct {
        const char* what;
        std::string text;
        const char* why;
    } cases[] = {
        {"truncated", good.substr(0, good.size() / 3), "it is damaged"},
        {"an empty file", "", "it is empty"},
        {"a picture that is not the game's", replaced("gfx/puzzle/obr1.jpg", "gfx/puzzle/obr9.jpg"),
         "its picture \"gfx/puzzle/obr9.jpg\" is not one of the game's pictures"},
        {"a path outside the data tree", replaced("gfx/puzzle/obr1.jpg", "../../../../../etc/passwd"),
         "its picture \"../../../../../etc/passwd\" is not one of the game's pictures"},
        {"a piece size of another grid", replaced("wh=160.000000,160.000000", "wh=80.0000000,80.0000000"),
         "its piece size of 80 x 80 is not that of the picture's grid of 4 x 3"},
        {"a piece missing", changed([](TSavedBoard& b) { b.pieces.pop_back(); }), "is missing"},
        {"a piece twice", changed([](TSavedBoard& b) { b.pieces[1].id = b.pieces[0].id; }), "comes twice"},
        {"a piece the puzzle does not have", changed([](TSavedBoard& b) { b.pieces[1].id = 12; }),
         "it names a piece 12 the puzzle does not have"},
        {"a group of one", changed([](TSavedBoard& b) { b.groups[0].members.resize(1); }), "holds fewer than two pieces"},
        {"a line outside the picture", changed([](TSavedBoard& b) { b.lines[1].y2 = 900; }),
         "its line l2 lies outside the picture"},
        {"lines of another grid", changed([](TSavedBoard& b) {
             TKreatorKlockow generator;
             generator.style = 2;
             // A 6 x 5 grid has 30 pieces against the picture's 12, which is the count the
             // expected sentence names.
             generator.createGrid(6, 5, 640, 480, 0, 0);
             b.lines.clear();
             for (const auto& shape : generator.shapes)
                 for (const auto& l : shape->lines) b.lines.push_back({l.x1, l.y1, l.x2, l.y2});
         }),
         "its cut lines are not those of its picture's grid: they cut the picture into 30 pieces, not 12"},
        {"a number that is not one", replaced("\t\tp1=\"", "\t\tp1=\"nan "), "is not a piece number and a position"},
        {"a huge number", replaced("elapsed=187.000000", "elapsed=1e39"), "its play time is out of range"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(platform::saveText(savePath(), c.text));
        // The vector of piece pointers is copied, so the later comparison requires that the same
        // piece objects remain, not just equal ones.
        const auto piecesBefore = model().allPieces;
        // The notice is hidden so that a sentence left from an earlier case cannot satisfy the
        // checks.
        game->notice.hide();
        game->continueGame();
        // rfind with position 0 returning 0 means the text starts with the prefix.
        EXPECT_EQ(game->notice.text.rfind("The saved game cannot be continued: ", 0), 0u) << game->notice.text;
        EXPECT_NE(game->notice.text.find(c.why), std::string::npos) << game->notice.text;
        EXPECT_EQ(game->notice.text.back(), '.');
        // "(gone)" stands for a removed file and differs from every case text, including the empty
        // one.
        EXPECT_EQ(platform::loadText(savePath()).value_or("(gone)"), c.text) << "the file was changed";
        EXPECT_EQ(model().allPieces, piecesBefore) << "the board was touched";
        // After a refusal the game no longer offers Continue.
        EXPECT_FALSE(game->canContinue);
    }
    // A folder in its place.
    std::filesystem::remove(savePath());
    // A folder at the saved game's path must be refused with its own sentence and left in place.
    ASSERT_TRUE(platform::createFolder(savePath()));
    game->continueGame();
    EXPECT_EQ(game->notice.text, "The saved game cannot be continued: it is a folder, not a file.");
    EXPECT_EQ(platform::fileType(savePath()), platform::fileFolder);
}

} // namespace
