// Drawing, moving and picking a group of snapped pieces.
#include "play/TSpasowanePuzle.h"

#include "platform/Draw.h"
#include "play/TPuzzelGame.h"

int TSpasowanePuzle::wObszarze(int rx, int ry, int rw, int rh) const {
    for (const auto& m : members) {
        if (m->wObszarze(rx, ry, rw, rh)) return 1;
    }
    return 0;
}

int TSpasowanePuzle::draw(float scale, int first) {
    platform::setAlpha(1.0f);
    for (const auto& m : members) {
        m->draw(scale, 0, 0);
        m->drawOrder = first++;
    }
    return first;
}

void TSpasowanePuzle::drawShadows(float scale) {
    for (const auto& m : members) m->drawShadow(scale, 0, 0);
}

void TSpasowanePuzle::move(int newX, int newY) {
    const int ox = static_cast<int>(x), oy = static_cast<int>(y);
    x = static_cast<float>(newX);
    y = static_cast<float>(newY);
    const float shiftX = static_cast<float>(newX - ox), shiftY = static_cast<float>(newY - oy);
    for (const auto& m : members) {
        m->x += shiftX;
        m->y += shiftY;
    }
}

void TSpasowanePuzle::update(float scale) {
    hovered = 0;
    pressed = 0;
    for (const auto& m : members) {
        m->update(scale, 0, 0);
        if (m->hover == 1) hovered = 1;
        if (m->picked == 1) pressed = 1;
    }
    if (pressed) {
        if (puzzelGame) puzzelGame->held = THeld(shared_from_this());
        for (const auto& m : members) m->targetAlpha = 1.0f;
    }
    if (hovered) {
        for (const auto& m : members) m->hover = 1;
    }
}

int TSpasowanePuzle::zawiera(const TPuzel& piece) const {
    for (const auto& m : members) {
        if (m.get() == &piece) return 1;
    }
    return 0;
}
