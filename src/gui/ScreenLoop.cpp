// The one screen loop.
#include "gui/ScreenLoop.h"

#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"

// Runs each frame's steps in a fixed order, and checks `running` before every frame, so a loop
// that starts with `running` false draws nothing.
void runScreenLoop(const TScreenLoop& loop) {
    const ScreenScope screen(loop.name);
    long frame = 0; // the frame before, once there was one
    while (loop.running()) {
        // The first frame starts at once; each later one may first rest, given the frame before,
        // until input or the next change.
        if (frame != 0) restWhileStill(frame);
        frame = beginFrame();
        if (loop.mouse == TMousePoll::beforeUpdate) mouse->fetchState();
        if (loop.update) loop.update();
        // Polled here, after the update, the buttons polled in the update still see the previous
        // frame's mouse.
        if (loop.mouse == TMousePoll::afterUpdate) mouse->fetchState();
        if (loop.draw) loop.draw();
        endFrame();
        if (loop.music == TMusicStep::afterPresent) globalMusicUpdate();
        if (loop.act) loop.act();
        if (loop.music == TMusicStep::afterActing) globalMusicUpdate();
    }
}
