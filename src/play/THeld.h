// What the player carries: nothing, a piece, a group or a rubber-band selection. The carried item
// stays in its place on the board (a selection's members stay in theirs).
#pragma once

#include "cutting/TPuzel.h"
#include "play/TSpasowanePuzle.h"
#include "play/TZaznaczenie.h"

#include <variant>

class THeld {
  public:
    THeld() = default;
    THeld(std::nullptr_t) {}
    THeld(TPuzelPtr piece) { if (piece) item_ = std::move(piece); }
    THeld(TSpasowanePuzlePtr group) { if (group) item_ = std::move(group); }
    THeld(TZaznaczeniePtr selection) { if (selection) item_ = std::move(selection); }

    explicit operator bool() const { return item_.index() != 0; }
    bool isPiece() const { return item_.index() == 1; }
    bool isGroup() const { return item_.index() == 2; }
    bool isSelection() const { return item_.index() == 3; }
    // Each is null unless the carried item is of that kind.
    TPuzelPtr piece() const { return isPiece() ? std::get<1>(item_) : nullptr; }
    TSpasowanePuzlePtr group() const { return isGroup() ? std::get<2>(item_) : nullptr; }
    TZaznaczeniePtr selection() const { return isSelection() ? std::get<3>(item_) : nullptr; }

    bool operator==(const THeld& other) const { return item_ == other.item_; }
    bool operator==(std::nullptr_t) const { return !*this; }

  private:
    std::variant<std::monostate, TPuzelPtr, TSpasowanePuzlePtr, TZaznaczeniePtr> item_;
};
