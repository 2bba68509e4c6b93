// The board's part of the state dump: its items in drawing order, what the player holds, and when
// it was picked up.
#include "GameState.h"

#include "play/TPuzzelGame.h"

namespace testing_support {

namespace {

std::string pieceText(const TPuzel& piece) {
    return "piece " + std::to_string(piece.id) + " at (" + fixed2(piece.x) + ", " + fixed2(piece.y) + ")";
}

} // namespace

std::string dumpBoard() {
    if (!puzzelGame) return "board: (none)\n";
    const TPuzzelGame& board = *puzzelGame;
    std::string text = "board: " + std::to_string(board.boardItems.size()) + " items, bottom first\n";
    for (const auto& piece : board.boardItems) text += "  " + (piece ? pieceText(*piece) : "(null)") + "\n";
    text += "  held: " + (board.held ? pieceText(*board.held) : std::string("nothing"));
    text +=
        ", picked at " + std::to_string(board.pickTime) + " ms, drag mode " + std::to_string(board.dragMode);
    return text + "\n";
}

} // namespace testing_support
