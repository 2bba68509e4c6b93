// The steps of the frame protocol that every screen's loop (gui/ScreenLoop.h) is made of: a screen
// entered starts with no key or click left over from the screen before it; each frame clears the
// canvas and advances the frame clock (setting `delta`), and ends with the cursor drawn over
// everything and the paced present; a still screen then rests until something can change. Fades and
// alphas move toward their targets through moveToward.
#pragma once

#include <string>
#include <vector>

// Forgets key hits and clicks made before the screen was entered, including those the system has
// not delivered yet; the pointer position and a held button stay as they are.
void enterScreen();

// A screen's loop while it runs: made at the top of the loop, it enters the screen (enterScreen) and
// names it until the loop ends, however it ends. Ending, it forgets the key hits and clicks made in it
// that it did not act on, so that a key pressed in one screen never acts in another. The names tell
// tests and their state dumps which screen is on top; with TESSARO_REPORT_SCREENS set, each screen
// entered is also said on stdout ("screen: menu").
class ScreenScope {
  public:
    explicit ScreenScope(std::string name);
    ~ScreenScope();
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;
};
// The screens whose loops are running, outermost first.
const std::vector<std::string>& runningScreens();
// The innermost of them; "" when no screen loop runs.
std::string currentScreen();

// Clears the canvas, advances the frame clock (setting `delta`) and starts the frame's record of what
// will change (core/NextChange.h). Returns the frame's number, counted over every screen.
long beginFrame();
// Draws the cursor over the frame and presents it, paced to 60 Hz.
void endFrame();
// Called once the frame `frame` has been presented and acted on, before the next frame of its loop.
// When nothing on screen moves, the frame came out identical to the one shown before it, no input
// came in during it or the frame before and no other screen ran inside it, it sleeps until input or
// until the earliest change said for a moment (core/NextChange.h). The frame clock then restarts from
// the wake, so the slept time never reaches `delta`. True when it rested.
bool restWhileStill(long frame);

// The frame clock and the animated clock start again from the millisecond counter as it reads now,
// for when it was set back (a test's virtual clock): no negative delta, no clock waiting for a time
// long gone.
void restartClocks();

// Moves `value` toward `target` by rate x delta and stops exactly on it: up while below, then down
// while above, as every fade, slide and alpha of the game does.
void moveToward(float& value, float target, float rate);
