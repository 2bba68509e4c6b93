// Dropping what the player carries: the fit test against the neighbours, the alignment, and making,
// growing and merging groups, with the sounds and sparks they cause told to the listener.
#include "play/TBoard.h"

#include "core/Trace.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Whole-pixel size of a piece's image.
int widthOf(const TPuzel& p) {
    // A piece without an image counts as zero pixels wide and high, so its snap sparks get a
    // zero-sized area.
    return p.image ? p.image->width() : 0;
}
int heightOf(const TPuzel& p) {
    return p.image ? p.image->height() : 0;
}

} // namespace

// The absolute distance between the two pieces is compared with the link's expected offset, so a
// piece at the mirrored distance on the wrong side also fits. For example, with dx 60 and a gap of
// 63, |60−63| = 3 < 5 fits, but a gap of 65 does not. The casts drop the fractional part of the
// gap.
bool TBoard::_fits(const TPuzel& piece, const TSasiad& link, int tolerance) {
    const auto other = link.puzel();
    if (!other) return false;
    const int a = static_cast<int>(std::fabs(piece.x - other->x));
    const int b = static_cast<int>(std::fabs(piece.y - other->y));
    return std::abs(link.dx - a) < tolerance && std::abs(link.dy - b) < tolerance;
}

void TBoard::_align(TPuzel& piece, const TSasiad& link) {
    const auto other = link.puzel();
    if (!other) return;
    // The piece is set exactly at the neighbour's position plus the signed offset, which removes
    // whatever slack the tolerance allowed.
    piece.x = other->x + static_cast<float>(link.dx * link.signX);
    piece.y = other->y + static_cast<float>(link.dy * link.signY);
}

void TBoard::_upuscPuzel() {
    // When a snap produces a group, held becomes that group and the drop runs again. This chains
    // snaps until nothing more fits, and each level runs the completion test and the dropped
    // event.
    if (held.isPiece()) {
        if (spasowany()) {
            if (const auto group = spasuj()) {
                held = group;
                _upuscPuzel();
            }
        } else {
            upusc();
        }
    } else if (const auto group = held.group()) {
        if (const auto target = spasowanePuzle()) {
            if (const auto merged = spasujGrupe(target)) {
                held = merged;
                _upuscPuzel();
            }
        } else {
            upuscGrupe();
        }
    } else if (const auto carried = held.selection()) {
        // A selection is only released: its loose pieces fade back and nothing snaps.
        for (const auto& item : carried->members) {
            if (const auto& piece = item.piece()) piece->targetAlpha = 0;
        }
        held = nullptr;
    }
    sprawdzCzyUlozone();
    pickTime = platform::millisecs();
    dragMode = 0;
    if (events) events->dropped();
}

void TBoard::upusc() {
    const auto piece = held.piece();
    if (!piece) return;
    boardItems.remove(*piece);
    // Moving the piece to the end of the list makes it drawn last, so it lies on top.
    boardItems.append(piece);
    piece->targetAlpha = 0;
    held = nullptr;
}

void TBoard::upuscGrupe() {
    const auto group = held.group();
    held = nullptr;
    if (!group) return;
    for (const auto& m : group->members) m->targetAlpha = 0;
}

int TBoard::spasowany() {
    const auto piece = held.piece();
    if (!piece) return 0;
    for (const auto& link : piece->neighbours) {
        // This uses the same tolerance of 5 as spasuj, so a true answer here means spasuj will
        // snap.
        if (link && _fits(*piece, *link, 5)) return 1;
    }
    return 0;
}

// Only the first fitting neighbour is used. held is cleared and the snapped event is sent even
// when nothing fits, and the result is then null.
TSpasowanePuzlePtr TBoard::spasuj() {
    trace("___SPS1");
    const auto piece = held.piece();
    TSpasowanePuzlePtr result;
    if (piece) {
        for (const auto& link : piece->neighbours) {
            if (!link || !_fits(*piece, *link, 5)) continue;
            const auto other = link->puzel();
            _align(*piece, *link);
            // The link is marked fitted, and so is the reverse link found by TSasiad::getByPuzel
            // when there is one.
            _ustawSasiada(piece, link);
            if (const auto group = _wGrupie(*other)) {
                trace("DOLACZAM!");
                result = _dolacz(piece, group);
            } else {
                trace("TWORZE GRUPE!");
                result = _stworzGrupe(piece, other);
            }
            if (events) {
                events->snapSparks(static_cast<int>(piece->x), static_cast<int>(piece->y), widthOf(*piece),
                                   heightOf(*piece));
            }
            break;
        }
    }
    held = nullptr;
    if (events) events->snapped();
    return result;
}

void TBoard::_ustawSasiada(const TPuzelPtr& piece, const TSasiadPtr& link) {
    link->fitted = 1;
    if (const auto other = link->puzel()) {
        if (const auto back = TSasiad::getByPuzel(piece, other)) back->fitted = 1;
    }
}

TSpasowanePuzlePtr TBoard::_wGrupie(const TPuzel& piece) const {
    return boardItems.groupOf(piece);
}

TSpasowanePuzlePtr TBoard::_stworzGrupe(const TPuzelPtr& a, const TPuzelPtr& b) {
    auto group = std::make_shared<TSpasowanePuzle>();
    // Both pieces stop being loose items and the new group goes to the end of the list, so it is
    // drawn on top.
    boardItems.remove(*a);
    boardItems.remove(*b);
    group->members = {a, b};
    boardItems.append(group);
    a->targetAlpha = 0;
    b->targetAlpha = 0;
    return group;
}

TSpasowanePuzlePtr TBoard::_dolacz(const TPuzelPtr& piece, const TSpasowanePuzlePtr& group) {
    boardItems.remove(*piece);
    // The membership check keeps a piece from being listed twice in the group.
    if (!group->zawiera(*piece)) group->members.push_back(piece);
    for (const auto& m : group->members) m->targetAlpha = 0;
    held = nullptr;
    return group;
}

std::optional<TBoardItem> TBoard::spasowanePuzle() {
    const auto carried = held.group();
    if (!carried) return std::nullopt;
    // Loose pieces are gathered first, then the members of other groups, so the carried group's
    // own members are never taken as targets.
    std::vector<TPuzelPtr> outside;
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece(); piece && !carried->zawiera(*piece)) outside.push_back(piece);
    }
    for (const auto& item : boardItems) {
        if (const auto& group = item.group(); group && group != carried) {
            outside.insert(outside.end(), group->members.begin(), group->members.end());
        }
    }
    for (const auto& member : carried->members) {
        for (const auto& link : member->neighbours) {
            const auto other = link ? link->puzel() : nullptr;
            if (!other || !listaZawiera(outside, *other)) continue;
            if (_fits(*member, *link, 5)) {
                // For a fitting neighbour in a group the whole group is returned; otherwise the
                // neighbour itself is returned as a loose piece. The first fit in member and link
                // order wins.
                if (auto group = _wGrupie(*other)) return TBoardItem(std::move(group));
                return TBoardItem(other);
            }
        }
    }
    return std::nullopt;
}

int TBoard::listaZawiera(const std::vector<TPuzelPtr>& list, const TPuzel& piece) {
    return std::any_of(list.begin(), list.end(), [&](const TPuzelPtr& p) { return p.get() == &piece; }) ? 1
                                                                                                         : 0;
}

TSpasowanePuzlePtr TBoard::spasujGrupe(const std::optional<TBoardItem>& target) {
    TSpasowanePuzlePtr result;
    if (target && target->isPiece()) {
        // The loose piece moves to the group and snaps to its first fitting neighbour; the group stays.
        held = target->piece();
        result = spasuj();
    } else if (target && target->isGroup()) {
        const auto kept = target->group();
        const auto moving = held.group();
        trace("SPASOWUJE!");
        if (moving) {
            for (const auto& m : moving->members) {
                if (events) {
                    events->snapSparks(static_cast<int>(m->x), static_cast<int>(m->y), widthOf(*m), heightOf(*m));
                }
            }
            // Both groups leave the list and the kept one returns at the end, drawn on top; the
            // moving group is emptied into it.
            boardItems.remove(*kept);
            boardItems.remove(*moving);
            grupaPolaczona(kept, moving);
            boardItems.append(kept);
        }
        trace("SPASOWALEM");
        result = kept;
    }
    held = nullptr;
    if (events) events->snapped();
    return result;
}

TSpasowanePuzlePtr TBoard::grupaPolaczona(const TSpasowanePuzlePtr& kept,
                                               const TSpasowanePuzlePtr& moving) {
    // Within each pass, a member with a neighbour in kept within the wider tolerance of 20 is
    // aligned and moved over. Members placed earlier in this merge then serve as anchors for the
    // ones still left.
    if (kept == moving) return kept;
    trace("---------LACZENIE GRUPY------------");
    bool placedAny = false;
    float shiftX = 0, shiftY = 0; // how far the first member placed was moved
    while (!moving->members.empty()) {
        bool placedInPass = false;
        // The pass walks over a copy because members are erased from moving->members during the
        // loop.
        const std::vector<TPuzelPtr> pass = moving->members;
        for (const auto& member : pass) {
            for (const auto& link : member->neighbours) {
                const auto other = link ? link->puzel() : nullptr;
                if (!other || !kept->zawiera(*other) || !_fits(*member, *link, 20)) continue;
                const float oldX = member->x, oldY = member->y;
                _align(*member, *link);
                if (!placedAny) {
                    shiftX = member->x - oldX;
                    shiftY = member->y - oldY;
                    placedAny = true;
                }
                kept->members.push_back(member);
                std::erase(moving->members, member);
                placedInPass = true;
                break;
            }
        }
        if (!placedInPass) {
            // No anchor within reach (the group was dropped at the mirrored distance on the wrong side):
            // the rest of the rigid group follows the first member placed, so it stays whole.
            for (const auto& member : moving->members) {
                // Everything left moves by the shift of the first member placed. For example, if
                // that member moved by (+4, −2), every remaining member moves by (+4, −2). If none
                // was placed, the shift is zero and the members join where they lie.
                member->x += shiftX;
                member->y += shiftY;
                kept->members.push_back(member);
            }
            moving->members.clear();
        }
        trace("LICZBA : " + std::to_string(moving->members.size()));
    }
    // Every member of the merged group fades back to its resting alpha.
    for (const auto& m : kept->members) m->targetAlpha = 0;
    trace("SPASOWANIE NASTAPILO!");
    return kept;
}
