// The board's model: a new puzzle laid out, the pick pass, carrying, and the rubber band's release.
#include "play/TBoard.h"

#include "core/NextChange.h"
#include "core/Screen.h"
#include "core/Trace.h"
#include "platform/Random.h"
#include "platform/System.h"

#include <algorithm>
#include <string>

namespace {

constexpr int dragAfterMs = 500; // a button held longer than this carries until it is released
constexpr int toolbarBottom = 40;  // the board's toolbar covers the screen above this

} // namespace

void TBoard::startNewGame(const TPuzzleChoice& newChoice, TCutPuzzle cut) {
    // Nothing of the previous game may outlive it: what was carried or selected goes first.
    clear();
    choice = newChoice;
    shapes = std::move(cut.shapes);
    pieceWidth = cut.pieceWidth;
    pieceHeight = cut.pieceHeight;
    state = TBoardState::playing;
    // The board becomes the only owner of the pieces.
    boardItems.assignPieces(cut.pieces);
    allPieces = std::move(cut.piecesInOrder);
    rozlokujPuzzle();
    scale = cut.scale;
}

void TBoard::restore(const TPuzzleChoice& newChoice, TCutPuzzle cut, const TSavedBoard& saved) {
    clear();
    choice = newChoice;
    shapes = std::move(cut.shapes);
    pieceWidth = cut.pieceWidth;
    pieceHeight = cut.pieceHeight;
    scale = cut.scale;
    allPieces = std::move(cut.piecesInOrder);
    state = TBoardState::playing;
    auto placed = [&](const TSavedPiece& p) {
        const TPuzelPtr& piece = allPieces.at(static_cast<size_t>(p.id));
        piece->x = p.x;
        piece->y = p.y;
        return piece;
    };
    for (const auto& p : saved.pieces) boardItems.append(placed(p));
    for (const auto& g : saved.groups) {
        auto group = std::make_shared<TSpasowanePuzle>();
        group->x = g.x;
        group->y = g.y;
        for (const auto& m : g.members) group->members.push_back(placed(m));
        boardItems.append(group);
    }
}

void TBoard::clear() {
    held = nullptr;
    selection = nullptr;
    boardItems.clear();
    allPieces.clear();
    shapes.clear();
    choice = {};
    bandX = bandY = -1;
    state = TBoardState::empty;
}

void TBoard::rozlokujPuzzle() {
    for (const auto& item : boardItems) {
        const auto& piece = item.piece();
        if (!piece) continue;
        if (choice.isOwnPicture()) {
            // A puzzle of the player's own picture can have hundreds of pieces: each lies wholly on the
            // board, below the toolbar, where it can be seen and picked up.
            piece->x = static_cast<float>(platform::Rand(0, std::max(0, screenX - piece->width())));
            piece->y = static_cast<float>(platform::Rand(toolbarBottom, std::max(toolbarBottom, screenY - piece->height())));
        } else {
            piece->x = static_cast<float>(platform::Rand(50, 750));
            piece->y = static_cast<float>(platform::Rand(50, 550));
        }
    }
}

void TBoard::updateGame(const TPointer& pointer) {
    if (!held) {
        _pickPass(pointer);
        return;
    }
    if (const auto piece = held.piece()) {
        piece->x = static_cast<float>(pointer.x - piece->width() / 2);
        piece->y = static_cast<float>(pointer.y - piece->height() / 2);
    } else if (const auto group = held.group()) {
        group->move(static_cast<int>(static_cast<float>(pointer.x) - group->grabX),
                    static_cast<int>(static_cast<float>(pointer.y) - group->grabY));
        for (const auto& m : group->members) m->alphaUpdate();
    } else if (const auto carried = held.selection()) {
        carried->move(pointer.x - 2 * carried->halfWidth, pointer.y - 2 * carried->halfHeight);
    }
    if (held.isPiece() || held.isGroup()) {
        if (pointer.down && platform::msBetween(pickTime, platform::millisecs()) > dragAfterMs) dragMode = 1;
        // Held still, the press becomes a carry of its own accord: the release then drops it.
        if (pointer.down && !dragMode) changesAt(platform::msAfter(pickTime, dragAfterMs + 1));
        if (!pointer.down && dragMode) _upuscPuzel();
    }
    // A release that just dropped in drag mode leaves nothing to drop on a hit in the same frame.
    if (held && pointer.hit && !dragMode) _upuscPuzel();
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) piece->alphaUpdate();
    }
}

void TBoard::_pickPass(const TPointer& pointer) {
    const float mx = static_cast<float>(pointer.x), my = static_cast<float>(pointer.y);
    // The topmost piece under the pointer, by the order the pieces were last drawn in: it alone hovers
    // (a piece hovers when nothing drawn above it lies under the pointer).
    bool anyUnder = false;
    int top = 0;
    auto consider = [&](const TPuzel& q) {
        if (!q.covers(mx, my)) return;
        top = anyUnder ? std::max(top, q.drawOrder) : q.drawOrder;
        anyUnder = true;
    };
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) {
            consider(*piece);
        } else {
            for (const auto& m : item.group()->members) consider(*m);
        }
    }
    auto updatePiece = [&](TPuzel& p) {
        p.hover = anyUnder && p.drawOrder >= top && p.covers(mx, my) ? 1 : 0;
        p.picked = p.hover && pointer.hit ? 1 : 0;
        if (p.picked) {
            p.targetAlpha = 1.0f;
            TPuzel::oczysc(allPieces); // picking up any piece clears the hint
        }
        p.alphaUpdate();
        return p.picked != 0;
    };
    // The list does not change during the pass; in practice one item is picked.
    for (size_t i = 0; i < boardItems.size(); ++i) {
        const TBoardItem item = boardItems[i];
        if (const auto& piece = item.piece()) {
            if (updatePiece(*piece)) setPuzzel(piece);
            continue;
        }
        const auto& group = item.group();
        group->hovered = 0;
        group->pressed = 0;
        for (const auto& m : group->members) {
            if (updatePiece(*m)) group->pressed = 1;
            if (m->hover) group->hovered = 1;
        }
        if (group->hovered) {
            for (const auto& m : group->members) m->hover = 1;
        }
        if (group->pressed) {
            for (const auto& m : group->members) m->targetAlpha = 1.0f;
            setPuzzel(group);
            // Held where it was grabbed, so that it does not jump.
            group->grabX = mx - group->x;
            group->grabY = my - group->y;
        }
    }
}

void TBoard::setPuzzel(THeld item) {
    held = std::move(item);
    pickTime = platform::millisecs();
    dragMode = 0;
}

void TBoard::checkMouse(const TPointer& pointer) {
    if (pointer.down) {
        if (!held) _zaznaczanie(pointer);
        return;
    }
    if (bandX != -1) {
        held = selection;
        if (selection) {
            trace("ZAZNACZONE : " + std::to_string(selection->members.size()));
            for (const auto& item : selection->members) {
                if (const auto& piece = item.piece()) piece->targetAlpha = 1.0f;
            }
        }
        bandX = bandY = -1;
    }
}

int TBoard::moznaOver(const TPuzel& piece, const TPointer& pointer) const {
    const float mx = static_cast<float>(pointer.x), my = static_cast<float>(pointer.y);
    auto above = [&](const TPuzel& q) { return q.drawOrder > piece.drawOrder && q.covers(mx, my); };
    for (const auto& item : boardItems) {
        if (const auto& p = item.piece()) {
            if (above(*p)) return 0;
        } else {
            for (const auto& m : item.group()->members) {
                if (above(*m)) return 0;
            }
        }
    }
    return 1;
}
