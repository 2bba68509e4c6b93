// The scripted frame hook and its watchdog.
#include "FrameScript.h"

#include "core/FrameLoop.h"
#include "platform/Headless.h"

#include <stdexcept>

namespace testing_support {

FrameScript::FrameScript(long frameBudget) : budget_(frameBudget) {
    // The script acts from construction on; the frame number the hook passes is ignored.
    platform::headless::setFrameHook([this](long) { onFrame(); });
}

FrameScript::~FrameScript() {
    // The hook is removed and queued input is cleared, so nothing scripted reaches the next loop.
    platform::headless::setFrameHook(nullptr);
    platform::headless::clearQueue();
}

FrameScript& FrameScript::when(const std::string& what, Condition ready, Action act) {
    steps_.push_back({what, std::move(ready), std::move(act)});
    return *this;
}

FrameScript& FrameScript::then(const std::string& what, Action act) {
    // An empty condition counts as ready in onFrame, so the step runs in the next frame.
    return when(what, nullptr, std::move(act));
}

FrameScript& FrameScript::click(int x, int y) {
    press(x, y);
    return then("release the button", [] { platform::headless::queueMouseUp(); });
}

FrameScript& FrameScript::press(int x, int y) {
    return then("press at " + std::to_string(x) + ", " + std::to_string(y), [x, y] {
        platform::headless::queueMouseMove(x, y);
        platform::headless::queueMouseDown();
    });
}

FrameScript& FrameScript::key(platform::Key key) {
    return then("a key", [key] { platform::headless::queueKey(key); });
}

void FrameScript::onFrame() {
    ++frames_;
    // Frames are counted even after the last step, so a loop that never ends also trips the
    // watchdog, named as waiting for the loop to end.
    if (frames_ > budget_) {
        const std::string waiting = finished() ? "the loop to end after the last step" : steps_[next_].what;
        throw std::runtime_error("watchdog: " + std::to_string(budget_) + " frames passed waiting for " +
                                 waiting + " (screen \"" + currentScreen() + "\")");
    }
    // One step a frame, so that every step sees the frame its predecessor caused.
    if (finished()) return;
    Step& step = steps_[next_];
    // A step whose condition is false stays current and is tried again next frame.
    if (step.ready && !step.ready()) return;
    // The step counts as done before its action runs.
    ++next_;
    if (step.act) step.act();
}

} // namespace testing_support
