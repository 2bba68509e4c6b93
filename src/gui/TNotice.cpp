// The line of news.
#include "gui/TNotice.h"

#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/Screen.h"
#include "platform/Draw.h"
#include "platform/System.h"

#include <algorithm>

namespace {

// Milliseconds a line stays at full strength before its fade-out begins.
constexpr int shownMs = 5000;
constexpr float fadeRate = 0.08f; // about twelve frames in and out
constexpr int padX = 18, padY = 7, bottomGap = 14;
// The widest a text line may be, in pixels of the current font; the padding goes around it.
constexpr int maxTextWidth = 700;

} // namespace

void TNotice::show(std::string line) {
    text = std::move(line);
    alphaTarget = 1.0f;
    // The fade-out time counts from now, so a new line restarts the full few seconds.
    hideAt = platform::msAfter(platform::millisecs(), shownMs);
}

void TNotice::hide() {
    // Both at 0: the plate vanishes at once, with no fade.
    alpha = alphaTarget = 0;
}

void TNotice::update() {
    // Once hideAt is reached (msBetween no longer negative), the target drops to 0 and the
    // following updates fade it out.
    if (alphaTarget > 0 && platform::msBetween(hideAt, platform::millisecs()) >= 0) alphaTarget = 0;
    // While it waits, the frame loop learns when the next change is due, so a resting screen wakes
    // at hideAt.
    if (alphaTarget > 0) changesAt(hideAt);
    moveToward(alpha, alphaTarget, fadeRate);
}

std::vector<std::string> TNotice::lines() const {
    // Broken between words so that no line is wider than the plate may be.
    std::vector<std::string> out;
    std::string line, word;
    auto flush = [&] {
        if (word.empty()) return;
        const std::string longer = line.empty() ? word : line + " " + word;
        // A word that would push a non-empty line past maxTextWidth starts the next line; a single
        // word wider than that still gets a line of its own, unbroken.
        if (!line.empty() && platform::textWidth(longer) > maxTextWidth) {
            out.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        word.clear();
    };
    for (const char c : text) {
        // Only spaces split words; runs of spaces add no empty words, as flush skips them.
        if (c == ' ') {
            flush();
        } else {
            word += c;
        }
    }
    flush();
    if (!line.empty()) out.push_back(line);
    return out;
}

void TNotice::draw() const {
    if (alpha <= 0 || text.empty()) return;
    platform::setImageFont(font);
    platform::setScale(1, 1);
    const std::vector<std::string> rows = lines();
    int widest = 0;
    for (const auto& row : rows) widest = std::max(widest, platform::textWidth(row));
    const int lineHeight = platform::textHeight() + 2;
    const int height = lineHeight * static_cast<int>(rows.size()) + 2 * padY;
    const int w = widest + 2 * padX;
    // With bottom 0 the plate ends 14 pixels above the screen's foot.
    const int foot = bottom > 0 ? bottom : screenY - bottomGap;
    // For example, with screenX 800 and w 300, the plate's left edge is at 250.
    const float x = static_cast<float>(screenX / 2 - w / 2), y = static_cast<float>(foot - height);
    // A dark teal plate with a light rim, as the game's windows have.
    platform::setColour(150, 215, 210);
    platform::setAlpha(0.9f * alpha);
    platform::drawRect(x - 1, y - 1, static_cast<float>(w + 2), static_cast<float>(height + 2));
    platform::setColour(18, 62, 66);
    platform::setAlpha(0.92f * alpha);
    platform::drawRect(x, y, static_cast<float>(w), static_cast<float>(height));
    platform::setColour(255, 255, 255);
    platform::setAlpha(alpha);
    for (size_t i = 0; i < rows.size(); ++i) {
        const float left = static_cast<float>(screenX / 2 - platform::textWidth(rows[i]) / 2);
        platform::drawText(rows[i], left, y + static_cast<float>(padY + lineHeight * static_cast<int>(i) + 1));
    }
    platform::setAlpha(1.0f);
}
