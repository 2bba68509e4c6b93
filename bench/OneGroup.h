// Shared by the benchmarks: every piece of the board joined into one group, as a player who has put
// the whole puzzle together but one last snap would have it, with play going on.
#pragma once

#include "play/TBoard.h"
#include "play/TEndWindow.h"
#include "play/TSpark.h"

inline void joinIntoOneGroup(TBoard& board, TEndWindow& endWindow) {
    for (const auto& p : board.allPieces) {
        p->x = p->homeX + 80;
        p->y = p->homeY + 60;
    }
    for (size_t i = 1; i < board.allPieces.size(); ++i) {
        board.held = board.allPieces[i];
        board._upuscPuzel();
    }
    board.state = TBoardState::playing; // play goes on: the end does not begin
    endWindow.reset();
    SparkList.clear();
}
