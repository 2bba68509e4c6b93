// What the benchmarks share: clocks, the median, the game started headless for board frames, one
// board frame as the board's loop runs it, and every piece joined into one group.
#pragma once

#include "app/Globals.h"
#include "app/StartUp.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/Trace.h"
#include "platform/Audio.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "play/TBoard.h"
#include "play/TEndWindow.h"
#include "play/TPuzzelGame.h"
#include "play/TSpark.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// This thread's processor time, in milliseconds.
inline double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

inline double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The game as start-up leaves it, in an 800 x 600 window whose frames are all measured (no waiting
// for the display); false when no window could be opened.
inline bool startGameForFrames() {
    platform::headless::useVirtualClock(true);
    if (!platform::openGraphics(800, 600, false)) return false;
    platform::openAudio();
    createGlobals();
    screenX = 800;
    screenY = 600;
    deltatime->SetFPS(60);
    setTraceEnabled(false);
    loadAll();
    return true;
}

// One board frame as the board's loop runs it, the pointer wandering so that hover tests and
// highlights change from frame to frame. `between` runs after the drawing and before the present
// (a screenshot); its time is left out. Returns the frame's processor time.
template <class Between> double boardFrame(int i, Between&& between) {
    platform::headless::queueMouseMove(200 + (i * 7) % 400, 150 + (i * 5) % 300);
    const double start = cpuMs();
    beginFrame();
    mouse->fetchState();
    puzzelGame->update();
    puzzelGame->toolbar->State();
    puzzelGame->endWindow.infoMenu->State();
    puzzelGame->draw();
    const double drawn = cpuMs();
    between();
    const double resumed = cpuMs();
    endFrame();
    return cpuMs() - start - (resumed - drawn);
}
inline double boardFrame(int i) {
    return boardFrame(i, [] {});
}

// Every piece of the board joined into one group, as a player who has put the whole puzzle together
// would have it, with play going on.
inline void joinIntoOneGroup(TBoard& board, TEndWindow& endWindow) {
    for (const auto& p : board.allPieces) {
        p->x = p->homeX + 80;
        p->y = p->homeY + 60;
    }
    for (size_t i = 1; i < board.allPieces.size(); ++i) {
        board.held = board.allPieces[i];
        board._upuscPuzel();
    }
    board.state = TBoardState::playing; // play goes on: the end does not begin
    endWindow.reset();
    SparkList.clear();
}

} // namespace bench
