// Runs the game's screens headless through their real loops, as a player would reach them: the
// globals made and loaded as at start-up, input scripted by frame, web pages recorded instead of
// opened, and a watchdog that fails the test instead of letting a loop hang.
#pragma once

#include "Headless.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace testing_support {

class ScreenTest : public HeadlessTest {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Every frame lasts `delta` ideal frames exactly (62.5 frames a second make an ideal frame 16 ms,
    // so whole milliseconds give exact deltas). Without it frames take 16 and 17 ms in turn.
    void steadyDelta(float delta);

    // Things to do in the frame hook of a given frame (counted from 1, the screen's first frame):
    // after that frame is drawn and before the screen acts on its input; input queued here reaches the
    // next frame.
    std::map<long, std::function<void()>> script;
    // Called in every frame's hook, before the script.
    std::function<void(long frame)> everyFrame;

    // Runs a screen's loop until it returns; the number of frames it presented. Fails the test (and
    // stops the loop) after `budget` frames.
    long run(const std::function<void()>& screen, long budget = 1000);

    static void click(int x, int y);
    static void moveTo(int x, int y);

    // Web pages opened, in order.
    std::vector<std::string> pagesOpened;

  private:
    int frameMs_ = 16;
};

} // namespace testing_support
