// Drawing and hit-testing one picture set.
#include "app/TZestaw.h"

#include "platform/Draw.h"

void TZestaw::draw(bool withData) {
    const float w = image ? static_cast<float>(image->width()) : 0;
    const float h = image ? static_cast<float>(image->height()) : 0;
    // The thumbnail is centred on x, y at its scale; with no image its size is zero.
    const float left = static_cast<float>(x) - w * scale / 2, top = static_cast<float>(y) - h * scale / 2;
    platform::setScale(scale, scale);
    platform::setColour(0, 0, 0);
    platform::setAlpha(0.4f);
    // A black shadow at 40%, five pixels down and right.
    platform::drawImage(image, left + 5, top + 5);
    platform::setAlpha(1.0f);
    if (hover || pressed) {
        // The grey tint dims the picture under the mouse or while pressed.
        platform::setColour(200, 200, 200);
    } else {
        platform::setColour(255, 255, 255);
    }
    platform::drawImage(image, left, top);
    // The screen passes false and draws the lines after all thumbnails, so no picture covers them.
    if (hover && withData) drawData();
}

void TZestaw::drawData() {
    platform::setScale(1, 1);
    const float h = image ? static_cast<float>(image->height()) : 0;
    // The thumbnail's bottom edge; the two lines sit 5 and 25 pixels below it.
    const int base = static_cast<int>(h * scale / 2 + static_cast<float>(y));
    drawOutLinedCntr("Size: " + std::to_string(columns) + " x " + std::to_string(rows), x, base + 5);
    drawOutLinedCntr("Pieces: " + std::to_string(columns * rows), x, base + 25);
}

void TZestaw::drawOutLinedCntr(const std::string& text, int cx, int ty) {
    const float x0 = static_cast<float>(cx - platform::textWidth(text) / 2), y0 = static_cast<float>(ty);
    platform::setColour(0, 0, 0);
    // Four black copies at the diagonal offsets make the outline; the white text goes on top.
    platform::drawText(text, x0 - 1, y0 - 1);
    platform::drawText(text, x0 + 1, y0 - 1);
    platform::drawText(text, x0 - 1, y0 + 1);
    platform::drawText(text, x0 + 1, y0 + 1);
    platform::setColour(255, 255, 255);
    platform::drawText(text, x0, y0);
}

bool TZestaw::update(const TPointer& pointer) {
    const float w = image ? static_cast<float>(image->width()) : 0;
    const float h = image ? static_cast<float>(image->height()) : 0;
    const int left = static_cast<int>(static_cast<float>(x) - w * scale / 2);
    const int top = static_cast<int>(static_cast<float>(y) - h * scale / 2);
    const int right = static_cast<int>(w * scale + static_cast<float>(left));
    const int bottom = static_cast<int>(h * scale + static_cast<float>(top));
    // The same box draw uses; the comparisons are strict, so the edge pixels do not count.
    if (left < pointer.x && pointer.x < right && top < pointer.y && pointer.y < bottom) {
        hover = true;
        if (pointer.hit || pointer.down) {
            pressed = true;
            return true;
        }
    } else {
        hover = false;
    }
    // Reached on every path without a press, so pressed clears as soon as the button is let go or
    // the pointer leaves.
    pressed = false;
    return false;
}

TPuzzleChoice TZestaw::choice() const {
    TPuzzleChoice choice;
    choice.path = path;
    // The choice shares this set's pixmap and image; release on the screen clears only the set's
    // own pointers.
    choice.picture = pixmap;
    choice.image = image;
    choice.columns = columns;
    choice.rows = rows;
    choice.style = style;
    return choice;
}
