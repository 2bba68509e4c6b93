// The shared steps of every screen's frame.
#include "core/FrameLoop.h"

#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Input.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<std::string>& screens() {
    static std::vector<std::string> names;
    return names;
}

} // namespace

void enterScreen() {
    // Events still waiting in the system belong to the screen before too.
    platform::pumpEvents();
    platform::forgetHits();
}

ScreenScope::ScreenScope(std::string name) {
    enterScreen(); // first: the pump may throw (the window closed), and nothing is pushed then
    // For scripts that run the installed game without a display: which screen it has reached.
    static const bool report = std::getenv("TESSARO_REPORT_SCREENS") != nullptr;
    if (report) {
        std::printf("screen: %s\n", name.c_str());
        std::fflush(stdout);
    }
    screens().push_back(std::move(name));
}

ScreenScope::~ScreenScope() {
    screens().pop_back();
    // Not pumped here: the pump may throw (the window closed), and a destructor must not.
    platform::forgetHits();
}

const std::vector<std::string>& runningScreens() {
    return screens();
}

std::string currentScreen() {
    return screens().empty() ? std::string() : screens().back();
}

void beginFrame() {
    platform::cls();
    deltatime->Update();
    delta = deltatime->CurrDelta();
}

void endFrame() {
    mouse->Draw();
    platform::flip();
}

void restartClocks() {
    if (deltatime) deltatime->Restart();
    if (zegar) zegar->restart();
}

void moveToward(float& value, float target, float rate) {
    // Toward the target whatever the sign of the frame delta (a clock set back), never past it.
    const float step = std::fabs(rate * delta);
    if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
}
