// Solving the puzzle on the board as a player would: the first piece carried to where the picture
// fits on the screen, then every other piece carried against a neighbour already placed, 1 to 3 pixels
// off, picked at a point of it that nothing lies on, alternately by click-and-click and by holding the
// button.
#pragma once

#include "ScriptedPlay.h"

#include "play/TBoard.h"

#include <vector>

namespace testing_support {

struct SolveMove {
    int pieceId;
    Point pick, drop;
    bool hold; // carried with the button held, else picked and dropped by two clicks
};

// The moves that solve the board as it lies now; empty when no plan was found.
std::vector<SolveMove> planSolve(const TBoard& board);
// The script that plays them.
Script solveScript(const std::vector<SolveMove>& moves);

} // namespace testing_support
