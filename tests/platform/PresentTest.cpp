// The present compares each frame with the one on screen: an identical frame is not drawn, a changed
// one is drawn (whole, or only where it changed) to exactly the pixels of drawing it whole the plain
// way, and reading the canvas mid-frame sees everything drawn so far.
#include "Headless.h"
#include "Pictures.h"

#include "platform/Draw.h"
#include "platform/FrameCheck.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Random.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

using namespace platform;
using testing_support::differingPixels;

namespace {

class Present : public testing_support::HeadlessTest {
  protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        flip(); // shows the set-up's clear, so each test starts from a frame on screen
    }
};

long drawnFrames() {
    return headless::frameCounts().whole + headless::frameCounts().partial;
}

PixmapPtr gradient(int w, int h) {
    auto p = Pixmap::create(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) p->write(x, y, argb(255, x * 255 / w, y * 255 / h, (x + y) % 256));
    }
    return p;
}

// A frame like a menu's: a picture, a title, sprites (one scaled and turned), a line, a fade and the
// cursor. Each field is something a frame may change.
struct Scene {
    ImagePtr background = Image::fromPixmap(gradient(800, 600));
    ImagePtr sprite = Image::fromPixmap(gradient(40, 30));
    ImagePtr cursor = Image::fromPixmap(Pixmap::create(12, 18, 0xFFFFFFFF));
    ImageFontPtr font = testing_support::testFont(20);
    std::string title = "Play";
    float turn = 30, spriteX = 300, lineEnd = 500, fade = 0.3f;
    int cursorX = 400, cursorY = 300, sparks = 0;

    void draw() const {
        cls();
        setBlend(blendAlpha);
        setAlpha(1);
        setColour(255, 255, 255);
        drawImage(background, 0, 0);
        setImageFont(font);
        drawText(title, 350, 100);
        drawImage(sprite, 100, 400);
        setScale(1.5f, 1.5f);
        setRotation(turn);
        drawImage(sprite, spriteX, 200);
        setScale(1, 1);
        setRotation(0);
        setColour(255, 0, 0);
        drawLine(50, 550, lineEnd, 520);
        setBlend(blendAdditive);
        setColour(255, 255, 255);
        for (int i = 0; i < sparks; ++i) drawImage(sprite, 600.0f + i * 7, 100);
        setBlend(blendAlpha);
        setColour(0, 0, 0);
        setAlpha(fade);
        drawRect(0, 0, 800, 600);
        setAlpha(1);
        setColour(255, 255, 255);
        drawImage(cursor, static_cast<float>(cursorX), static_cast<float>(cursorY));
    }
};

// Presents the scene and checks that the window then shows exactly what drawing it whole gives.
void presentAndCheck(const Scene& scene, const std::string& what) {
    scene.draw();
    const PixmapPtr plain = headless::plainFrame();
    flip();
    const PixmapPtr shown = headless::shownFrame();
    ASSERT_TRUE(plain && shown);
    EXPECT_EQ(differingPixels(*plain, *shown), 0) << what;
}

} // namespace

TEST_F(Present, AnIdenticalFrameIsNotDrawnAgain) {
    Scene scene;
    presentAndCheck(scene, "first frame");
    const auto before = headless::frameCounts();
    const long presented = framesPresented();
    int hooks = 0;
    headless::setFrameHook([&](long) { ++hooks; });
    for (int i = 0; i < 3; ++i) {
        scene.draw();
        flip();
    }
    const auto after = headless::frameCounts();
    EXPECT_EQ(after.skipped, before.skipped + 3);
    EXPECT_EQ(after.whole + after.partial, before.whole + before.partial);
    EXPECT_EQ(after.drawCalls, before.drawCalls); // nothing was drawn
    // To the game a skipped frame is a present like any other.
    EXPECT_EQ(framesPresented(), presented + 3);
    EXPECT_EQ(hooks, 3);
}

TEST_F(Present, AFrameDifferingByOnePixelsWorthIsDrawnExactly) {
    const std::pair<std::string, std::function<void(Scene&)>> changes[] = {
        {"cursor moved by one pixel", [](Scene& s) { ++s.cursorX; }},
        {"fade alpha changed by 0.01", [](Scene& s) { s.fade += 0.01f; }},
        {"a new glyph", [](Scene& s) { s.title = "Plays"; }},
        {"a pixel of an image changed", [](Scene& s) { s.sprite->pixmap()->write(5, 5, 0xFF0000FF); }},
        {"one spark more", [](Scene& s) { ++s.sparks; }},
        {"a scaled, turned image moved by one pixel", [](Scene& s) { ++s.spriteX; }},
        {"a scaled, turned image turned by one degree", [](Scene& s) { ++s.turn; }},
        {"a line's end moved by one pixel", [](Scene& s) { ++s.lineEnd; }},
    };
    for (const auto& [what, change] : changes) {
        Scene scene;
        presentAndCheck(scene, what + ": before");
        const PixmapPtr before = headless::shownFrame();
        const long drawn = drawnFrames();
        change(scene);
        presentAndCheck(scene, what);
        EXPECT_EQ(drawnFrames(), drawn + 1) << what;
        EXPECT_GT(differingPixels(*before, *headless::shownFrame()), 0) << what << " shows no change";
    }
}

TEST_F(Present, NothingDrawnAtAlphaZeroMakesAFrameDiffer) {
    Scene scene;
    presentAndCheck(scene, "first frame");
    const long skipped = headless::frameCounts().skipped;
    scene.draw();
    setAlpha(0);
    setBlend(blendAlpha);
    drawRect(0, 0, 800, 600);
    drawText("hidden", 10, 10);
    setBlend(blendAdditive);
    drawImage(scene.sprite, 20, 20);
    setAlpha(1);
    setBlend(blendAlpha);
    flip();
    EXPECT_EQ(headless::frameCounts().skipped, skipped + 1);
}

TEST_F(Present, ReadingTheCanvasMidFrameSeesEverythingDrawnSoFar) {
    Scene scene;
    presentAndCheck(scene, "first frame");
    cls();
    setColour(255, 0, 0);
    drawRect(0, 0, 20, 20);
    EXPECT_EQ(pixel(5, 5), 0xFFFF0000u);
    setColour(0, 0, 255);
    drawRect(0, 0, 10, 10);
    EXPECT_EQ(pixel(5, 5), 0xFF0000FFu);
    EXPECT_EQ(pixel(15, 15), 0xFFFF0000u);

    // A pixmap drawn, changed and drawn again in one frame shows its old pixels where it was first drawn.
    auto changing = Pixmap::create(10, 10, 0xFF00FF00);
    setColour(255, 255, 255);
    drawPixmap(*changing, 100, 0);
    changing->clear(0xFFFFFF00);
    drawPixmap(*changing, 120, 0);
    EXPECT_EQ(pixel(105, 5), 0xFF00FF00u);
    EXPECT_EQ(pixel(125, 5), 0xFFFFFF00u);
    flip();
    const PixmapPtr shown = headless::shownFrame();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->read(105, 5), 0xFF00FF00u);
    EXPECT_EQ(shown->read(125, 5), 0xFFFFFF00u);
    EXPECT_EQ(shown->read(5, 5), 0xFF0000FFu);
}

TEST_F(Present, AFrameWithoutAClearDrawsOverThePreviousPicture) {
    cls();
    setColour(255, 0, 0);
    drawRect(0, 0, 10, 10);
    flip();
    // No clear: the picture builds up, and the same calls again change it again.
    setColour(255, 255, 255);
    setAlpha(0.5f);
    drawRect(0, 0, 10, 10);
    flip();
    const uint32_t once = headless::shownFrame()->read(5, 5);
    drawRect(0, 0, 10, 10);
    flip();
    const uint32_t twice = headless::shownFrame()->read(5, 5);
    setAlpha(1);
    EXPECT_GT(greenOf(once), 100u);
    EXPECT_GT(greenOf(twice), greenOf(once));
    EXPECT_EQ(redOf(twice), 255u);
}

TEST_F(Present, SwitchingBetweenWindowAndFullScreenDrawsTheNextFrameWhole) {
    Scene scene;
    presentAndCheck(scene, "in a window");
    for (bool fullScreen : {true, false}) {
        ASSERT_TRUE(openGraphics(800, 600, fullScreen));
        const auto before = headless::frameCounts();
        presentAndCheck(scene, fullScreen ? "full screen" : "back in a window");
        EXPECT_EQ(headless::frameCounts().whole, before.whole + 1);
        scene.draw();
        flip();
        EXPECT_EQ(headless::frameCounts().skipped, before.skipped + 1);
    }
}

// Scaled and turned images and lines are drawn from the part that a clip leaves, and can land a pixel
// differently: a small change beside them must not clip them.
TEST_F(Present, ASmallChangeBesideScaledTurnedImagesAndLinesGivesTheWholeFramesPixels) {
    auto picture = Pixmap::create(40, 30);
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) picture->write(x, y, argb(255, x * 6, y * 8, (x * y) % 256));
    }
    const auto sprite = Image::fromPixmap(picture);
    const auto cursor = Image::fromPixmap(Pixmap::create(3, 3, 0xFFFFFFFF));
    const struct {
        float scaleX, scaleY, turn;
    } looks[] = {{1.7f, 1.3f, 0}, {1, 1, 33}, {0.6f, 0.6f, 0}, {2.3f, 2.3f, 17}};
    const long partial = headless::frameCounts().partial;
    for (const auto& look : looks) {
        for (int step = 0; step < 40; ++step) {
            cls();
            setScale(look.scaleX, look.scaleY);
            setRotation(look.turn);
            drawImage(sprite, 100.3f, 100.6f);
            setScale(1, 1);
            setRotation(0);
            setColour(255, 0, 0);
            drawLine(90, 95, 230, 170);
            setColour(255, 255, 255);
            drawImage(cursor, 95.0f + step * 4, 98.0f + step * 2);
            const PixmapPtr plain = headless::plainFrame();
            flip();
            ASSERT_EQ(differingPixels(*plain, *headless::shownFrame()), 0)
                << "scale " << look.scaleX << " turn " << look.turn << ", step " << step;
        }
    }
    EXPECT_GT(headless::frameCounts().partial, partial + 100); // the cursor alone was drawn
}

// Random scenes with random small changes, in a window of the canvas's size (drawn straight into it)
// and full screen (drawn on the canvas and scaled): the window always shows what drawing the frame
// whole gives, and most changes are drawn only where they are.
TEST_F(Present, ChangedAreasGiveTheSamePixelsAsWholeFrames) {
    Scene scene;
    for (bool fullScreen : {false, true}) {
        ASSERT_TRUE(openGraphics(800, 600, fullScreen));
        Random random(fullScreen ? 7 : 3);
        auto rnd = [&](int low, int high) { return random.range(low, high); };
        const long partial = headless::frameCounts().partial;
        for (int round = 0; round < 60; ++round) {
            switch (rnd(0, 6)) {
            case 0:
                scene.cursorX = rnd(-20, 810);
                scene.cursorY = rnd(-20, 610);
                break;
            case 1:
                scene.fade = static_cast<float>(rnd(0, 100)) / 100.0f;
                break;
            case 2:
                scene.spriteX = static_cast<float>(rnd(-50, 850)) + 0.5f;
                break;
            case 3:
                scene.turn = static_cast<float>(rnd(0, 359));
                break;
            case 4:
                scene.sparks = rnd(0, 5);
                break;
            case 5:
                scene.lineEnd = static_cast<float>(rnd(0, 800));
                break;
            default:
                scene.sprite->pixmap()->write(rnd(0, 39), rnd(0, 29), 0xFF000000u | random.next());
                break;
            }
            presentAndCheck(scene, "round " + std::to_string(round) + (fullScreen ? ", full screen" : ""));
        }
        EXPECT_GT(headless::frameCounts().partial, partial + 10);
    }
    ASSERT_TRUE(openGraphics(800, 600, false));
}

namespace {

// What SDL_RENDER_DRIVER asks for and what the start-up line says of it: a name no renderer has must
// not pass for the reason of the choice (SDL itself would quietly take its first renderer).
TEST_F(Present, TheStartUpLineSaysWhatReallyChoseTheRenderer) {
    const char* before = std::getenv("SDL_RENDER_DRIVER");
    const std::string kept = before ? before : "";
    const struct {
        const char* variable; // nullptr: unset
        const char* renderer;
        const char* line;
    } cases[] = {
        {"software", "software", "renderer: software (set by SDL_RENDER_DRIVER)\n"},
        {"SOFTWARE", "software", "renderer: software (set by SDL_RENDER_DRIVER)\n"},
        {"nonsense", "software",
         "renderer: software (SDL_RENDER_DRIVER=nonsense names no renderer known here (opengl, opengles2, "
         "software); chosen instead: no display)\n"},
        {nullptr, "software", "renderer: software (no display)\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.variable ? c.variable : "unset");
        closeGraphics();
        if (c.variable) {
            ::setenv("SDL_RENDER_DRIVER", c.variable, 1);
        } else {
            ::unsetenv("SDL_RENDER_DRIVER");
        }
        ::testing::internal::CaptureStdout();
        const bool opened = openGraphics(800, 600, false);
        const std::string said = ::testing::internal::GetCapturedStdout();
        EXPECT_TRUE(opened);
        EXPECT_EQ(rendererName(), c.renderer);
        EXPECT_EQ(said, c.line);
    }
    ::setenv("SDL_RENDER_DRIVER", kept.c_str(), 1);
}

} // namespace
