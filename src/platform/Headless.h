// Seams for running the real game without a display: a virtual millisecond clock, scripted mouse
// and key input, a hook called at every present, and a record of what the game showed the player
// outside its canvas (message boxes, web pages).
#pragma once

#include "platform/Input.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::headless {

// Under the virtual clock millisecs() only moves when advanced: by advanceClock and by every
// present, which adds 16 and 17 ms in turn (a 60 Hz frame on average) unless set otherwise.
void useVirtualClock(bool on);
bool virtualClock();
void advanceClock(int64_t ms);
void setFrameTime(int firstMs, int secondMs);

// The seed of every run started from now on (startSeed), instead of the system's entropy; nullopt
// gives the entropy back. Kept until changed or reset.
void fixSeed(std::optional<uint64_t> seed);

// Called inside every flip, after the frame is drawn and before it is shown; the frame number
// counts presents from 1. The hook may queue input, inspect the game and save the frame.
using FrameHook = std::function<void(long frame)>;
void setFrameHook(FrameHook hook);

// Called under the virtual clock at every pollSystem, the heartbeat of long work (the cutter's loading
// screen); the hook may advance the clock so that such work takes virtual time.
using PollHook = std::function<void()>;
void setPollHook(PollHook hook);

// Scripted input, applied in order at the next event pump.
void queueMouseMove(int x, int y);
void queueMouseDown();
void queueMouseUp();
void queueKey(Key key);
// The player resizes the window to width x height, or moves the pointer to (x, y) in the window: the
// system's own events, which the next pump maps to the canvas as it does a real window's.
void resizeWindow(int width, int height);
void movePointerInWindow(int x, int y);
// A file dropped onto the window (takeDroppedFiles gives it).
void queueDrop(const std::string& path);
// The player closes the window: the pump that reaches it throws QuitRequested.
void queueQuit();
void clearQueue();

// What the game showed outside its canvas under the virtual clock, with the virtual time of it. No
// browser is started and no dialog waits for a click.
struct Shown {
    int atMs = 0;
    std::string title; // of a message box; empty for a web page
    std::string text;  // the message, or the address of the page
};
const std::vector<Shown>& messagesShown();
const std::vector<Shown>& urlsOpened();

// A wait for an event that a still screen asked for (waitForEvent), with the virtual time of it and
// how long it would have slept at most; -1 for as long as no event comes.
struct Rest {
    int atMs = 0;
    int forMs = -1;
    long frame = 0; // presents counted when it was asked for
};
const std::vector<Rest>& rests();

// Writes the canvas as drawn so far in this frame to a PNG file.
bool saveFrame(const std::string& path);

// Between tests: the virtual clock back to 0 with the default frame times, no hooks, no fixed seed, an
// empty queue, no pending input, the pointer at (0, 0) and nothing recorded. Whether the virtual clock
// is on, and the count of presents, are kept. The game's own clocks read the counter too:
// restartClocks (core/FrameLoop.h) sets them to the new time.
void reset();

} // namespace platform::headless
