// What the S key saves: the board's loose pieces and groups, and the cut lines of the grid they were
// cut along, as the plain records the saved-game writer takes.
#pragma once

#include "cutting/TKreatorKlockow.h"
#include "play/TPuzzelGame.h"
#include "storage/TSavedBoard.h"

TSavedBoard boardToSave(const TPuzzelGame& board, const TKreatorKlockow& generator);
