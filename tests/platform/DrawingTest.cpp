// Drawing on the canvas headless: images with handles, scale, blend modes, lines, text, grabbing.
#include "Headless.h"

#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/System.h"

#include <gtest/gtest.h>

using namespace platform;
using testing_support::closeColour;

namespace {

// Adds nothing to the headless fixture; the tests expect 0xFF000000 wherever nothing was drawn, so
// they rely on a black canvas at the start.
class Drawing : public testing_support::HeadlessTest {};

// An image of w by h pixels, all in one ARGB colour.
ImagePtr solid(int w, int h, uint32_t colour) {
    return Image::fromPixmap(Pixmap::create(w, h, colour));
}

} // namespace

TEST_F(Drawing, ImageLandsWithItsHandleAtThePoint) {
    auto img = solid(10, 6, 0xFFFF0000);
    // With the handle at (2, 1), drawing at (100, 50) puts the top-left pixel at (98, 49) and the
    // bottom-right at (98 + 9, 49 + 5) = (107, 54); the black checks sit one pixel past the left,
    // right and bottom edges.
    img->setHandle(2, 1);
    drawImage(img, 100, 50);
    EXPECT_EQ(pixel(98, 49), 0xFFFF0000u);
    EXPECT_EQ(pixel(107, 54), 0xFFFF0000u);
    EXPECT_EQ(pixel(97, 49), 0xFF000000u);
    EXPECT_EQ(pixel(108, 54), 0xFF000000u);
    EXPECT_EQ(pixel(98, 55), 0xFF000000u);
}

TEST_F(Drawing, FractionalPositionsTruncateAndScaleGrowsAboutTheHandle) {
    auto img = solid(10, 10, 0xFF00FF00);
    // 20.9 truncates to 20, so the 10-pixel image covers 20 to 29 on both axes and 30 stays black.
    drawImage(img, 20.9f, 20.9f);
    EXPECT_EQ(pixel(20, 20), 0xFF00FF00u);
    EXPECT_EQ(pixel(29, 29), 0xFF00FF00u);
    EXPECT_EQ(pixel(30, 30), 0xFF000000u);

    cls();
    // The centre handle and scale 2 make a 20-pixel square around (200, 200), about 190 to 209;
    // 191 and 208 lie inside it, 178 outside.
    img->midHandle();
    setScale(2, 2);
    drawImage(img, 200, 200);
    setScale(1, 1);
    EXPECT_EQ(pixel(191, 191), 0xFF00FF00u);
    EXPECT_EQ(pixel(208, 208), 0xFF00FF00u);
    EXPECT_EQ(pixel(178, 200), 0xFF000000u);
}

TEST_F(Drawing, FramesOfAStrip) {
    auto strip = Pixmap::create(20, 5, 0xFFFF0000);
    for (int y = 0; y < 5; ++y) {
        // The left 10 columns stay red and the right 10 turn blue, so frame 0 is red and frame 1
        // blue.
        for (int x = 10; x < 20; ++x) strip->write(x, y, 0xFF0000FF);
    }
    auto img = Image::fromStrip(strip, 10, 5, 0, 2);
    ASSERT_EQ(img->frames(), 2);
    ASSERT_EQ(img->width(), 10);
    drawImage(img, 0, 0, 1);
    drawImage(img, 20, 0, 0);
    drawImage(img, 40, 0, 2); // no such frame: nothing
    EXPECT_EQ(pixel(5, 2), 0xFF0000FFu);
    EXPECT_EQ(pixel(25, 2), 0xFFFF0000u);
    EXPECT_EQ(pixel(45, 2), 0xFF000000u);
}

TEST_F(Drawing, BlendModesAlphaAndColour) {
    // A grey of 100 lies under an image grey of 0x80 = 128: alpha 0.5 gives 0.5 * 128 + 0.5 * 100
    // = 114 = 0x72, additive gives 100 + 128 = 228 = 0xE4, and multiply gives 100 * 128 / 255,
    // about 50 = 0x32.
    setColour(100, 100, 100);
    drawRect(0, 0, 50, 50);
    auto img = solid(10, 10, 0xFF808080);

    setColour(255, 255, 255);
    setBlend(blendAlpha);
    setAlpha(0.5f);
    drawImage(img, 0, 0);
    EXPECT_TRUE(closeColour(pixel(5, 5), 0xFF727272, 2));

    setBlend(blendMasked); // the image's own pixels, whatever the alpha
    drawImage(img, 10, 0);
    EXPECT_TRUE(closeColour(pixel(15, 5), 0xFF808080, 1));

    setAlpha(1);
    setBlend(blendAdditive);
    drawImage(img, 20, 0);
    EXPECT_TRUE(closeColour(pixel(25, 5), 0xFFE4E4E4, 2));

    setBlend(blendMultiply);
    drawImage(img, 30, 0);
    EXPECT_TRUE(closeColour(pixel(35, 5), 0xFF323232, 2));

    setBlend(blendAlpha);
    // At full alpha, red keeps 128 in the red channel and scales green and blue to 0, giving
    // 0x800000.
    setColour(255, 0, 0);
    drawImage(img, 40, 0);
    EXPECT_TRUE(closeColour(pixel(45, 5), 0xFF800000, 1));
    setColour(255, 255, 255);
}

// A large image drawn tinted goes through a copy with the colour in its pixels on the software
// renderer: the same picture as the renderer's own tinting, and a new copy when the colour or the
// pixels change.
TEST_F(Drawing, TintedImagesLookAsTintedByTheRenderer) {
    auto pixmap = platform::Pixmap::create(64, 64, 0xFF8040C0);
    for (int x = 0; x < 64; ++x) pixmap->write(x, 0, 0x80FFFFFF); // a half-transparent row
    pixmap->touch();
    auto img = Image::fromPixmap(pixmap);
    setColour(255, 255, 255);
    // White lies under every copy. Drawn at y = 10, the image's half-transparent row 0 lands on y
    // = 10 and its opaque row 30 lands on y = 40.
    drawRect(0, 0, 400, 100);
    setBlend(blendAlpha);
    setAlpha(1);
    // Opaque pixels are 0x80, 0x40, 0xC0 scaled by the colour: 230, 200, 100 gives 115, 50, 75 =
    // 0x73, 0x32, 0x4B. The half row is the colour itself at alpha 128 over white, so 230 gives
    // about 242 = 0xF2. The third case comes back to the first colour after a different one.
    const struct {
        int red, green, blue;
        uint32_t solidPixel, halfPixel; // over white
    } cases[] = {{230, 200, 100, 0xFF73324B, 0xFFF2E3B1}, {255, 0, 0, 0xFF800000, 0xFFFF7F7F},
                 {230, 200, 100, 0xFF73324B, 0xFFF2E3B1}};
    int x = 0;
    for (const auto& c : cases) {
        setColour(c.red, c.green, c.blue);
        drawImage(img, static_cast<float>(x), 10);
        EXPECT_TRUE(closeColour(pixel(x + 30, 40), c.solidPixel, 1)) << std::hex << pixel(x + 30, 40);
        EXPECT_TRUE(closeColour(pixel(x + 30, 10), c.halfPixel, 2)) << std::hex << pixel(x + 30, 10);
        x += 70;
    }
    // The picture changes under the same colour.
    pixmap->clear(0xFF0000FF);
    // Still under 230, 200, 100, the new blue of 255 becomes 100 = 0x64 with no red or green, so
    // the tinted copy follows the changed pixels.
    pixmap->touch();
    drawImage(img, 300, 10);
    EXPECT_TRUE(closeColour(pixel(330, 40), 0xFF000064, 1)) << std::hex << pixel(330, 40);
    setColour(255, 255, 255);
}

TEST_F(Drawing, LinesIncludeBothEnds) {
    setColour(255, 255, 255);
    // That is 11 pixels from 10 to 20 inclusive, and none at 21.
    drawLine(10, 10, 20, 10);
    EXPECT_EQ(pixel(10, 10), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(20, 10), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(21, 10), 0xFF000000u);
}

TEST_F(Drawing, TextDrawsInsideItsMeasuredBox) {
    auto font = testing_support::testFont(36);
    ASSERT_TRUE(font);
    setImageFont(font);
    const int w = textWidth("Loading...");
    EXPECT_GT(w, 100);
    EXPECT_EQ(textHeight(), font->textHeight());
    drawText("Loading...", 100, 100);
    auto shot = canvas();
    int lit = 0, outside = 0;
    // The scan runs 10 pixels past the measured box on each side; a lit pixel outside the box of w
    // by textHeight() at (100, 100) counts against it.
    for (int y = 90; y < 160; ++y) {
        for (int x = 90; x < 100 + w + 10; ++x) {
            if (shot->read(x, y) != 0xFF000000u) {
                ++lit;
                if (x < 100 || x >= 100 + w || y < 100 || y >= 100 + textHeight()) ++outside;
            }
        }
    }
    EXPECT_GT(lit, 200);
    EXPECT_EQ(outside, 0);
    // The font is set globally, so it is cleared at the end.
    setImageFont(nullptr);
}

TEST_F(Drawing, FrameHookSeesEveryPresentAndTheVirtualClockAdvances) {
    std::vector<long> frames;
    headless::setFrameHook([&](long frame) { frames.push_back(frame); });
    const int before = millisecs();
    flip();
    flip();
    EXPECT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], frames[0] + 1);
    EXPECT_EQ(millisecs() - before, 33);
}

TEST_F(Drawing, WindowModeSwitchKeepsImagesValid) {
    auto img = solid(4, 4, 0xFF00FFFF);
    drawImage(img, 0, 0);
    // Going to full screen and back must leave the image drawable, and the system cursor stays
    // hidden after the switch.
    ASSERT_TRUE(openGraphics(800, 600, true));
    EXPECT_TRUE(isFullScreen());
    cls();
    drawImage(img, 0, 0);
    EXPECT_EQ(pixel(1, 1), 0xFF00FFFFu);
    ASSERT_TRUE(openGraphics(800, 600, false));
    EXPECT_FALSE(isFullScreen());
    EXPECT_FALSE(systemCursorVisible());
}
