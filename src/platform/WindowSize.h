// The size of the game's window when it is neither full screen nor maximised, and fitting a stored
// size to the display it opens on.
#pragma once

namespace platform {

struct WindowSize {
    int width = 0; // 0 x 0: the canvas's own size
    int height = 0;
    bool maximised = false;

    bool operator==(const WindowSize&) const = default;
};

// `wanted` made sensible for a display whose usable area (without panels) is usableWidth x
// usableHeight: an unknown size (0 or less) becomes the canvas's size, and no side is smaller than
// half the canvas's nor larger than the usable area (unless that is smaller than half the canvas).
// A usable area of 0 x 0 (unknown) limits nothing.
WindowSize fitWindowSize(WindowSize wanted, int canvasWidth, int canvasHeight, int usableWidth,
                         int usableHeight);

} // namespace platform
