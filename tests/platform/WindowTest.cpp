// The resizable window: a stored size fitted to the display, the 800 x 600 picture scaled into a
// window of any size with bars that keep its shape, the pointer mapped back through the same scaling,
// a resize showing the next frame whole even when it is the same frame, and full screen giving back
// the window's last size.
#include "Headless.h"

#include "platform/Draw.h"
#include "platform/FrameCheck.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/WindowSize.h"

#include <gtest/gtest.h>
#include <string>

using namespace platform;

TEST(WindowSize, AStoredSizeIsFittedToTheDisplay) {
    const struct {
        WindowSize wanted;
        int usableWidth, usableHeight;
        WindowSize fitted;
        const char* why;
    } cases[] = {
        {{1200, 900}, 1920, 1050, {1200, 900}, "a size that fits is kept"},
        {{1000, 700, true}, 1920, 1050, {1000, 700, true}, "being maximised is kept"},
        {{0, 0}, 1920, 1050, {800, 600}, "no stored size: the canvas's"},
        {{1200, 0}, 1920, 1050, {800, 600}, "a size on one side only is no size"},
        {{-5, 700}, 1920, 1050, {800, 600}, "a negative side is no size"},
        {{100, 50}, 1920, 1050, {400, 300}, "too small: half the canvas"},
        {{100000, 90000}, 1920, 1050, {1920, 1050}, "larger than the display: its usable area"},
        {{800, 600}, 1024, 552, {800, 552}, "the usual window on a low display"},
        {{800, 600}, 320, 240, {400, 300}, "a display below half the canvas: half the canvas"},
        {{3000, 2000}, 0, 0, {3000, 2000}, "an unknown display limits nothing"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fitWindowSize(c.wanted, 800, 600, c.usableWidth, c.usableHeight), c.fitted) << c.why;
    }
}

namespace {

class Window : public testing_support::HeadlessTest {
  protected:
    void TearDown() override {
        setWindowSize({800, 600});
        pumpEvents();
        HeadlessTest::TearDown();
    }

    // A canvas of flat blocks, so that a scaled pixel away from their edges keeps its colour: red
    // left half, blue right half, a green square from (100, 100) to (300, 300).
    static void drawBlocks() {
        cls();
        setBlend(blendSolid);
        setAlpha(1);
        setColour(255, 0, 0);
        drawRect(0, 0, 400, 600);
        setColour(0, 0, 255);
        drawRect(400, 0, 400, 600);
        setColour(0, 255, 0);
        drawRect(100, 100, 200, 200);
        setColour(255, 255, 255);
        setBlend(blendAlpha);
    }
};

constexpr uint32_t black = 0xFF000000u, red = 0xFFFF0000u, green = 0xFF00FF00u, blue = 0xFF0000FFu;

} // namespace

TEST_F(Window, AnySizeShowsTheWholePictureScaledWithBarsAndMapsThePointerBack) {
    const struct {
        int width, height;
        float left, top, scale; // where the picture lands, and its scale
    } sizes[] = {
        {1200, 900, 0, 0, 1.5f}, {640, 480, 0, 0, 0.8f},    {1000, 600, 100, 0, 1},
        {800, 800, 0, 100, 1},   {1280, 720, 160, 0, 1.2f}, {800, 600, 0, 0, 1},
    };
    drawBlocks();
    flip();
    for (const auto& s : sizes) {
        const std::string what = std::to_string(s.width) + " x " + std::to_string(s.height);
        headless::resizeWindow(s.width, s.height);
        pumpEvents();
        const auto before = headless::frameCounts();
        drawBlocks(); // the same frame as before the resize
        flip();
        EXPECT_EQ(headless::frameCounts().whole, before.whole + 1) << what << ": not shown again whole";
        const PixmapPtr window = headless::windowPicture();
        ASSERT_TRUE(window) << what;
        ASSERT_EQ(window->width(), s.width) << what;
        ASSERT_EQ(window->height(), s.height) << what;

        auto at = [&](float x, float y) {
            return window->read(static_cast<int>(s.left + x * s.scale),
                                static_cast<int>(s.top + y * s.scale));
        };
        EXPECT_EQ(at(50, 50), red) << what;
        EXPECT_EQ(at(200, 200), green) << what;
        EXPECT_EQ(at(600, 300), blue) << what;
        // The picture reaches the window's edges or the bars, and the bars are black.
        EXPECT_EQ(at(2, 598), red) << what;
        EXPECT_EQ(at(798, 2), blue) << what;
        if (s.left > 0) {
            EXPECT_EQ(window->read(static_cast<int>(s.left) - 2, s.height / 2), black) << what;
            EXPECT_EQ(window->read(s.width - static_cast<int>(s.left) + 1, s.height / 2), black) << what;
        }
        if (s.top > 0) {
            EXPECT_EQ(window->read(s.width / 2, static_cast<int>(s.top) - 2), black) << what;
            EXPECT_EQ(window->read(s.width / 2, s.height - static_cast<int>(s.top) + 1), black) << what;
        }

        // Where the picture shows canvas point (600, 450), the pointer is at (600, 450).
        headless::movePointerInWindow(static_cast<int>(s.left + 600 * s.scale + 0.5f),
                                      static_cast<int>(s.top + 450 * s.scale + 0.5f));
        pumpEvents();
        EXPECT_NEAR(mouseX(), 600, 1) << what;
        EXPECT_NEAR(mouseY(), 450, 1) << what;

        // Nothing changed since: the next frame is not drawn again.
        const long skipped = headless::frameCounts().skipped;
        drawBlocks();
        flip();
        EXPECT_EQ(headless::frameCounts().skipped, skipped + 1) << what;
        EXPECT_EQ(windowSize(), (WindowSize{s.width, s.height, false})) << what;
    }
}

TEST_F(Window, FullScreenGivesBackTheWindowsLastSize) {
    headless::resizeWindow(1000, 700);
    pumpEvents();
    ASSERT_TRUE(openGraphics(800, 600, true));
    pumpEvents();
    EXPECT_EQ(windowSize(), (WindowSize{1000, 700, false})) << "full screen is not the window's size";
    ASSERT_TRUE(openGraphics(800, 600, false));
    pumpEvents();
    drawBlocks();
    flip();
    const PixmapPtr window = headless::windowPicture();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->width(), 1000);
    EXPECT_EQ(window->height(), 700);
    EXPECT_EQ(windowSize(), (WindowSize{1000, 700, false}));
}
