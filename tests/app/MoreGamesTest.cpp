// The more-games screen through its real loop: the columns and their strict borders, the previews and
// the badge, the pages it opens (through the platform's seam, never a browser), leaving full screen
// for them, Escape and Quit, and the quit button's look.
#include "ScreenFixture.h"

#include "app/StartUp.h"
#include "app/TGameSettings.h"
#include "app/TMoreGames.h"
#include "gui/TButton.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/Input.h"
#include "platform/Pixmap.h"

#include <gtest/gtest.h>

namespace {

using testing_support::ScreenTest;

// Frames until the screen has faded in from black.
constexpr long fadedIn = 22;

class MoreGames : public ScreenTest {
  protected:
    TMoreGames& screen() { return *moreGamesWindow; }
    long runScreen(long budget = 1000) {
        return run([] { moreGamesWindow->start(); }, budget);
    }
    static void escape() { platform::headless::queueKey(platform::Key::Escape); }
    // The address of a page of the data tree, as the screen opens it.
    static std::string pageUrl(const std::string& relative) {
        return "file://" + platform::currentFolder() + "/" + relative;
    }
};

TEST_F(MoreGames, ItsPagesAreTheGamesOwnInTheDataTree) {
    const std::string pages[4] = {"web/index.html", "web/mountain-lake.html", "web/stone-mosaic.html",
                                  "web/flower-garden.html"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(screen().webPages[i], pageUrl(pages[i]));
        EXPECT_EQ(platform::fileType(pages[i]), platform::fileFile) << pages[i];
    }
}

TEST_F(MoreGames, ThePointerOnAColumnBorderShowsNoPreviewAndAClickThereOpensNothing) {
    struct Point {
        int x, y, area;
    };
    const Point points[] = {{266, 300, 0}, {273, 300, 0}, {530, 300, 0}, {536, 300, 0},
                            {100, 537, 0}, {400, 0, 0},   {0, 300, 0},   {265, 300, 1},
                            {274, 536, 2}, {529, 1, 2},   {537, 300, 3}, {799, 536, 3}};
    std::vector<int> areas;
    std::vector<size_t> opened;
    long frame = fadedIn;
    for (const Point& p : points) {
        script[frame] = [p] { click(p.x, p.y); };
        script[frame + 1] = [&] { areas.push_back(screen().hoverArea); };
        script[frame + 2] = [&] { opened.push_back(pagesOpened.size()); };
        frame += 3;
    }
    script[frame] = [] { escape(); };
    runScreen();

    ASSERT_EQ(areas.size(), std::size(points));
    size_t pages = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Point& p = points[i];
        EXPECT_EQ(areas[i], p.area) << "(" << p.x << ", " << p.y << ")";
        if (p.area > 0) {
            ASSERT_LT(pages, pagesOpened.size());
            EXPECT_EQ(pagesOpened[pages++], screen().webPages[static_cast<size_t>(p.area)]);
        }
        EXPECT_EQ(opened[i], pages) << "(" << p.x << ", " << p.y << ")";
    }
}

TEST_F(MoreGames, HoveringFromTheFirstColumnToTheThirdMovesPreviewAndBadgeInTheSameFrame) {
    auto background = platform::loadPixmap("gfx/moreGames.jpg");
    auto preview3 = platform::loadPixmap("gfx/gui/mg_03.png");
    auto badge = platform::loadPixmap("gfx/gui/more_info.png");
    ASSERT_TRUE(background && preview3 && badge);
    const int badgeLeft1 = 133 - badge->width() / 2, badgeLeft3 = 675 - badge->width() / 2;
    // A pixel in the middle of the badge, where it is opaque.
    const int bx = badge->width() / 2, by = badge->height() / 2;
    ASSERT_EQ(platform::alphaOf(badge->read(bx, by)), 255u);

    script[fadedIn] = [] { moveTo(100, 200); };
    script[fadedIn + 1] = [&] {
        EXPECT_EQ(screen().hoverArea, 1);
        EXPECT_EQ(pixel(badgeLeft1 + bx, 300 + by), badge->read(bx, by));
        moveTo(700, 200);
    };
    script[fadedIn + 2] = [&] {
        EXPECT_EQ(screen().hoverArea, 3);
        saveCanvas("more-games-preview");
        EXPECT_EQ(pixel(badgeLeft3 + bx, 300 + by), badge->read(bx, by));
        // The first column is back to the screen's own picture; the third shows its preview.
        EXPECT_EQ(pixel(badgeLeft1 + bx, 300 + by), background->read(badgeLeft1 + bx, 300 + by));
        EXPECT_EQ(pixel(600, 100), preview3->read(600 - 536, 100));
        escape();
    };
    runScreen();
}

TEST_F(MoreGames, EscapeClosesAtOnceAndQuitFadesToBlackFirst) {
    // A key queued in a frame's hook is seen by that frame's keyboard check.
    script[fadedIn] = [] { escape(); };
    EXPECT_EQ(runScreen(), fadedIn);
    EXPECT_EQ(screen().fadeAlpha, 0.0f);
    EXPECT_EQ(screen().fadeTarget, 0.0f);

    script.clear();
    uint32_t lastCorner = 0;
    everyFrame = [&](long) { lastCorner = pixel(10, 10); };
    script[fadedIn] = [] { click(740, 568); };
    const long quit = runScreen();
    EXPECT_EQ(screen().fadeAlpha, 1.0f);
    EXPECT_NEAR(quit - (fadedIn + 1), 20, 1) << "a fade of 20 ideal frames after the click";
    EXPECT_EQ(lastCorner, platform::argb(255, 0, 0, 0));
    EXPECT_TRUE(pagesOpened.empty());
}

TEST_F(MoreGames, TheGoToButtonOpensTheHomePageAndKeepsTheScreenOpen) {
    script[fadedIn] = [] { click(400, 565); };
    script[fadedIn + 10] = [] { escape(); };
    const long frames = runScreen();
    EXPECT_EQ(frames, fadedIn + 10);
    ASSERT_EQ(pagesOpened.size(), 1u);
    EXPECT_EQ(pagesOpened[0], pageUrl("web/index.html"));
}

// Before a page opens the game leaves full screen, judged by the mode in force: the first link leaves
// it, later ones keep the window, and the stored setting is not changed.
TEST_F(MoreGames, ALinkClickInFullScreenLeavesFullScreenOnce) {
    struct Case {
        int stored, edited;
        bool inForce;
    };
    for (const Case c : {Case{1, 1, true}, Case{0, 1, true}, Case{1, 0, false}, Case{0, 0, false}}) {
        settings->fullScreen = c.stored;
        settings->editFullScreen = c.edited;
        ASSERT_TRUE(platform::openGraphics(800, 600, c.inForce));
        std::vector<bool> fullScreen;
        script.clear();
        pagesOpened.clear();
        script[5] = [] { click(100, 200); };
        script[7] = [&] { fullScreen.push_back(platform::isFullScreen()); };
        script[8] = [] { click(400, 565); };
        script[10] = [&] { fullScreen.push_back(platform::isFullScreen()); };
        script[11] = [] { click(700, 200); };
        script[13] = [&] {
            fullScreen.push_back(platform::isFullScreen());
            escape();
        };
        runScreen();
        EXPECT_EQ(fullScreen, (std::vector<bool>{false, false, false})) << "stored " << c.stored;
        EXPECT_EQ(pagesOpened.size(), 3u);
        EXPECT_EQ(settings->fullScreen, c.stored);
    }
}

TEST_F(MoreGames, TheQuitButtonIsAlwaysHalfTransparentAndGrowsWhenHovered) {
    const auto quit = screen().menu->GetItem(2);
    ASSERT_TRUE(quit);
    auto background = platform::loadPixmap("gfx/moreGames.jpg");
    auto image = platform::loadPixmap("gfx/gui/quit.png");
    ASSERT_TRUE(background && image);
    // At rest: every opaque pixel of the button is half the button, half the picture behind it.
    script[fadedIn] = [&] {
        EXPECT_EQ(quit->alpha, 0.5f);
        EXPECT_EQ(quit->scale, 1.0f);
        const int x = image->width() / 2, y = image->height() / 2;
        const uint32_t b = image->read(x, y), g = background->read(700 + x, 553 + y),
                       drawn = pixel(700 + x, 553 + y);
        ASSERT_EQ(platform::alphaOf(b), 255u);
        EXPECT_NEAR(platform::redOf(drawn), (platform::redOf(b) + platform::redOf(g)) / 2.0, 2);
        EXPECT_NEAR(platform::greenOf(drawn), (platform::greenOf(b) + platform::greenOf(g)) / 2.0, 2);
        EXPECT_NEAR(platform::blueOf(drawn), (platform::blueOf(b) + platform::blueOf(g)) / 2.0, 2);
        moveTo(740, 568);
    };
    float grown = 0;
    script[fadedIn + 12] = [&] {
        grown = quit->scale;
        EXPECT_EQ(quit->alpha, 0.5f);
        saveCanvas("more-games-quit-hovered");
        escape();
    };
    runScreen();
    EXPECT_GT(grown, 1.1f);
}

} // namespace
