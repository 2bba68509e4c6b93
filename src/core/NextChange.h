// When the screen will next look different by itself, without any input. Whatever moves says so in
// each frame it moves (every fade and slide through moveToward, sparks, flights, a pulsing hint, a
// growing button), and whatever waits for a moment says when (the board's clock, the end of a notice).
// A frame in which nobody said anything shows a screen that only input can change: the screen loop
// then sleeps until input, or until the earliest moment said, instead of drawing the same frame again.
#pragma once

// Something on screen moves in this frame: the next frame comes at the usual pace.
void changingNow();
// Something will change at the millisecond count `ms` (platform::millisecs) without any input.
void changesAt(int ms);

struct TNextChange {
    bool now = false;   // something moves
    bool timed = false; // something waits for `at`
    int at = 0;         // the earliest moment said
};
// What the frame has said so far.
TNextChange nextChange();
// A new frame: nothing said yet (beginFrame).
void forgetNextChange();
