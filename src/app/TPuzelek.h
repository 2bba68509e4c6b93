// One piece of the credits card: it flies along a quadratic curve from a point just outside the
// screen to its place in the card (fading in and trailing sparks), and back again when sent away.
#pragma once

#include "platform/Image.h"

#include <memory>

class TPuzelek {
  public:
    platform::ImagePtr image;
    float startX = 0; // the off-screen point it flies from
    float startY = 0;
    float x = 0; // where it is drawn (top-left corner)
    float y = 0;
    float homeX = 0; // its place in the card
    float homeY = 0;
    float controlX = 0; // the control point of its curve
    float controlY = 0;
    float alpha = 0;
    float alphaTarget = 0;
    float t = 0;       // along the curve: 0 at the start point, 1 at home
    int direction = 1; // 1 flying in, -1 flying out

    // One frame of the flight: the position for t before this frame's step, then the step.
    void update();
    void draw();
    // One spark at a random point of the piece.
    void _sparki();
    // The point of the curve at t, with the start and home points truncated to whole pixels.
    void _pointAt(float at, float& px, float& py) const;
};

using TPuzelekPtr = std::shared_ptr<TPuzelek>;
