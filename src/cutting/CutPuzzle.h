// A chosen puzzle cut into its pieces: fresh cut lines for the picture's grid, then the cut along
// them. What comes back is everything the board needs to lay the puzzle out.
#pragma once

#include "cutting/TCutHeartbeat.h"
#include "cutting/TPuzel.h"
#include "cutting/TPuzzleChoice.h"
#include "cutting/TShape.h"

#include <string>
#include <vector>

class TKreatorKlockow;
class TRozcinacz;

struct TCutPuzzle {
    // Shuffled: the first drawing order on the board.
    std::vector<TPuzelPtr> pieces;
    // The same pieces in creation order, ids 0, 1, 2 ...
    std::vector<TPuzelPtr> piecesInOrder;
    float scale = 1.0f;
    // The cut lines the pieces were cut along, and the grid's piece size.
    std::vector<TShapePtr> shapes;
    int pieceWidth = 0;
    int pieceHeight = 0;
};

// Has the generator lay fresh cut lines over the choice's picture in its grid and style, and the
// cutter cut the picture along them. `heartbeat` (may be null) keeps the program alive meanwhile.
TCutPuzzle cutPuzzle(const TPuzzleChoice& choice, TKreatorKlockow& generator, TRozcinacz& cutter,
                     TCutHeartbeat* heartbeat);

// Cuts the choice's picture along cut lines kept from before (a saved game): the same lines give the
// same pieces with the same numbers. Lines reaching outside the picture are drawn only where inside.
TCutPuzzle cutAlong(const TPuzzleChoice& choice, std::vector<TShapePtr> shapes, int pieceWidth, int pieceHeight,
                    TRozcinacz& cutter, TCutHeartbeat* heartbeat);

// Whether a cut is the choice's grid: one piece in every cell, each linked only to the pieces of the
// cells beside it and to every one of them. Empty when it is; else what is wrong, in a few words
// ("they cut the picture into 47 pieces, not 48").
std::string gridMismatch(const TCutPuzzle& cut, const TPuzzleChoice& choice);
