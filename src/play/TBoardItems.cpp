// The board's item list and the rule that keeps each piece in one place.
#include "play/TBoardItems.h"

#include <algorithm>
#include <stdexcept>

// A null piece, or one already on the board (loose, or as a member of a group through groupOf),
// throws before anything is added. The check scans the whole list, so each append costs time in
// proportion to the board's size.
void TBoardItems::append(const TPuzelPtr& piece) {
    if (!piece) throw std::logic_error("No piece to lay on the board.");
    if (onBoard(*piece)) {
        throw std::logic_error("Piece " + std::to_string(piece->id) + " already lies on the board.");
    }
    items_.emplace_back(piece);
}

void TBoardItems::append(const TSpasowanePuzlePtr& group) {
    if (!group) throw std::logic_error("No group to lay on the board.");
    if (holdsGroup(*group)) throw std::logic_error("The group already lies on the board.");
    const auto& members = group->members;
    // Every member is checked before the group goes in, so a throw leaves the list as it was. The
    // search over [begin, m) finds repeats: for members {A, B, A}, the third finds A at the front
    // and throws.
    for (auto m = members.begin(); m != members.end(); ++m) {
        // Null, already on the board, or twice in the group.
        if (!*m || onBoard(**m) || std::find(members.begin(), m, *m) != m) {
            throw std::logic_error("A piece of the group already lies on the board.");
        }
    }
    items_.emplace_back(group);
}

void TBoardItems::remove(const TPuzel& piece) {
    // Only loose pieces can match, since piece() is null for a group. A piece inside a group is
    // not taken out here.
    std::erase_if(items_, [&](const TBoardItem& item) { return item.piece().get() == &piece; });
}

void TBoardItems::remove(const TSpasowanePuzle& group) {
    std::erase_if(items_, [&](const TBoardItem& item) { return item.group().get() == &group; });
}

// The list is cleared first. If a later piece comes twice, the throw leaves the pieces appended
// before it on the board.
void TBoardItems::assignPieces(const std::vector<TPuzelPtr>& pieces) {
    items_.clear();
    items_.reserve(pieces.size());
    for (const auto& p : pieces) append(p);
}

bool TBoardItems::holdsLoose(const TPuzel& piece) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const TBoardItem& item) { return item.piece().get() == &piece; });
}

bool TBoardItems::holdsGroup(const TSpasowanePuzle& group) const {
    return std::any_of(items_.begin(), items_.end(),
                       [&](const TBoardItem& item) { return item.group().get() == &group; });
}

TSpasowanePuzlePtr TBoardItems::groupOf(const TPuzel& piece) const {
    for (const auto& item : items_) {
        if (const auto& g = item.group(); g && g->zawiera(piece)) return g;
    }
    return nullptr;
}

// Two passes put loose pieces ahead of group members whatever the drawing order: items [A, G{B,
// C}, D] give A, D, B, C.
std::vector<TPuzelPtr> TBoardItems::pieces() const {
    std::vector<TPuzelPtr> result;
    for (const auto& item : items_) {
        if (item.isPiece()) result.push_back(item.piece());
    }
    for (const auto& item : items_) {
        if (const auto& g = item.group()) result.insert(result.end(), g->members.begin(), g->members.end());
    }
    return result;
}
