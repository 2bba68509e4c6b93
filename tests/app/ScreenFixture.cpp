// The headless screen fixture.
#include "ScreenFixture.h"

#include "app/Globals.h"
#include "app/StartUp.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/Headless.h"
#include "play/TSpark.h"

namespace testing_support {

void ScreenTest::SetUp() {
    HeadlessTest::SetUp();
    enterDataTree();
    platform::openAudio();
    createGlobals();
    screenX = 800;
    screenY = 600;
    deltatime->SetFPS(60.0f);
    setTraceEnabled(false);
    loadAll();
    SparkList.clear();
}

void ScreenTest::TearDown() {
    SparkList.clear();
    setTraceEnabled(true);
    HeadlessTest::TearDown();
}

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
