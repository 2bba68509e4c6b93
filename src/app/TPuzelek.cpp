// The flight of a credits piece, its drawing and its sparks.
#include "app/TPuzelek.h"

#include "core/FlightCurve.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/TDeltaTime.h"
#include "platform/Draw.h"
#include "platform/Random.h"
#include "play/TSpark.h"

namespace {

constexpr float flightRate = 0.02f; // of the curve per ideal frame: a flight takes 50 of them
// Steps of 0.02 x delta in floats fall a hair short of the end (a hundred steps of 0.01 sum to
// 0.9999996), which would cost a whole extra frame; this close to an end the piece has arrived.
constexpr float arrivalSlack = 1e-5f;

} // namespace

void TPuzelek::_pointAt(float at, float& px, float& py) const {
    const float sx = static_cast<float>(static_cast<int>(startX));
    const float sy = static_cast<float>(static_cast<int>(startY));
    const float hx = static_cast<float>(static_cast<int>(homeX));
    const float hy = static_cast<float>(static_cast<int>(homeY));
    px = flightCurve(sx, controlX, hx, at);
    py = flightCurve(sy, controlY, hy, at);
}

void TPuzelek::update() {
    if (direction == 1) {
        if (t < 1) {
            changingNow();
            _pointAt(t, x, y);
            t += flightRate * delta;
            if (t > 1 - arrivalSlack) {
                t = 1;
                _pointAt(1, x, y);
            }
            _sparki();
        }
    } else if (t > 0) {
        changingNow();
        _pointAt(t, x, y);
        t -= flightRate * delta;
        if (t < arrivalSlack) {
            t = 0;
            _pointAt(0, x, y);
        }
        if (platform::Rand(0, 1) == 0) _sparki();
    }
    moveToward(alpha, alphaTarget, flightRate);
}

void TPuzelek::draw() {
    platform::setBlend(platform::blendAlpha);
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    platform::setAlpha(alpha);
    platform::drawImage(image, x, y);
}

void TPuzelek::_sparki() {
    // A piece whose picture is missing is invisible: nothing should sparkle where it flies.
    if (!image) return;
    const int x0 = static_cast<int>(x - 10);
    const int y0 = static_cast<int>(y - 10);
    const auto& sparkImage = sparkImages[static_cast<size_t>(platform::Rand(0, 2))];
    const int px = x0 + platform::Rand(0, image->width() - 10);
    const int py = y0 + platform::Rand(0, image->height() - 10);
    const int life = platform::Rand(50, 100);
    const int green = platform::Rand(50, 100);
    const int blue = platform::Rand(50, 100);
    auto spark = TSpark::Create(sparkImage, px, py, 1.0f, life, 100, green, blue, 1, 1);
    const float vx = platform::Rnd(-0.5f, 0.5f);
    const float vy = platform::Rnd(-0.5f, 0.5f);
    spark->setVelocity(vx, vy);
}
