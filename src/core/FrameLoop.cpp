// The shared steps of every screen's frame.
#include "core/FrameLoop.h"

#include "core/NextChange.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

std::vector<std::string>& screens() {
    static std::vector<std::string> names;
    return names;
}

long framesBegun = 0;
// The count of events pumped at the previous restWhileStill, and at the one before it.
long eventsSeen = -1, eventsSeenBefore = -2;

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

long beginFrame() {
    platform::cls();
    deltatime->Update();
    delta = deltatime->CurrDelta();
    forgetNextChange();
    return ++framesBegun;
}

void endFrame() {
    mouse->Draw();
    platform::flip();
}

bool restWhileStill(long frame) {
    // Input taken in this frame or the one before may have been acted on after the present (a key, a
    // click on a button; the question window's buttons see the mouse a frame late): what it changed is
    // not on screen yet.
    const long events = platform::eventsPumped();
    const bool input = events != eventsSeen || eventsSeen != eventsSeenBefore;
    eventsSeenBefore = eventsSeen;
    eventsSeen = events;
    if (input || frame != framesBegun) return false;
    const TNextChange next = nextChange();
    if (next.now || !platform::frameUnchanged()) return false;
    int wait = -1;
    if (next.timed) {
        wait = platform::msBetween(platform::millisecs(), next.at);
        if (wait <= 0) return false;
    }
    if (platform::waitForEvent(wait) && deltatime) deltatime->Restart();
    return true;
}

void restartClocks() {
    if (deltatime) deltatime->Restart();
    if (zegar) zegar->restart();
}

void moveToward(float& value, float target, float rate) {
    // Toward the target whatever the sign of the frame delta (a clock set back), never past it.
    const float step = std::fabs(rate * delta);
    if (value != target) changingNow();
    if (value < target) {
        value += step;
        if (value > target) value = target;
    }
    if (value > target) {
        value -= step;
        if (value < target) value = target;
    }
}
