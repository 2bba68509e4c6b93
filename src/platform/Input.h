// Polled input: the mouse in canvas coordinates and key hits, gathered by one event pump a frame.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class Key { Escape, Space, S, H };

// Processes pending system events (and any queued scripted input). Closing the window throws
// QuitRequested, which the entry point catches to end the game.
void pumpEvents();
struct QuitRequested {};
// Events pumped since start, system and scripted, whatever they were: a count that has not moved
// means no input came in between.
long eventsPumped();
// The same, but skipped when the previous pump was less than a few milliseconds ago: for long work
// that keeps the system responsive from inside tight loops.
void pollSystem();

int mouseX();
int mouseY();
bool leftDown();
// Presses of the left button since the previous call (the count is consumed).
int leftHits();
// Hits of a key since the previous call for that key (the count is consumed).
int keyHits(Key key);
// Forgets pending hits and the held state (used when a screen must not see an earlier click).
void flushInput();
// Forgets pending clicks and key hits only; the pointer and a held button stay (a screen entered).
void forgetHits();
// The paths of the files dropped onto the window since the previous call, in their order (consumed).
// A screen that does not take them leaves them for the next that does.
std::vector<std::string> takeDroppedFiles();

} // namespace platform
