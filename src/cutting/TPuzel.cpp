// The piece's shadow, hint pulse and flight.
#include "cutting/TPuzel.h"

#include "core/FlightCurve.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/TDeltaTime.h"
#include "platform/Draw.h"

#include <algorithm>
#include <cmath>
#include <numbers>

bool TPuzel::updateCurve() {
    if (curveT >= 1.0f) return false;
    changingNow();
    const float p0x = static_cast<float>(static_cast<int>(x));
    const float p0y = static_cast<float>(static_cast<int>(y));
    const float p2x = static_cast<float>(static_cast<int>(homeX));
    const float p2y = static_cast<float>(static_cast<int>(homeY));
    const float t = curveT;
    curveX = flightCurve(p0x, controlX, p2x, t);
    curveY = flightCurve(p0y, controlY, p2y, t);
    curveT += 0.005f * delta;
    if (curveT > 1.0f) {
        curveT = 1.0f;
        // The end of the curve is home itself; set it directly so rounding cannot leave the piece a
        // fraction of a pixel off.
        curveX = p2x;
        curveY = p2y;
        x = curveX;
        y = curveY;
    }
    return true;
}

int TPuzel::_zgadzaSie(const TWsp& p) const {
    for (const TWsp& e : edgePixels) {
        if (e.x == p.x && e.y == p.y) return 1;
    }
    return 0;
}

int TPuzel::_nieSasiad(const std::shared_ptr<TPuzel>& other) const {
    for (const auto& link : neighbours) {
        if (link && link->puzel() == other) return 0;
    }
    return 1;
}

namespace {

// The strength of each of the shadow's seven layers at full shadow, from the smallest to the largest
// (each a pixel larger than the one before): by integer division the first layer gets cos 90 degrees,
// that is none at all, and the others cos 0.
float layerStrength(int layer) {
    const double angle = 90.0 * ((8 - layer) / 7) * std::numbers::pi / 180.0;
    return static_cast<float>(std::cos(angle)) * 0.07f;
}

} // namespace

void TPuzel::_composeShadow(float scale) {
    // Seven black copies of the piece's outline, each a pixel larger than the last and all from the
    // same corner, laid over one another: what is under them keeps the product of (1 - each layer's
    // opacity). One black image whose opacity is 1 minus that product darkens it the same, and is
    // drawn with one plain blend instead of seven scaled and tinted ones.
    const auto& source = *image->pixmap();
    const int w = width(), h = height(), left = image->frameLeft(0), top = image->frameTop(0);
    int layerWidth[8], layerHeight[8];
    float strength[8];
    int outWidth = 1, outHeight = 1;
    for (int i = 1; i <= 7; ++i) {
        layerWidth[i] = static_cast<int>(scale * static_cast<float>(w + i - 4));
        layerHeight[i] = static_cast<int>(scale * static_cast<float>(h + i - 4));
        strength[i] = layerStrength(i) * shadowAlpha;
        outWidth = std::max(outWidth, layerWidth[i]);
        outHeight = std::max(outHeight, layerHeight[i]);
    }
    auto out = platform::Pixmap::create(outWidth, outHeight);
    for (int y = 0; y < outHeight; ++y) {
        for (int x = 0; x < outWidth; ++x) {
            float kept = 1.0f;
            for (int i = 1; i <= 7; ++i) {
                if (strength[i] <= 0 || x >= layerWidth[i] || y >= layerHeight[i]) continue;
                const int sx = x * w / layerWidth[i], sy = y * h / layerHeight[i];
                const float outline = static_cast<float>(source.read(left + sx, top + sy) >> 24) / 255.0f;
                kept *= 1.0f - strength[i] * outline;
            }
            const auto opacity = static_cast<uint32_t>(std::lround((1.0f - kept) * 255.0f));
            if (opacity > 0) out->write(x, y, opacity << 24);
        }
    }
    shadowImage_ = platform::Image::fromPixmap(std::move(out));
    shadowImageAlpha_ = shadowAlpha;
    shadowImageScale_ = scale;
}

void TPuzel::drawShadow(float scale, float dx, float dy) {
    const int w = width(), h = height();
    if (w <= 0 || h <= 0) return;
    // A piece at rest casts no shadow, and lets go of the image of one.
    if (shadowAlpha <= 0) {
        shadowImage_ = nullptr;
        return;
    }
    if (!shadowImage_ || shadowImageAlpha_ != shadowAlpha || shadowImageScale_ != scale) _composeShadow(scale);
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::drawImage(shadowImage_, static_cast<float>(static_cast<int>(x + 1 + dx)),
                        static_cast<float>(static_cast<int>(y + 6 + dy)));
}

void TPuzel::_drawAt(float scale, float px, float py) {
    platform::setAlpha(1.0f);
    if (hover) {
        platform::setColour(230, 230, 230);
    } else {
        platform::setColour(255, 255, 255);
    }
    platform::setScale(scale, scale);
    if (hint) platform::setColour(255, static_cast<int>(pulse), static_cast<int>(pulse));
    platform::drawImage(image, px, py);
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
}

void TPuzel::drawCurve(float scale, int dx, int dy) {
    _drawAt(scale, curveX + static_cast<float>(dx), curveY + static_cast<float>(dy));
}

void TPuzel::draw(float scale, int dx, int dy) {
    _drawAt(scale, x + static_cast<float>(dx), y + static_cast<float>(dy));
}

bool TPuzel::covers(float px, float py) const {
    return x < px && px < x + static_cast<float>(width()) && y < py && py < y + static_cast<float>(height());
}

void TPuzel::oczysc(const std::vector<std::shared_ptr<TPuzel>>& pieces) {
    for (const auto& piece : pieces) {
        if (piece) piece->hint = 0;
    }
}

int TPuzel::wObszarze(int rx, int ry, int rw, int rh) const {
    const int cx = static_cast<int>(x + static_cast<float>(width() / 2));
    const int cy = static_cast<int>(y + static_cast<float>(height() / 2));
    if (rw < 0) {
        rx += rw;
        rw = -rw;
    }
    if (rh < 0) {
        ry += rh;
        rh = -rh;
    }
    return rx < cx && cx < rx + rw && ry < cy && cy < ry + rh ? 1 : 0;
}

void TPuzel::alphaUpdate() {
    moveToward(shadowAlpha, targetAlpha, 0.06f);
    if (hint == 0) {
        pulse = 255;
    } else {
        changingNow();
        pulse += pulseDir * 4.0f * delta;
        if (pulse < 0) {
            pulse = 0;
            pulseDir = 1;
        }
        if (pulse > 255) {
            pulse = 255;
            pulseDir = -1;
        }
        if (picked) hint = 0;
    }
}
