// Carrying a rubber-band selection.
#include "play/TZaznaczenie.h"

void TZaznaczenie::move(int newX, int newY) {
    // The shift is taken before x and y are overwritten: moving from 100 to 130 adds 30 to each
    // loose piece's x.
    const float shiftX = static_cast<float>(newX - x), shiftY = static_cast<float>(newY - y);
    x = newX;
    y = newY;
    for (const auto& item : members) {
        if (const auto& piece = item.piece()) {
            piece->x += shiftX;
            piece->y += shiftY;
        }
    }
}
