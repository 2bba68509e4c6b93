// Helpers for tests on a board's model: the four picture sets, a puzzle cut from one of them as the
// main menu cuts it, pieces laid against their neighbours, drops as the player makes them, and checks
// that every piece lies in one place and every group is rigid. The fixtures give the model: the one of
// the running game (BoardFixture.h) or one of their own, with no window (BoardModel.h).
#pragma once

#include "cutting/CutPuzzle.h"
#include "cutting/TPuzel.h"
#include "cutting/TPuzzleChoice.h"
#include "cutting/TSasiad.h"
#include "play/TBoard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace testing_support {

struct PictureSet {
    std::string path;
    int columns, rows, style;
};
// The four offers of the picture-set screen, in its order.
extern const PictureSet pictureSets[4];

// The choice of a picture set, its picture decoded from the data tree (null when it cannot be).
TPuzzleChoice choiceOf(const PictureSet& set);
// The set's puzzle cut as the main menu cuts it, with no loading screen.
TCutPuzzle cutOf(const TPuzzleChoice& choice);

class BoardHelpers {
  public:
    virtual ~BoardHelpers() = default;
    virtual TBoard& model() = 0;

    TPuzelPtr piece(int id);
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
    // Every piece keeps the offset it had in the picture to every other piece of its group.
    ::testing::AssertionResult groupsRigid();
    // Every piece is in allPieces once and on the board exactly once; every group has two members.
    ::testing::AssertionResult boardConsistent();
};

} // namespace testing_support
