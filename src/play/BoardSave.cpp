// The board as one saved-game record.
#include "play/BoardSave.h"

namespace {

TSavedPiece savedPiece(const TPuzel& piece) {
    return {piece.id, piece.x, piece.y};
}

} // namespace

TSavedBoard boardToSave(const TBoard& board) {
    TSavedBoard saved;
    saved.gfxUrl = board.choice.path;
    saved.level = 0; // a game is on
    saved.pieceWidth = board.pieceWidth;
    saved.pieceHeight = board.pieceHeight;
    for (const auto& shape : board.shapes) {
        if (!shape) continue;
        for (const auto& line : shape->lines) saved.lines.push_back({line.x1, line.y1, line.x2, line.y2});
    }
    for (const auto& item : board.boardItems) {
        if (const auto& piece = item.piece()) {
            saved.pieces.push_back(savedPiece(*piece));
        } else if (const auto& group = item.group()) {
            TSavedGroup savedGroup{group->x, group->y, {}};
            for (const auto& member : group->members) {
                if (member) savedGroup.members.push_back(savedPiece(*member));
            }
            saved.groups.push_back(std::move(savedGroup));
        }
    }
    return saved;
}
