// The board as one saved-game record.
#include "play/BoardSave.h"

namespace {

// Only the piece's number and its current position are kept; the restore looks the piece up again
// by that number among the pieces in cut order.
TSavedPiece savedPiece(const TPuzel& piece) {
    return {piece.id, piece.x, piece.y};
}

} // namespace

TSavedBoard boardToSave(const TBoard& board, int elapsedSeconds) {
    TSavedBoard saved;
    saved.elapsedSeconds = elapsedSeconds;
    saved.gfxUrl = board.choice.path;
    // The picture data, its hash and the grid are written only for the player's own picture; any
    // other picture is found again through gfxUrl alone.
    if (board.choice.isOwnPicture()) {
        saved.picture = board.choice.ownPicture;
        saved.pictureHash = board.choice.ownPictureHash;
        saved.columns = board.choice.columns;
        saved.rows = board.choice.rows;
    }
    saved.level = 0; // a game is on
    saved.pieceWidth = board.pieceWidth;
    saved.pieceHeight = board.pieceHeight;
    // The lines of every shape go into one flat list in order, so savedShapes later gives them
    // back as a single shape with the shape boundaries gone.
    for (const auto& shape : board.shapes) {
        if (!shape) continue;
        for (const auto& line : shape->lines) saved.lines.push_back({line.x1, line.y1, line.x2, line.y2});
    }
    // Each board item is written in board order, either as a loose piece or as a group with its
    // position and its non-null members.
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

std::vector<TShapePtr> savedShapes(const TSavedBoard& saved) {
    auto shape = std::make_shared<TShape>();
    shape->lines.reserve(saved.lines.size());
    for (const auto& l : saved.lines) shape->lines.emplace_back(l.x1, l.y1, l.x2, l.y2);
    return {shape};
}

std::string savedPiecesMismatch(const TSavedBoard& saved, size_t pieceCount) {
    // seen counts how often each piece number occurs; count returns an empty string while the
    // record is still sound.
    std::vector<int> seen(pieceCount, 0);
    auto count = [&](const TSavedPiece& p) {
        if (p.id < 0 || static_cast<size_t>(p.id) >= pieceCount) return "it names a piece " + std::to_string(p.id) + " the puzzle does not have";
        if (++seen[static_cast<size_t>(p.id)] > 1) return "its piece " + std::to_string(p.id) + " comes twice";
        return std::string();
    };
    for (const auto& p : saved.pieces) {
        if (auto wrong = count(p); !wrong.empty()) return wrong;
    }
    for (const auto& g : saved.groups) {
        // A group of fewer than two pieces is rejected before its members are counted.
        if (g.members.size() < 2) return std::string("one of its groups holds fewer than two pieces");
        for (const auto& p : g.members) {
            if (auto wrong = count(p); !wrong.empty()) return wrong;
        }
    }
    // Pieces are checked only after every entry has been counted. For example, with pieceCount 3
    // and ids 0 and 2, the result is "its piece 1 is missing".
    for (size_t id = 0; id < pieceCount; ++id) {
        if (!seen[id]) return "its piece " + std::to_string(id) + " is missing";
    }
    return {};
}
