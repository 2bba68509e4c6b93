// The board's part of the state dump: its play state, fades and clock, its items in drawing order,
// what the player holds and the rubber band.
#include "GameState.h"

#include "play/TPuzzelGame.h"

namespace testing_support {

namespace {

// The piece's id and position, in the same form used for every piece in the dump.
std::string pieceText(const TPuzel& piece) {
    return "piece " + std::to_string(piece.id) + " at (" + fixed2(piece.x) + ", " + fixed2(piece.y) + ")";
}

// Members are listed by id in the group's own member order.
std::string groupText(const TSpasowanePuzle& group) {
    std::string text = "group at (" + fixed2(group.x) + ", " + fixed2(group.y) + ") of";
    for (const auto& m : group.members) text += " " + std::to_string(m->id);
    return text;
}

// A board item holds either a piece or a group; any item that is not a piece is printed as a
// group.
std::string itemText(const TBoardItem& item) {
    return item.isPiece() ? pieceText(*item.piece()) : groupText(*item.group());
}

} // namespace

std::string dumpBoard() {
    // With no game running, the dump says so instead of reading a missing screen.
    if (!puzzelGame) return "board: (none)\n";
    const TPuzzelGame& screen = *puzzelGame;
    const TBoard& board = screen.model;
    const TEndWindow& end = screen.endWindow;
    char clock[32];
    // %02d pads each part of the clock, so 1 minute 5 seconds reads "01:05".
    std::snprintf(clock, sizeof clock, "%02d:%02d", screen.minutes, screen.seconds);
    // The fade is printed as its current alpha followed by its target.
    std::string text = "board: state \"" + screen.state() + "\", fade " + fixed2(screen.fadeAlpha) + " -> " +
                       fixed2(screen.fadeTarget) + ", picture " + fixed2(end.pictureAlpha) + ", window " +
                       fixed2(end.infoAlpha) + ", zoom " + fixed2(end.zoom) + ", clock " + clock + "\n";
    text += "  " + std::to_string(board.boardItems.size()) + " items, bottom first\n";
    // Items are printed in the order of boardItems, which is the drawing order, bottom first.
    for (const auto& item : board.boardItems) text += "    " + itemText(item) + "\n";
    text += "  held: ";
    // What the player holds is tried as a piece, then a group, then a selection, and printed as
    // "nothing" if none of these.
    if (const auto piece = board.held.piece()) {
        text += pieceText(*piece);
    } else if (const auto group = board.held.group()) {
        text += groupText(*group);
    } else if (const auto selection = board.held.selection()) {
        text += "selection of " + std::to_string(selection->members.size()) + " items";
    } else {
        text += "nothing";
    }
    text += ", picked at " + std::to_string(board.pickTime) + " ms, drag mode " + std::to_string(board.dragMode);
    // A band x of -1 means there is no rubber band, so its line is left out.
    if (board.bandX != -1) {
        text += "\n  band from (" + std::to_string(board.bandX) + ", " + std::to_string(board.bandY) + ") size " +
                std::to_string(board.bandWidth) + " x " + std::to_string(board.bandHeight);
    }
    return text + "\n";
}

} // namespace testing_support
