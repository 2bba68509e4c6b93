// The one screen loop.
#include "gui/ScreenLoop.h"

#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"

void runScreenLoop(const TScreenLoop& loop) {
    const ScreenScope screen(loop.name);
    while (loop.running()) {
        beginFrame();
        if (loop.mouse == TMousePoll::beforeUpdate) mouse->fetchState();
        if (loop.update) loop.update();
        if (loop.mouse == TMousePoll::afterUpdate) mouse->fetchState();
        if (loop.draw) loop.draw();
        endFrame();
        if (loop.music == TMusicStep::afterPresent) globalMusicUpdate();
        if (loop.act) loop.act();
        if (loop.music == TMusicStep::afterActing) globalMusicUpdate();
    }
}
