// The loading screen while a puzzle is cut: its frames at most sixty times a second, the clock turning
// with real time, the system and the music kept going, and the screen's name while it runs.
#include "Headless.h"
#include "ScriptedPlay.h"

#include "app/TLoadingScreen.h"
#include "core/FrameLoop.h"
#include "core/TDeltaTime.h"
#include "core/TZegar.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

class LoadingScreenTest : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        savedFrames = TZegar::img;
        savedClock = zegar;
        for (int i = 0; i < 10; ++i) {
            TZegar::img[i] = platform::Image::fromPixmap(
                platform::Pixmap::create(20, 20, platform::argb(255, 0, 20 * i, 200)));
            TZegar::img[i]->midHandle();
        }
        zegar = stworzZegar(400, 380);
        deltatime = TDeltaTime::Create(60);
    }
    void TearDown() override {
        TZegar::img = savedFrames;
        zegar = savedClock;
        deltatime.reset();
        HeadlessTest::TearDown();
    }
    static platform::ImagePtr redPicture() {
        return platform::Image::fromPixmap(platform::Pixmap::create(800, 600, platform::argb(255, 200, 40, 10)));
    }
    // An 8 x 6 grid of round knobs over a plain 640 x 480 picture, ready to cut.
    static void prepare(TRozcinacz& r) {
        platform::seedRnd(3);
        TKreatorKlockow generator;
        generator.style = 0;
        generator.createGrid(8, 6, 640, 480, 0, 0);
        r.setup(platform::Pixmap::create(640, 480, platform::argb(255, 90, 120, 30)), generator.drawOn(640, 480),
                generator.drawOn(640, 480));
    }
    std::array<platform::ImagePtr, 10> savedFrames;
    std::shared_ptr<TZegar> savedClock;
};

TEST_F(LoadingScreenTest, ShowsBackgroundAndClockAtMostSixtyTimesASecond) {
    uint32_t background = 0, clock = 0;
    platform::headless::setFrameHook([&](long) {
        background = pixel(10, 10);
        clock = pixel(400, 380);
    });
    const long before = platform::framesPresented();
    TLoadingScreen loading(redPicture());
    loading.frame(); // the caller's loop presented the frame just before
    EXPECT_EQ(platform::framesPresented(), before);
    platform::headless::advanceClock(20);
    loading.frame();
    EXPECT_EQ(platform::framesPresented(), before + 1);
    EXPECT_EQ(background & 0xFFFFFF, 0xC8280Au);
    EXPECT_EQ(clock & 0xFFFFFF, 0x0000C8u); // frame 0
    loading.frame();                        // the next frame is not due yet
    EXPECT_EQ(platform::framesPresented(), before + 1);
    platform::headless::advanceClock(20);
    loading.frame();
    EXPECT_EQ(platform::framesPresented(), before + 2);

    // The clock turns with real time while the cutter works.
    platform::headless::advanceClock(700);
    loading.frame();
    EXPECT_EQ(zegar->frame, 1);
    EXPECT_GT(delta, 40.0f); // the frame clock saw the 700 ms
}

TEST_F(LoadingScreenTest, CutKeepsTheSystemAndMusicGoingWithoutWaitingForFrames) {
    TRozcinacz r;
    prepare(r);
    platform::headless::advanceClock(50);
    platform::headless::queueMouseMove(123, 45);
    const long before = platform::framesPresented();
    TLoadingScreen loading(redPicture());
    const TCutPuzzle cut = r.potnij(640, 480, &loading);
    EXPECT_EQ(cut.piecesInOrder.size(), 48u);
    EXPECT_EQ(platform::mouseX(), 123); // the system events were pumped during the cut
    // No time passes on the virtual clock during the cut, so no frame was due.
    EXPECT_EQ(platform::framesPresented(), before);
    EXPECT_EQ(zegar->frame, 0);
}

TEST_F(LoadingScreenTest, WorkTakingTimeShowsLoadingFramesWithTheClockTurning) {
    TRozcinacz r;
    prepare(r);
    std::vector<int> clockFrames;
    size_t pieces = 0;
    testing_support::GameRun run;
    run.workTime(20).onFrame([&](long) {
        EXPECT_EQ(currentScreen(), "loading");
        EXPECT_EQ(pixel(10, 10) & 0xFFFFFF, 0xC8280Au);
        clockFrames.push_back(zegar->frame);
    });
    const auto result = run.play([&] {
        TLoadingScreen loading(redPicture());
        pieces = r.potnij(640, 480, &loading).piecesInOrder.size();
        return 0;
    });
    EXPECT_EQ(pieces, 48u);
    EXPECT_GT(result.frames, 20);
    ASSERT_FALSE(clockFrames.empty());
    EXPECT_GE(clockFrames.back(), 2); // a turn every 600 ms of the work
    EXPECT_EQ(currentScreen(), "");
}

} // namespace
