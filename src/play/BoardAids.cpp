// The planning of the player's aids: the rubber band, the hint, clean up along the edges and sort up
// (every piece flies home).
#include "play/TBoard.h"

#include "core/Screen.h"
#include "core/Trace.h"
#include "platform/Random.h"

#include <algorithm>
#include <cstdlib>

void TBoard::_zaznaczanie(const TPointer& pointer) {
    if (bandX == -1) {
        bandX = pointer.x;
        bandY = pointer.y;
        bandWidth = 0;
        bandHeight = 0;
        // A band released before it was ever measured must not hand back an earlier band's selection.
        selection = nullptr;
        return;
    }
    bandWidth = pointer.x - bandX;
    bandHeight = pointer.y - bandY;
    auto band = std::make_shared<TZaznaczenie>();
    int minX = screenX, minY = screenY, maxX = 0, maxY = 0;
    for (const auto& item : boardItems) {
        int vx = 0, vy = 0;
        if (const auto& piece = item.piece()) {
            if (piece->wObszarze(bandX, bandY, bandWidth, bandHeight)) {
                band->members.push_back(item);
                vx = static_cast<int>(piece->x);
                vy = static_cast<int>(piece->y);
            }
        } else if (const auto& group = item.group(); group->wObszarze(bandX, bandY, bandWidth, bandHeight)) {
            band->members.push_back(item);
            vx = static_cast<int>(group->x);
            vy = static_cast<int>(group->y);
        }
        minX = std::min(minX, vx);
        maxX = std::max(maxX, vx);
        minY = std::min(minY, vy);
        maxY = std::max(maxY, vy);
    }
    band->halfWidth = std::abs(maxX - minX) / 2;
    band->halfHeight = std::abs(maxY - minY) / 2;
    selection = band->members.empty() ? nullptr : band;
}

void TBoard::_giveHint() {
    // A pair of neighbours that are not joined yet: two loose pieces, or pieces of different groups.
    auto unjoined = [&](const TPuzel& a, const TPuzel& b) {
        const auto ga = _wGrupie(a), gb = _wGrupie(b);
        return ga != gb || !ga;
    };
    TPuzelPtr first, second;
    for (const auto& a : allPieces) {
        for (const auto& link : a->neighbours) {
            const auto b = link ? link->puzel() : nullptr;
            if (b && unjoined(*a, *b)) {
                first = a;
                second = b;
                break;
            }
        }
        if (first) break;
    }
    // With every piece in one group there is nothing to hint.
    if (!first) return;
    // Random draws give a different pair each time; after a bounded number of misses the pair found
    // above is taken, so a board with few unjoined pairs never keeps the player waiting.
    constexpr int maxDraws = 200;
    for (int attempt = 0; attempt < maxDraws; ++attempt) {
        const auto& a = allPieces[static_cast<size_t>(platform::Rand(1, static_cast<int>(allPieces.size())) - 1)];
        const auto g1 = _wGrupie(*a);
        if (a->neighbours.empty()) continue;
        const auto& link =
            a->neighbours[static_cast<size_t>(platform::Rand(1, static_cast<int>(a->neighbours.size())) - 1)];
        const auto b = link ? link->puzel() : nullptr;
        if (!b) continue;
        const auto g2 = _wGrupie(*b);
        trace("----- WYLOSOWANO : " + std::to_string(a->id) + " i " + std::to_string(b->id));
        trace(g1 ? "GRUPA 1 NOT NULL" : "GRUPA 1 = NULL");
        trace(g2 ? "GRUPA 2 NOT NULL" : "GRUPA 2 = NULL");
        if (g1 == g2) trace("GRUPA 1 = GRUPA 2");
        if (g1 != g2 || !g1 || !g2) {
            first = a;
            second = b;
            break;
        }
    }
    TPuzel::oczysc(allPieces);
    second->hint = 1;
    first->hint = 1;
}

void TBoard::poukladajPuzzle() {
    int w = 800, h = 600;
    bool anyLoose = false;
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece(); piece && piece->image) {
            w = std::min(w, piece->image->width());
            h = std::min(h, piece->image->height());
            anyLoose = true;
        }
    }
    if (!anyLoose) return;
    int side = 1;
    int x = 0, y = 31, sx = w, sy = 0;
    for (const auto& item : boardItems) {
        const auto& piece = item.piece();
        if (!piece) continue;
        piece->x = static_cast<float>(x);
        piece->y = static_cast<float>(y);
        x += sx;
        y += sy;
        if (!przerzucic(side, x, y, w, h)) continue;
        ++side;
        trace("ZMIANA! k = " + std::to_string(side));
        if (side > 24) continue; // past the last ring the current direction goes on
        switch (side % 4) {
        case 1: // along the top, rightward
            x = platform::Rand(1, 5);
            y = side + 31;
            sx = w;
            sy = 0;
            break;
        case 2: // down the right edge
            x = 800 - (w + side);
            y = platform::Rand(1, 5) + 31 + h;
            sx = 0;
            sy = h;
            break;
        case 3: // along the bottom, leftward
            x = 800 - w;
            y = 600 - (h + side);
            sx = -w;
            sy = 0;
            break;
        default: // up the left edge
            x = platform::Rand(1, 5);
            y = 600 - h;
            sx = 0;
            sy = -h;
            break;
        }
    }
}

int TBoard::przerzucic(int side, int x, int y, int w, int h) {
    if (side < 1 || side > 24) return 0;
    switch (side % 4) {
    case 1:
        return x > 800 - w / 2 ? 1 : 0;
    case 2:
        return y > 600 - h / 2 ? 1 : 0;
    case 3:
        return x < w / 2 ? 1 : 0;
    default:
        return y < h / 2 + 31 ? 1 : 0;
    }
}

void TBoard::sortUp() {
    state = TBoardState::sortingUp;
    held = nullptr;
    selection = nullptr;
    const std::vector<TPuzelPtr> pieces = boardItems.pieces();
    boardItems.assignPieces(pieces);
    const float shiftX = static_cast<float>(screenX / 2) - static_cast<float>(pictureWidth()) * scale / 2;
    const float shiftY = static_cast<float>(screenY / 2) - static_cast<float>(pictureHeight()) * scale / 2;
    for (const auto& piece : pieces) {
        piece->curveT = 0;
        piece->controlX = static_cast<float>(platform::Rand(0, 800));
        piece->controlY = static_cast<float>(platform::Rand(0, 600));
        piece->homeX += shiftX;
        piece->homeY += shiftY;
    }
}

void TBoard::updateFlight() {
    size_t home = 0;
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) {
            if (piece->updateCurve() && events) events->flightSpark(*piece);
            if (piece->curveT == 1.0f) ++home;
        }
    }
    if (home != boardItems.size()) return;
    state = TBoardState::finished;
    _centrePicture();
    if (events) events->completed(true);
}
