// The headless screen fixture.
#include "ScreenFixture.h"

#include "app/Globals.h"
#include "app/StartUp.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/Headless.h"
#include "platform/System.h"
#include "play/TSpark.h"

#include <stdexcept>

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
    platform::setUrlSink([this](const std::string& url) { pagesOpened.push_back(url); });
}

void ScreenTest::TearDown() {
    platform::setUrlSink(nullptr);
    SparkList.clear();
    setTraceEnabled(true);
    HeadlessTest::TearDown();
}

void ScreenTest::steadyDelta(float delta) {
    deltatime->SetFPS(62.5f);
    frameMs_ = static_cast<int>(16 * delta);
    platform::headless::setFrameTime(frameMs_, frameMs_);
}

long ScreenTest::run(const std::function<void()>& screen, long budget) {
    long frame = 0;
    platform::headless::setFrameHook([&](long) {
        ++frame;
        if (frame > budget)
            throw std::runtime_error("the screen was still open after " + std::to_string(budget) + " frames");
        if (everyFrame) everyFrame(frame);
        if (auto it = script.find(frame); it != script.end()) it->second();
    });
    // The frame before the screen ended just now, as in the game; the screen's first frame then lasts
    // one frame.
    deltatime->Update();
    platform::headless::advanceClock(frameMs_);
    try {
        screen();
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
    platform::headless::setFrameHook(nullptr);
    return frame;
}

void ScreenTest::click(int x, int y) {
    platform::headless::queueMouseMove(x, y);
    platform::headless::queueMouseDown();
    platform::headless::queueMouseUp();
}

void ScreenTest::moveTo(int x, int y) {
    platform::headless::queueMouseMove(x, y);
}

} // namespace testing_support
