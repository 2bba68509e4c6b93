// Every screen's frame loop: the frame protocol in one place. Each frame clears the canvas, advances
// the frame clock, polls the mouse, lets the screen update and poll its buttons, draws the screen and
// the cursor over it, presents, lets the screen act on its keys and buttons, and keeps the music
// going. Between frames a still screen rests until input or its next change (core/NextChange.h). A
// screen supplies its own steps and says, at the call, where it differs.
#pragma once

#include <functional>
#include <string>

// When the mouse is polled: before the screen's update (every screen but one), or after it, so that
// the buttons polled in the update see the previous frame's mouse (the message window).
enum class TMousePoll { beforeUpdate, afterUpdate };
// When the music is kept going: right after the present, after the screen has acted, or not at all.
enum class TMusicStep { afterPresent, afterActing, none };

struct TScreenLoop {
    // The screen's name while its loop runs (see ScreenScope).
    std::string name;
    // Asked before every frame; the loop ends when it says no.
    std::function<bool()> running;
    // The screen's update and the poll of its buttons.
    std::function<void()> update;
    std::function<void()> draw;
    // After the present: keys, the buttons' codes, the ends of fades.
    std::function<void()> act;
    TMousePoll mouse = TMousePoll::beforeUpdate;
    TMusicStep music = TMusicStep::afterActing;
};

// Runs the screen until `running` says no. The screen starts with no key or click left over from the
// one before it, and the one it returns to starts with none of its own.
void runScreenLoop(const TScreenLoop& loop);
