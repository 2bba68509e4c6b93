// The frame clock.
#include "core/TDeltaTime.h"

#include "platform/System.h"

std::shared_ptr<TDeltaTime> deltatime;
float delta = 0.0f;

std::shared_ptr<TDeltaTime> TDeltaTime::Create(float fps) {
    auto clock = std::make_shared<TDeltaTime>();
    clock->SetFPS(fps);
    return clock;
}

void TDeltaTime::SetFPS(float fps) {
    targetFps = fps;
    msPerFrame = 1000.0f / fps;
}

void TDeltaTime::Update() {
    const int now = platform::millisecs();
    elapsed = platform::msBetween(lastTime, now);
    lastTime = now;
    // Once the second mark is passed, the frames counted over it become FPS() and counting starts
    // again from 0; the frame that crosses the mark is not counted.
    if (platform::msBetween(nextSecond_, now) > 0) {
        nextSecond_ = platform::msAfter(now, 1000);
        framesPerSecond_ = frameCounter_;
        frameCounter_ = 0;
    } else {
        ++frameCounter_;
    }
}

void TDeltaTime::Restart() {
    lastTime = platform::millisecs();
    elapsed = 0;
    nextSecond_ = platform::msAfter(lastTime, 1000);
    framesPerSecond_ = 0;
    frameCounter_ = 0;
}

float TDeltaTime::CurrDelta() const {
    // In ideal frames: at 60 fps msPerFrame is 1000/60 = 16.67, so 33 ms elapsed gives a delta of
    // about 1.98.
    return static_cast<float>(elapsed) / msPerFrame;
}
