// The frame clock, the animated clock, the mouse and entering a screen.
#include "Headless.h"

#include "core/FrameLoop.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "platform/Draw.h"
#include "platform/Headless.h"
#include "platform/System.h"

#include <climits>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A 60 frames a second clock on the virtual millisecond counter.
class FrameClock : public ::testing::Test {
  protected:
    void SetUp() override {
        headless::reset();
        headless::useVirtualClock(true);
        clock.SetFPS(60.0f);
    }
    void TearDown() override { headless::reset(); }
    TDeltaTime clock;
};

} // namespace

TEST_F(FrameClock, DeltaCountsIdealFramesWithoutClamping) {
    clock.Update();
    clock.Update();
    EXPECT_FLOAT_EQ(clock.CurrDelta(), 0.0f); // same millisecond
    const struct {
        int ms;
        float delta;
    } cases[] = {{16, 0.96f}, {17, 1.02f}, {33, 1.98f}, {500, 30.0f}};
    for (const auto& c : cases) {
        headless::advanceClock(c.ms);
        clock.Update();
        EXPECT_NEAR(clock.CurrDelta(), c.delta, 1e-4) << c.ms << " ms";
    }
}

TEST_F(FrameClock, CountsFramesPerSecond) {
    headless::advanceClock(1);
    for (int i = 0; i < 70; ++i) {
        clock.Update();
        headless::advanceClock(16);
    }
    EXPECT_GE(clock.FPS(), 60);
    EXPECT_LE(clock.FPS(), 64);
}

// The millisecond counter wraps after 24.8 days of play; the clocks go on through it.
TEST_F(FrameClock, ClocksKeepTimeAcrossTheCountersWrap) {
    headless::advanceClock(INT_MAX - 20);
    clock.Update();
    auto turning = stworzZegar(400, 380);
    turning->start();
    for (int i = 0; i < 3; ++i) {
        headless::advanceClock(17);
        clock.Update();
        EXPECT_NEAR(clock.CurrDelta(), 1.02f, 1e-4) << "frame " << i << " at " << millisecs() << " ms";
    }
    EXPECT_LT(millisecs(), 0); // wrapped
    headless::advanceClock(600 - 3 * 17);
    turning->update();
    EXPECT_EQ(turning->frame, 0); // exactly on the tick
    headless::advanceClock(1);
    turning->update();
    EXPECT_EQ(turning->frame, 1);
    for (int i = 0; i < 140; ++i) {
        headless::advanceClock(16);
        clock.Update();
    }
    EXPECT_GE(clock.FPS(), 60);
    EXPECT_LE(clock.FPS(), 64);
}

// Setting the counter back (a test's virtual clock) and restarting the clocks gives no negative delta
// and no clock waiting for a time long gone.
TEST_F(FrameClock, RestartingFollowsTheCounterBack) {
    deltatime = TDeltaTime::Create(60);
    zegar = stworzZegar(400, 380);
    headless::advanceClock(5000);
    deltatime->Update();
    zegar->start();
    headless::reset();
    headless::useVirtualClock(true);
    restartClocks();
    headless::advanceClock(17);
    deltatime->Update();
    EXPECT_NEAR(deltatime->CurrDelta(), 1.02f, 1e-4);
    headless::advanceClock(601);
    zegar->update();
    EXPECT_EQ(zegar->frame, 1);
    deltatime.reset();
    zegar.reset();
}

TEST(Mouse, HitLastsOneFrameAndHeldLastsWhileDown) {
    headless::reset();
    TPuzzelMouse m;
    headless::queueMouseMove(10, 20);
    headless::queueMouseDown();
    headless::queueMouseUp(); // pressed and released between two polls
    m.fetchState();
    EXPECT_TRUE(m.leftHit);
    EXPECT_FALSE(m.leftDown);
    EXPECT_EQ(m.x, 10);
    EXPECT_EQ(m.y, 20);
    m.fetchState();
    EXPECT_FALSE(m.leftHit);

    headless::queueMouseDown();
    m.fetchState();
    EXPECT_TRUE(m.leftHit);
    EXPECT_TRUE(m.leftDown);
    for (int frame = 0; frame < 3; ++frame) {
        m.fetchState();
        EXPECT_FALSE(m.leftHit);
        EXPECT_TRUE(m.leftDown);
    }
    headless::queueMouseUp();
    m.fetchState();
    EXPECT_FALSE(m.leftDown);
}

class Cursor : public testing_support::HeadlessTest {};

TEST_F(Cursor, PixelOneOneLandsOnThePointerOpaqueAndResetsTheDrawingState) {
    testing_support::TempFolder dir;
    auto arrow = Pixmap::create(8, 8, 0x00000000);
    arrow->write(1, 1, 0xFFFFFF00);
    arrow->write(2, 2, 0xFF00FF00);
    ASSERT_TRUE(savePng(*arrow, dir.path() + "/kursor.png"));
    TPuzzelMouse m;
    m.loadCursor(dir.path() + "/kursor.png", 1, 1);
    ASSERT_TRUE(m.cursorImage);
    m.x = 300;
    m.y = 200;
    setAlpha(0.3f);
    setScale(2, 2);
    setColour(10, 20, 30);
    setBlend(blendAdditive);
    m.Draw();
    EXPECT_EQ(pixel(300, 200), 0xFFFFFF00u);
    EXPECT_EQ(pixel(301, 201), 0xFF00FF00u);
    EXPECT_EQ(pixel(299, 199), 0xFF000000u);
    EXPECT_EQ(getAlpha(), 1.0f);
    EXPECT_EQ(getScaleX(), 1.0f);
    EXPECT_EQ(getBlend(), blendAlpha);
}

// A screen entered does not see keys and clicks from before it, whether counted already or still
// waiting in the system; the pointer and a held button stay.
TEST(EnteringAScreen, ForgetsEarlierHitsButKeepsThePointerAndTheHeldButton) {
    headless::reset();
    TPuzzelMouse m;
    headless::queueMouseMove(120, 80);
    headless::queueMouseDown();
    headless::queueKey(Key::S);
    pumpEvents();                    // counted
    headless::queueKey(Key::Escape); // not pumped yet
    {
        const ScreenScope screen("test");
        EXPECT_EQ(currentScreen(), "test");
        m.fetchState();
        EXPECT_FALSE(m.leftHit);
        EXPECT_TRUE(m.leftDown);
        EXPECT_EQ(m.x, 120);
        EXPECT_EQ(m.y, 80);
        EXPECT_EQ(keyHits(Key::S), 0);
        EXPECT_EQ(keyHits(Key::Escape), 0);
        {
            const ScreenScope inner("inner");
            EXPECT_EQ(runningScreens(), (std::vector<std::string>{"test", "inner"}));
        }
        headless::queueKey(Key::S); // hits made on the screen count
        m.fetchState();
        EXPECT_EQ(keyHits(Key::S), 1);
    }
    EXPECT_EQ(currentScreen(), "");
    headless::reset();
}
