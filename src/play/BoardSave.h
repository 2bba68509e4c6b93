// What the S key saves: the whole game in progress as the plain record the saved-game writer takes.
#pragma once

#include "play/TBoard.h"
#include "storage/TSavedBoard.h"

// The complete record of the board: its picture, grid, cut lines, loose pieces and groups.
TSavedBoard boardToSave(const TBoard& board);
