// For tests and benchmarks of the present: how frames were shown, what the window shows, and the frame
// drawn the plain way (all of it, into a texture of its own) to check the faster ways against.
#pragma once

#include "platform/Pixmap.h"

namespace platform::headless {

// Presents so far that drew the whole frame, only a changed rectangle of it, or nothing (the frame was
// identical to the one on screen).
struct FrameCounts {
    long whole = 0;
    long partial = 0;
    long skipped = 0;
    long drawCalls = 0; // recorded drawing calls issued to the renderer
};
FrameCounts frameCounts();

// The picture the window shows now: the last frame presented, without this frame's drawing. Null
// when this frame's drawing was already read back (grabPixmap, saveFrame) or nothing is open.
PixmapPtr shownFrame();
// The whole window as the player sees it now, bars and all, in the window's pixels; null as for
// shownFrame.
PixmapPtr windowPicture();
// This frame's drawing so far, drawn whole on black into a separate 800 x 600 texture, the way every
// frame was drawn before frames were compared. Leaves the window and the frame untouched.
PixmapPtr plainFrame();

} // namespace platform::headless
