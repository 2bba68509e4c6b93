// Scripted input for a screen loop run headless, written up front: each step runs in the first frame
// (after the previous step's) in which its condition holds, and a watchdog fails the run with the step
// it was waiting for when the game never gets there. Lives while the loop runs; installs itself as the
// frame hook.
#pragma once

#include "platform/Input.h"

#include <functional>
#include <string>
#include <vector>

namespace testing_support {

class FrameScript {
  public:
    using Condition = std::function<bool()>;
    using Action = std::function<void()>;

    explicit FrameScript(long frameBudget = 1500);
    ~FrameScript();
    FrameScript(const FrameScript&) = delete;
    FrameScript& operator=(const FrameScript&) = delete;

    // Runs `act` in the first frame in which `ready` holds.
    FrameScript& when(const std::string& what, Condition ready, Action act = {});
    // Runs `act` in the frame after the previous step.
    FrameScript& then(const std::string& what, Action act);
    // Moves to (x, y) and presses the left button; the game sees the click in the next frame, and
    // the button is released in the frame after that.
    FrameScript& click(int x, int y);
    // Presses the left button at (x, y) and keeps it held.
    FrameScript& press(int x, int y);
    FrameScript& key(platform::Key key);

    bool finished() const { return next_ == steps_.size(); }
    long frames() const { return frames_; }

  private:
    struct Step {
        std::string what;
        Condition ready;
        Action act;
    };
    void onFrame();

    std::vector<Step> steps_;
    size_t next_ = 0;
    long frames_ = 0;
    long budget_;
};

} // namespace testing_support
