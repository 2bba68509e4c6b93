// What the S key saves: the whole game in progress as the plain record the saved-game writer takes,
// and the way back: a record's pieces checked against a cut.
#pragma once

#include "play/TBoard.h"
#include "storage/TSavedBoard.h"

// The complete record of the board: its picture, grid, cut lines, loose pieces and groups; the play
// clock comes from the screen.
TSavedBoard boardToSave(const TBoard& board, int elapsedSeconds = 0);

// The record's lines as the cut-line shapes they were drawn from (one shape holding them in order).
std::vector<TShapePtr> savedShapes(const TSavedBoard& saved);

// Whether the record's pieces are those of a puzzle of `pieceCount` pieces: every number once, loose
// or in a group. Empty when they are; else what is wrong, in a few words ("piece 7 is missing").
std::string savedPiecesMismatch(const TSavedBoard& saved, size_t pieceCount);
