// Filling the saved-game records from the board and the cut-line generator.
#include "play/BoardSave.h"

namespace {

TSavedPiece savedPiece(const TPuzel& piece) {
    return {piece.id, piece.x, piece.y};
}

} // namespace

TSavedBoard boardToSave(const TPuzzelGame& board, const TKreatorKlockow& generator) {
    TSavedBoard saved;
    for (const auto& shape : generator.shapes) {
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
