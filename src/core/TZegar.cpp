// Loading, ticking and drawing the animated clock.
#include "core/TZegar.h"

#include "core/Messages.h"
#include "core/NextChange.h"
#include "platform/Draw.h"
#include "platform/System.h"

#include <string>

std::array<platform::ImagePtr, 10> TZegar::img;
std::shared_ptr<TZegar> zegar;

namespace {

constexpr int tickMs = 600; // one frame of the animation

} // namespace

void TZegar::setup() {
    // Files puzel3_0000 to puzel3_0009; a frame that cannot be loaded is reported and its slot
    // stays null.
    for (size_t i = 0; i < img.size(); ++i) {
        const std::string path = "gfx/zegar/puzel3_000" + std::to_string(i) + ".png";
        img[i] = platform::Image::load(path);
        if (img[i]) {
            img[i]->midHandle();
        } else {
            tellCannotLoadImage(path);
        }
    }
}

void TZegar::draw() const {
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    if (frame >= 0 && frame < static_cast<int>(img.size())) {
        platform::drawImage(img[frame], static_cast<float>(x), static_cast<float>(y));
    }
}

void TZegar::start() {
    nextTick = platform::msAfter(platform::millisecs(), tickMs);
    frame = 0;
}

void TZegar::update() {
    const int now = platform::millisecs();
    if (platform::msBetween(nextTick, now) > 0) {
        // The next tick counts from now, not from the missed one, so after a long pause the frame
        // moves on once; after frame 9 comes 0.
        if (++frame >= static_cast<int>(img.size())) frame = 0;
        nextTick = platform::msAfter(now, tickMs);
    }
    // msBetween must be above 0 to tick, so the loop is told to wake 1 ms after nextTick: a tick
    // due at 1000 fires at 1001.
    changesAt(platform::msAfter(nextTick, 1));
}

void TZegar::restart() {
    nextTick = platform::msAfter(platform::millisecs(), tickMs);
}

std::shared_ptr<TZegar> stworzZegar(int x, int y) {
    auto clock = std::make_shared<TZegar>();
    clock->x = x;
    clock->y = y;
    // Due at once: the first update a millisecond later advances the frame, unless start()
    // schedules it first.
    clock->nextTick = platform::millisecs();
    return clock;
}
