// The headless screen fixture.
#include "ScreenFixture.h"

#include "core/TDeltaTime.h"
#include "platform/Headless.h"

namespace testing_support {

RunResult ScreenTest::playScreen(GameRun& run, const std::function<void()>& screen, float steadyDelta) {
    return run.play([&] {
        int frameMs = 16;
        if (steadyDelta > 0) {
            deltatime->SetFPS(62.5f);
            frameMs = static_cast<int>(16 * steadyDelta);
            platform::headless::setFrameTime(frameMs, frameMs);
        }
        platform::headless::advanceClock(frameMs); // since the frame before the screen
        screen();
        return 0;
    });
}

} // namespace testing_support
