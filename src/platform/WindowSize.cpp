// Fitting a stored window size to the display.
#include "platform/WindowSize.h"

#include <algorithm>

namespace platform {

namespace {

int fitSide(int wanted, int canvas, int usable) {
    if (wanted <= 0) wanted = canvas;
    const int smallest = canvas / 2;
    const int largest = usable > 0 ? std::max(usable, smallest) : wanted;
    return std::clamp(wanted, smallest, std::max(largest, smallest));
}

} // namespace

WindowSize fitWindowSize(WindowSize wanted, int canvasWidth, int canvasHeight, int usableWidth,
                         int usableHeight) {
    // A size given on one side only is no size.
    if (wanted.width <= 0 || wanted.height <= 0) wanted.width = wanted.height = 0;
    return {fitSide(wanted.width, canvasWidth, usableWidth),
            fitSide(wanted.height, canvasHeight, usableHeight), wanted.maximised};
}

} // namespace platform
