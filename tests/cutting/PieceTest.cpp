// The piece: shadow and hint animation, the selection test, the flight home, links, and how it draws.
// (Hover and picking are the board's: see the board's tests.)
#include "Headless.h"

#include "core/TDeltaTime.h"
#include "cutting/TPuzel.h"
#include "cutting/TSasiad.h"
#include "platform/Draw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <algorithm>
#include <cstdlib>

namespace {

TPuzelPtr makePiece(float x, float y, int w, int h, uint32_t colour = 0xFFFFFFFFu) {
    auto p = std::make_shared<TPuzel>();
    p->image = platform::Image::fromPixmap(platform::Pixmap::create(w, h, colour));
    p->x = x;
    p->y = y;
    return p;
}

class PieceTest : public ::testing::Test {
  protected:
    void SetUp() override { delta = 1.0f; }
};

TEST_F(PieceTest, ShadowMovesTowardItsTargetWithoutOvershoot) {
    for (float d : {0.3f, 1.0f, 2.5f, 16.0f, 40.0f, 1000.0f}) {
        auto p = makePiece(0, 0, 10, 10);
        delta = d;
        p->targetAlpha = 1.0f;
        for (int frame = 0; frame < 100; ++frame) {
            p->alphaUpdate();
            ASSERT_LE(p->shadowAlpha, 1.0f) << "delta " << d;
        }
        EXPECT_EQ(p->shadowAlpha, 1.0f);
        p->targetAlpha = 0.0f;
        for (int frame = 0; frame < 100; ++frame) {
            p->alphaUpdate();
            ASSERT_GE(p->shadowAlpha, 0.0f) << "delta " << d;
        }
        EXPECT_EQ(p->shadowAlpha, 0.0f);
    }
    // 0 to 1 takes about 17 frames at delta 1.
    auto p = makePiece(0, 0, 10, 10);
    delta = 1.0f;
    p->targetAlpha = 1.0f;
    int frames = 0;
    while (p->shadowAlpha < 1.0f && frames < 100) {
        p->alphaUpdate();
        ++frames;
    }
    EXPECT_EQ(frames, 17);
}

TEST_F(PieceTest, HintPulseStaysInRangeAndTurnsAtBothEnds) {
    auto p = makePiece(0, 0, 10, 10);
    p->hint = 1;
    int turnsUp = 0, turnsDown = 0;
    for (int frame = 0; frame < 600; ++frame) {
        delta = 0.5f + static_cast<float>(frame % 7) * 1.7f;
        const float dir = p->pulseDir;
        p->alphaUpdate();
        ASSERT_GE(p->pulse, 0.0f);
        ASSERT_LE(p->pulse, 255.0f);
        turnsUp += dir < 0 && p->pulseDir > 0;
        turnsDown += dir > 0 && p->pulseDir < 0;
    }
    EXPECT_GT(turnsUp, 2);
    EXPECT_GT(turnsDown, 2);
    p->hint = 0;
    p->alphaUpdate();
    EXPECT_EQ(p->pulse, 255.0f);
}

TEST_F(PieceTest, SelectionRectangleTestsTheImageCentre) {
    auto p = makePiece(100, 100, 41, 30); // centre (120, 115)
    const struct {
        int x, y, w, h, inside;
    } cases[] = {{110, 110, 20, 20, 1}, {120, 110, 20, 20, 0}, {100, 100, 20, 15, 0},
                 {100, 100, 21, 16, 1}, {0, 0, 800, 600, 1},   {121, 0, 10, 600, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(p->wObszarze(c.x, c.y, c.w, c.h), c.inside)
            << c.x << "," << c.y << " " << c.w << "x" << c.h;
        // Dragged up and to the left from the opposite corner: the same rectangle.
        EXPECT_EQ(p->wObszarze(c.x + c.w, c.y + c.h, -c.w, -c.h), c.inside);
        EXPECT_EQ(p->wObszarze(c.x + c.w, c.y, -c.w, c.h), c.inside);
    }
}

TEST_F(PieceTest, FlightEndsExactlyHomeAndStopsThere) {
    auto p = makePiece(500.9f, 400.2f, 30, 30);
    p->homeX = 123.7f;
    p->homeY = 45.3f;
    p->controlX = 333.3f;
    p->controlY = -71.9f;
    p->curveT = 0;
    delta = 0.9f;
    int frames = 0, moves = 0;
    while (p->curveT < 1.0f && frames < 1000) {
        moves += p->updateCurve() ? 1 : 0;
        ++frames;
    }
    EXPECT_EQ(frames, 223); // 0.005 * 0.9 per frame
    EXPECT_EQ(p->x, 123.0f);
    EXPECT_EQ(p->y, 45.0f);
    EXPECT_EQ(p->curveX, 123.0f);
    EXPECT_EQ(p->curveY, 45.0f);
    EXPECT_EQ(moves, frames); // each step leaves a spark behind

    EXPECT_FALSE(p->updateCurve()); // arrived: no more steps and no more sparks
    EXPECT_EQ(p->x, 123.0f);
    EXPECT_EQ(p->curveT, 1.0f);
}

TEST_F(PieceTest, LinksAreFoundByNeighbour) {
    auto a = makePiece(0, 0, 10, 10), b = makePiece(10, 0, 10, 10), c = makePiece(0, 10, 10, 10);
    auto ab = std::make_shared<TSasiad>();
    ab->piece = b;
    auto ab2 = std::make_shared<TSasiad>();
    ab2->piece = b;
    a->neighbours = {ab, ab2};
    EXPECT_EQ(TSasiad::getByPuzel(b, a), ab);
    EXPECT_EQ(TSasiad::getByPuzel(c, a), nullptr);
    EXPECT_EQ(TSasiad::getByPuzel(a, b), nullptr);
    EXPECT_EQ(a->_nieSasiad(b), 0);
    EXPECT_EQ(a->_nieSasiad(c), 1);
    a->edgePixels = {TWsp(3, 4, 0), TWsp(5, 6, 9)};
    EXPECT_EQ(a->_zgadzaSie(TWsp(5, 6, 0)), 1);
    EXPECT_EQ(a->_zgadzaSie(TWsp(6, 5, 0)), 0);
}

class PieceDrawingTest : public testing_support::HeadlessTest {};

TEST_F(PieceDrawingTest, ShadowHintAndHoverColours) {
    platform::setClearColour(255, 255, 255);
    platform::cls();
    platform::setClearColour(0, 0, 0);
    auto p = makePiece(100, 100, 20, 20);

    p->shadowAlpha = 0;
    p->drawShadow(1, 0, 0);
    EXPECT_EQ(pixel(115, 124) & 0xFFFFFF, 0xFFFFFFu); // a lying piece casts no shadow

    p->shadowAlpha = 1;
    p->drawShadow(1, 0, 0);
    const uint32_t below = pixel(115, 124); // under the piece, inside the grown layers
    EXPECT_LT(platform::redOf(below), 230u);
    EXPECT_GT(platform::redOf(below), 120u);
    EXPECT_EQ(pixel(100, 140) & 0xFFFFFF, 0xFFFFFFu); // left of the shadow, which is offset right
    platform::setScale(1, 1);

    p->hint = 1;
    p->pulse = 0;
    p->draw(1, 0, 0);
    EXPECT_TRUE(testing_support::closeColour(pixel(110, 110), 0xFFFF0000u, 1));
    p->hint = 0;
    p->hover = 1;
    p->draw(1, 0, 0);
    EXPECT_TRUE(testing_support::closeColour(pixel(110, 110), 0xFFE6E6E6u, 1));
    p->hover = 0;
    platform::cls();
    p->curveX = 300;
    p->curveY = 300;
    p->drawCurve(1, 5, 0);
    EXPECT_TRUE(testing_support::closeColour(pixel(310, 310), 0xFFFFFFFFu, 0));
    EXPECT_TRUE(testing_support::closeColour(pixel(303, 310), 0xFF000000u, 0));
    int r, g, b;
    platform::getColour(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
    EXPECT_EQ(platform::getScaleX(), 1.0f);
}

// The seven layers as they were drawn one by one: each a pixel larger than the last, black, at 0.07 of
// the shadow's strength (the first at none at all).
void drawLayeredShadow(const TPuzel& p, float scale) {
    const int w = p.width(), h = p.height();
    platform::setColour(0, 0, 0);
    for (int i = 1; i <= 7; ++i) {
        const int g = i - 4;
        const double angle = 90.0 * ((8 - i) / 7) * std::numbers::pi / 180.0;
        platform::setAlpha(static_cast<float>(std::cos(angle)) * p.shadowAlpha * 0.07f);
        platform::setScale(scale * static_cast<float>(w + g) / static_cast<float>(w),
                           scale * static_cast<float>(h + g) / static_cast<float>(h));
        platform::drawImage(p.image, static_cast<float>(static_cast<int>(p.x + 1)),
                            static_cast<float>(static_cast<int>(p.y + 6)));
    }
    platform::setColour(255, 255, 255);
    platform::setAlpha(1);
    platform::setScale(1, 1);
}

// The shadow is drawn as one image made of its layers: it darkens the table as the layers drawn one
// by one did, to a level or two, for a piece with a knob at full and half strength and when scaled.
TEST_F(PieceDrawingTest, TheShadowAsOneImageDarkensAsItsSevenLayersDid) {
    // A 40 x 30 piece with a round knob on its right, over a table of two colours.
    auto outline = platform::Pixmap::create(52, 30, 0);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 52; ++x) {
            const bool knob = std::hypot(x - 44.0, y - 15.0) < 7.5;
            if (x < 40 || knob) outline->write(x, y, 0xFFC08040u);
        }
    }
    const struct {
        float strength, scale;
    } cases[] = {{1.0f, 1.0f}, {0.5f, 1.0f}, {0.06f, 1.0f}, {1.0f, 0.8f}};
    for (const auto& c : cases) {
        auto p = std::make_shared<TPuzel>();
        p->image = platform::Image::fromPixmap(outline);
        p->x = 100.4f;
        p->y = 80.7f;
        p->shadowAlpha = c.strength;
        const auto table = [] {
            platform::setClearColour(90, 160, 150);
            platform::cls();
            platform::setColour(240, 230, 200);
            platform::drawRect(130, 0, 200, 300);
            platform::setColour(255, 255, 255);
        };
        table();
        const auto bare = platform::grabPixmap(60, 60, 140, 100);
        table();
        drawLayeredShadow(*p, c.scale);
        const auto layered = platform::grabPixmap(60, 60, 140, 100);
        table();
        p->drawShadow(c.scale, 0, 0);
        const auto single = platform::grabPixmap(60, 60, 140, 100);
        // Each layer drawn by itself rounds on its own, and samples the outline a little differently
        // where it is enlarged: alike on average to a fraction of a level, and only along the outline
        // by more than a few.
        long total = 0;
        int darkened = 0, apart = 0;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 140; ++x) {
                const uint32_t a = layered->read(x, y), b = single->read(x, y);
                int most = 0;
                for (int shift = 0; shift < 24; shift += 8) {
                    const int d = std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF));
                    total += d;
                    most = std::max(most, d);
                }
                if (most > 8) ++apart;
                if (b != bare->read(x, y)) ++darkened;
            }
        }
        const std::string what = "strength " + std::to_string(c.strength) + ", scale " + std::to_string(c.scale);
        EXPECT_GT(darkened, 900) << what;
        EXPECT_LT(static_cast<double>(total) / (140 * 100 * 3), 0.5) << what;
        EXPECT_LT(apart, darkened / 10) << what; // one pixel along the outline
    }
}

} // namespace
