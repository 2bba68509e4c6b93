// What the game asks of the operating system: home folder, web pages, messages, time.
#pragma once

#include <functional>
#include <string>

namespace platform {

// The current user's home folder, or "" when it cannot be found.
std::string homeDir();
// Opens a web page in the default browser; false when that failed.
bool openUrl(const std::string& url);
// A message for the player: a dialog over the window, or stderr when there is no display.
void messageBox(const std::string& title, const std::string& text);
// Routes messages elsewhere (tests record them); an empty function restores the default.
void setMessageSink(std::function<void(const std::string& title, const std::string& text)> sink);

// Milliseconds since the game started, from a monotonic clock (or the virtual clock under test). The
// count wraps around after 24.8 days of play; msBetween and msAfter stay right across the wrap for
// spans shorter than that, where a plain subtraction or addition would overflow.
int millisecs();
int msBetween(int from, int to); // to - from
int msAfter(int time, int ms);   // time + ms
void sleepMs(int ms);

// Hands memory the game has freed back to the system, where the allocator would keep it for later:
// after a puzzle, whose pieces and pictures are many and large, the menu needs little.
void returnFreedMemory();

} // namespace platform
