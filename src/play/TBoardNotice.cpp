// The board's line of news.
#include "play/TBoardNotice.h"

#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/Screen.h"
#include "platform/Draw.h"
#include "platform/System.h"

namespace {

// How long a notice stays at full target before it starts to fade, counted from the last show.
constexpr int shownMs = 4000;
constexpr float fadeRate = 0.08f; // about twelve frames in and out
// The plate is the text's width plus 18 on each side and 30 tall, with its bottom edge 14 pixels
// above the screen's bottom.
constexpr int padX = 18, height = 30, bottomGap = 14;

} // namespace

// A repeated show restarts the timer, and alpha is left where it is, so a fading notice climbs
// back from its current level.
void TBoardNotice::show(std::string line) {
    text = std::move(line);
    alphaTarget = 1.0f;
    hideAt = platform::msAfter(platform::millisecs(), shownMs);
}

// Setting alpha as well as the target makes the notice vanish in the same frame, with no fade.
void TBoardNotice::hide() {
    alpha = alphaTarget = 0;
}

void TBoardNotice::update() {
    // Once msBetween from hideAt to now is no longer negative, the target drops to 0 and the
    // fade-out starts.
    if (alphaTarget > 0 && platform::msBetween(hideAt, platform::millisecs()) >= 0) alphaTarget = 0;
    if (alphaTarget > 0) changesAt(hideAt);
    moveToward(alpha, alphaTarget, fadeRate);
}

void TBoardNotice::draw() const {
    if (alpha <= 0 || text.empty()) return;
    platform::setImageFont(font);
    platform::setScale(1, 1);
    const int w = platform::textWidth(text) + 2 * padX;
    // With screenX 800 and text 200 wide, w is 236 and x is 400 - 118 = 282.
    const float x = static_cast<float>(screenX / 2 - w / 2), y = static_cast<float>(screenY - bottomGap - height);
    // A dark teal plate with a light rim, as the game's windows have.
    platform::setColour(150, 215, 210);
    platform::setAlpha(0.9f * alpha);
    // The light rect is one pixel larger on every side and is drawn first, so the dark plate
    // leaves only a one-pixel rim.
    platform::drawRect(x - 1, y - 1, static_cast<float>(w + 2), static_cast<float>(height + 2));
    platform::setColour(18, 62, 66);
    platform::setAlpha(0.92f * alpha);
    platform::drawRect(x, y, static_cast<float>(w), static_cast<float>(height));
    platform::setColour(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawText(text, x + padX, y + static_cast<float>((height - platform::textHeight()) / 2));
    // Alpha goes back to 1 so that later drawing is not faded.
    platform::setAlpha(1.0f);
}
