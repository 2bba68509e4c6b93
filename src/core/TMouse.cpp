// The mouse and the game's cursor.
#include "core/TMouse.h"

#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

#include <cstdio>

std::shared_ptr<TPuzzelMouse> mouse;

void TMouse::loadCursor(const std::string& path, int handleX, int handleY) {
    cursorImage = platform::Image::load(path);
    // A failed load leaves cursorImage null, and cursorMissing records it.
    cursorMissing = !cursorImage;
    if (cursorMissing) {
        // Without its own pointer the game would have none at all: the system's shows instead.
        std::fprintf(stderr, "The cursor image %s cannot be loaded: the system's pointer is shown instead.\n",
                     path.c_str());
        platform::showSystemCursor(true);
        return;
    }
    cursorImage->setHandle(static_cast<float>(handleX), static_cast<float>(handleY));
}

void TMouse::Draw() {
    // Resets every drawing state the frame may have left changed, so the cursor is never tinted,
    // turned, scaled or faded by what was drawn before it.
    platform::setBlend(platform::blendAlpha);
    platform::setColour(255, 255, 255);
    platform::setRotation(0);
    platform::setScale(1, 1);
    platform::setAlpha(1.0f);
    platform::drawImage(cursorImage, static_cast<float>(x), static_cast<float>(y));
}

void TMouse::fetchState() {
    // Pumps first so the position and hits include the latest system events; several presses since
    // the last call still make one leftHit.
    platform::pumpEvents();
    x = platform::mouseX();
    y = platform::mouseY();
    leftDown = platform::leftDown();
    leftHit = platform::leftHits() > 0;
}

void TMouse::Clear() {
    x = 0;
    y = 0;
    leftHit = false;
    leftDown = false;
}
