// Moving a group of snapped pieces and the tests on its members.
#include "play/TSpasowanePuzle.h"

// Returns 1 at the first member whose own test passes, so a group with no members always gives 0.
int TSpasowanePuzle::wObszarze(int rx, int ry, int rw, int rh) const {
    for (const auto& m : members) {
        if (m->wObszarze(rx, ry, rw, rh)) return 1;
    }
    return 0;
}

void TSpasowanePuzle::move(int newX, int newY) {
    // The old position is cut to whole pixels before the shift is taken: x 10.7 moved to 15 shifts
    // every member by 5, and x becomes 15.
    const int ox = static_cast<int>(x), oy = static_cast<int>(y);
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
    const float shiftX = static_cast<float>(newX - ox), shiftY = static_cast<float>(newY - oy);
    for (const auto& m : members) {
        m->x += shiftX;
        m->y += shiftY;
    }
}

// Matches by address only, so a separate piece with the same fields is not found.
int TSpasowanePuzle::zawiera(const TPuzel& piece) const {
    for (const auto& m : members) {
        if (m.get() == &piece) return 1;
    }
    return 0;
}
