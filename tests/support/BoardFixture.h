// A board ready to play headless: the game loaded as at start-up (LoadedGame.h), and a puzzle of one
// of the four picture sets cut and scattered, as the main menu does it.
#pragma once

#include "LoadedGame.h"
#include "ScriptedPlay.h"

#include "cutting/TPuzel.h"
#include "cutting/TSasiad.h"
#include "play/TPuzzelGame.h"

#include <string>
#include <vector>

namespace testing_support {

struct PictureSet {
    std::string path;
    int columns, rows, style;
};
// The four offers of the picture-set screen, in its order.
extern const PictureSet pictureSets[4];

class BoardTest : public LoadedGameTest {
  protected:
    void SetUp() override;

    // Cuts a new puzzle on the board as the main menu does, with the board's own scatter.
    void cut(const PictureSet& set);
    void cut(int set) { cut(pictureSets[set]); }

    TPuzzelGame& board() { return *puzzelGame; }
    // Runs the board's loop under scripted play.
    RunResult playBoard(GameRun& run);
    RunResult playBoard(const Script& script, long budget = GameRun::defaultBudget);
    // The board's loop runs with its fade-in done.
    static Condition boardFadedIn();
    TPuzelPtr piece(int id) const;
    // The link from `from` to `to`, or null.
    static TSasiadPtr link(const TPuzelPtr& from, const TPuzelPtr& to);
    // Where `p` belongs against its neighbour `q`, shifted by (offX, offY).
    static void placeAgainst(const TPuzelPtr& p, const TPuzelPtr& q, float offX = 0, float offY = 0);
    // Moves the group as carrying does, so that its `member` lies where it belongs against `q`,
    // shifted by (offX, offY).
    static void placeGroupAgainst(const TSpasowanePuzlePtr& g, const TPuzelPtr& member, const TPuzelPtr& q,
                                  int offX = 0, int offY = 0);
    // A neighbour of `p` lying to one side: dx, dy in -1, 0, 1 (-1: left of / above p); null if none.
    static TPuzelPtr neighbourAt(const TPuzelPtr& p, int dx, int dy);
    // Every piece loose again, in id order, each far from every other so that nothing fits by chance.
    void looseAndApart();
    // Lays the piece down where it lies, as the player's drop does.
    void drop(const TPuzelPtr& p);
    void drop(const TSpasowanePuzlePtr& g);
    // Makes a group of `pieces` by snapping each against the first (which stays where it is); the
    // pieces must each neighbour one of those before them.
    TSpasowanePuzlePtr snapTogether(const std::vector<TPuzelPtr>& pieces);
    // Sound counts since the last call.
    void resetSounds();
    int goodSounds() const;
    int clickSounds() const;
    int infoSounds() const;
    // Every piece keeps the offset it had in the picture to every other piece of its group.
    ::testing::AssertionResult groupsRigid() const;
    // Every piece is in allPieces once and on the board exactly once; every group has two members.
    ::testing::AssertionResult boardConsistent() const;
};

} // namespace testing_support
