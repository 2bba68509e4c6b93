// The way back to a saved game: the file read and every field checked before anything is built
// (the picture one of the game's own sets, its grid, its lines inside the picture, every piece once),
// then the cut along the saved lines checked to be the set's grid. A saved game that fails a check is
// not used and the file stays as it is; the reason finishes the sentence "The saved game cannot be
// continued: ...".
#pragma once

#include "cutting/CutPuzzle.h"
#include "cutting/TCutHeartbeat.h"
#include "cutting/TPuzzleChoice.h"
#include "storage/TSavedBoard.h"

#include <string>

struct TContinuable {
    TPuzzleChoice choice;
    TSavedBoard saved;
};

// Reads the saved game and checks all that can be checked without cutting. Quick enough to tell the
// menu whether to offer Continue.
bool readContinuable(TContinuable& out, std::string& why);
// Cuts the picture along the saved lines; false when they do not make the set's grid.
bool cutContinuable(const TContinuable& game, TCutPuzzle& cut, TCutHeartbeat* heartbeat, std::string& why);
// The sentence the player reads when `why` stands in the way.
std::string cannotContinue(const std::string& why);
