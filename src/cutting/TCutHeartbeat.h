// What keeps the program alive while a cut blocks the frame loop. The caller decides what a beat does
// (the game shows its loading screen and keeps the music going); a cut given no heartbeat just cuts.
#pragma once

class TCutHeartbeat {
  public:
    virtual ~TCutHeartbeat() = default;
    // Often and cheap, between frames: let the system and the music go on.
    virtual void keepAlive() {}
    // After each step of visible progress: a loading frame, where one is due.
    virtual void frame() {}
};
