// The shared steps of every screen's frame.
#include "core/FrameLoop.h"

#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

namespace {
const char* runningScreen = "";
} // namespace

void enterScreen() {
    platform::forgetHits();
}

ScreenScope::ScreenScope(const char* name) : previous_(runningScreen) {
    runningScreen = name;
    enterScreen();
}

ScreenScope::~ScreenScope() {
    runningScreen = previous_;
}

const char* currentScreen() {
    return runningScreen;
}

void beginFrame() {
    platform::cls();
    deltatime->Update();
    delta = deltatime->CurrDelta();
}

void beginFrameAndPollMouse() {
    beginFrame();
    mouse->fetchState();
}

void endFrame() {
    mouse->Draw();
    platform::flip();
}

void moveToward(float& value, float target, float rate) {
    if (value < target) {
        value += rate * delta;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= rate * delta;
        if (value < target) value = target;
    }
}
