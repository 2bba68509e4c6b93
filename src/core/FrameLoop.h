// The frame protocol every screen loop follows, in one place: a screen entered starts with no key or
// click left over from the screen before it; each frame clears the canvas, advances the frame clock
// (setting `delta`) and polls the mouse, and ends with the cursor drawn over everything and the
// paced present. Fades and alphas move toward their targets through moveToward.
#pragma once

// Forgets key hits and clicks made before the screen was entered; the pointer position and a held
// button stay as they are.
void enterScreen();
// Marks the screen whose loop runs while it lives (the test harness names it in its state dump) and
// forgets the hits made before the screen was entered.
class ScreenScope {
  public:
    explicit ScreenScope(const char* name);
    ~ScreenScope();
    ScreenScope(const ScreenScope&) = delete;
    ScreenScope& operator=(const ScreenScope&) = delete;

  private:
    const char* previous_;
};
// The screen whose loop runs now ("" before the first).
const char* currentScreen();

// Clears the canvas and advances the frame clock, setting `delta`.
void beginFrame();
// beginFrame, then polls the mouse: the start of every screen's frame but the message window's.
void beginFrameAndPollMouse();
// Draws the cursor over the frame and presents it, paced to 60 Hz.
void endFrame();

// Moves `value` toward `target` by rate x delta and stops exactly on it: up while below, then down
// while above, as every fade of the game does.
void moveToward(float& value, float target, float rate);
