// One item lying on the board: a loose piece or a group of snapped pieces, never both and never
// neither. Asking which it is costs a tag test.
#pragma once

#include "cutting/TPuzel.h"
#include "play/TSpasowanePuzle.h"

#include <variant>

class TBoardItem {
  public:
    TBoardItem(TPuzelPtr piece) : item_(std::move(piece)) {}
    TBoardItem(TSpasowanePuzlePtr group) : item_(std::move(group)) {}

    bool isPiece() const { return item_.index() == 0; }
    bool isGroup() const { return item_.index() == 1; }
    // The piece, or null for a group.
    const TPuzelPtr& piece() const { return isPiece() ? std::get<0>(item_) : noPiece; }
    // The group, or null for a piece.
    const TSpasowanePuzlePtr& group() const { return isGroup() ? std::get<1>(item_) : noGroup; }

    bool operator==(const TBoardItem& other) const { return item_ == other.item_; }

  private:
    std::variant<TPuzelPtr, TSpasowanePuzlePtr> item_;
    static inline const TPuzelPtr noPiece;
    static inline const TSpasowanePuzlePtr noGroup;
};
