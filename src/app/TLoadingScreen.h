// The loading screen while a puzzle is cut: the menu picture with the animated clock, shown at most
// once per 1/60 s, and the music kept going. It is the cut's heartbeat: the cutter calls it and it
// decides what a beat shows. It lives as long as the cut, and names the screen "loading" meanwhile.
#pragma once

#include "core/FrameLoop.h"
#include "cutting/TCutHeartbeat.h"
#include "platform/Image.h"

class TLoadingScreen : public TCutHeartbeat {
  public:
    // The frame before the loading screen was just presented by the caller's loop.
    explicit TLoadingScreen(platform::ImagePtr picture);
    void keepAlive() override;
    // Advances the clocks, and shows a frame unless the last one is too recent: a cut never waits for
    // the display.
    void frame() override;

  private:
    ScreenScope screen_{"loading"};
    platform::ImagePtr picture_;
    int lastPresent_ = 0;
};
