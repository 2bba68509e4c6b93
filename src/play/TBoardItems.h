// The board's items in drawing order: the first is drawn first (at the bottom), the last on top. The
// list refuses to take a piece that already lies on the board, loose or in a group, and a group that
// is already on it or holds such a piece, so no piece can be in two places.
#pragma once

#include "play/TBoardItem.h"

#include <vector>

class TBoardItems {
  public:
    using const_iterator = std::vector<TBoardItem>::const_iterator;

    const_iterator begin() const { return items_.begin(); }
    const_iterator end() const { return items_.end(); }
    size_t size() const { return items_.size(); }
    bool empty() const { return items_.empty(); }
    const TBoardItem& operator[](size_t i) const { return items_[i]; }
    const TBoardItem& front() const { return items_.front(); }

    // Appends on top; throws std::logic_error when the piece or a member is already on the board.
    void append(const TPuzelPtr& piece);
    void append(const TSpasowanePuzlePtr& group);
    // Takes the item out; the order of the others is kept. Nothing when it is not there.
    void remove(const TPuzel& piece);
    void remove(const TSpasowanePuzle& group);
    void clear() { items_.clear(); }
    // A new board of loose pieces (a new game); throws when a piece comes twice.
    void assignPieces(const std::vector<TPuzelPtr>& pieces);

    bool holdsLoose(const TPuzel& piece) const;
    bool holdsGroup(const TSpasowanePuzle& group) const;
    // The group on the board that has the piece as a member, or null.
    TSpasowanePuzlePtr groupOf(const TPuzel& piece) const;
    bool onBoard(const TPuzel& piece) const { return holdsLoose(piece) || groupOf(piece); }
    // Every loose piece in board order, then the members of each group, group by group.
    std::vector<TPuzelPtr> pieces() const;

  private:
    std::vector<TBoardItem> items_;
};
