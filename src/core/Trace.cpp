// Trace output.
#include "core/Trace.h"

#include <cstdio>

namespace {
// On from the start; setTraceEnabled(false) silences every later trace call.
bool enabled = true;
} // namespace

void trace(const std::string& line) {
    if (!enabled) return;
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
}

void setTraceEnabled(bool on) {
    enabled = on;
}
