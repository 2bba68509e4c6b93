// Trace lines on standard output: what the game is doing, for the developer; the player never sees
// them. A long test run may silence them.
#pragma once

#include <string>

void trace(const std::string& line);
void setTraceEnabled(bool enabled);
