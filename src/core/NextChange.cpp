// The frame's record of what will change by itself.
#include "core/NextChange.h"

#include "platform/System.h"

namespace {

TNextChange record;

} // namespace

void changingNow() {
    record.now = true;
}

void changesAt(int ms) {
    if (!record.timed || platform::msBetween(ms, record.at) > 0) record.at = ms;
    record.timed = true;
}

TNextChange nextChange() {
    return record;
}

void forgetNextChange() {
    record = {};
}
