// What the board's model tells whoever shows it: the sounds and sparks of what just happened, at the
// moment it happens, so that they come in the order they always did. The model draws and plays
// nothing itself; without a listener it just plays on in silence.
#pragma once

class TPuzel;

class TBoardEvents {
  public:
    virtual ~TBoardEvents() = default;
    // Something carried was laid down (every drop, whatever it did).
    virtual void dropped() {}
    // A piece or a group snapped against its neighbours.
    virtual void snapped() {}
    // Sparks over the rectangle of a piece that snapped (its whole-pixel position and image size).
    virtual void snapSparks(int /*x*/, int /*y*/, int /*w*/, int /*h*/) {}
    // A piece flying home moved: a spark over it.
    virtual void flightSpark(const TPuzel& /*piece*/) {}
    // One group holds every piece (solved by the player), or every piece flew home (by sort up).
    virtual void completed(bool /*bySortUp*/) {}
};
