// The more-games screen through its real loop under scripted play: the columns and their strict
// borders, the previews and the badge, the pages it opens (recorded by the platform under the virtual
// clock, never a browser), leaving full screen for them, Escape and Quit, and the quit button's look.
#include "ScreenFixture.h"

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

using namespace testing_support;
using platform::Key;

class MoreGames : public ScreenTest {
  protected:
    static TMoreGames& screen() { return *moreGamesWindow; }
    RunResult runScreen(GameRun& run) {
        return playScreen(run, [] { moreGamesWindow->start(); });
    }
    static Condition fadedIn() {
        return {"the screen to fade in", [] { return moreGamesWindow->fadeAlpha == 0; }};
    }
    // The addresses of the pages opened so far in this run.
    static std::vector<std::string> pagesOpened() {
        std::vector<std::string> urls;
        for (const auto& shown : platform::headless::urlsOpened()) urls.push_back(shown.text);
        return urls;
    }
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
    struct Spot {
        int x, y, area;
    };
    const Spot spots[] = {{266, 300, 0}, {273, 300, 0}, {530, 300, 0}, {536, 300, 0},
                          {100, 537, 0}, {400, 0, 0},   {0, 300, 0},   {265, 300, 1},
                          {274, 536, 2}, {529, 1, 2},   {537, 300, 3}, {799, 536, 3}};
    std::vector<int> areas;
    std::vector<size_t> opened;
    std::vector<std::string> pages;
    Script script;
    script.when(fadedIn());
    for (const Spot& s : spots) {
        script.click({s.x, s.y}).then([&] {
            areas.push_back(screen().hoverArea);
            opened.push_back(platform::headless::urlsOpened().size());
        });
    }
    script.then([&] { pages = pagesOpened(); }).key(Key::Escape);
    GameRun run(script);
    runScreen(run);

    ASSERT_EQ(areas.size(), std::size(spots));
    size_t links = 0;
    for (size_t i = 0; i < areas.size(); ++i) {
        const Spot& s = spots[i];
        SCOPED_TRACE("(" + std::to_string(s.x) + ", " + std::to_string(s.y) + ")");
        EXPECT_EQ(areas[i], s.area);
        if (s.area > 0) {
            ASSERT_LT(links, pages.size());
            EXPECT_EQ(pages[links++], screen().webPages[static_cast<size_t>(s.area)]);
        }
        EXPECT_EQ(opened[i], links);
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

    Script script;
    script.when(fadedIn()).move({100, 200}).then([&] {
        EXPECT_EQ(screen().hoverArea, 1);
        EXPECT_EQ(pixel(badgeLeft1 + bx, 300 + by), badge->read(bx, by));
    });
    script.move({700, 200}).then([&] {
        EXPECT_EQ(screen().hoverArea, 3);
        captureFrame("more-games-preview");
        EXPECT_EQ(pixel(badgeLeft3 + bx, 300 + by), badge->read(bx, by));
        // The first column is back to the screen's own picture; the third shows its preview.
        EXPECT_EQ(pixel(badgeLeft1 + bx, 300 + by), background->read(badgeLeft1 + bx, 300 + by));
        EXPECT_EQ(pixel(600, 100), preview3->read(600 - 536, 100));
    });
    script.key(Key::Escape);
    GameRun run(script);
    runScreen(run);
}

TEST_F(MoreGames, EscapeClosesAtOnceAndQuitFadesToBlackFirst) {
    long keyAt = 0;
    Script escape;
    escape.when(fadedIn()).then([&] { keyAt = platform::framesPresented(); }).key(Key::Escape);
    GameRun escaping(escape);
    runScreen(escaping);
    EXPECT_EQ(platform::framesPresented(), keyAt) << "closed in the frame of the key";
    EXPECT_EQ(screen().fadeAlpha, 0.0f);
    EXPECT_EQ(screen().fadeTarget, 0.0f);

    long clickSeen = 0;
    uint32_t lastCorner = 0;
    Script quit;
    quit.when(fadedIn())
        .move({740, 568})
        .press()
        .then([&] { clickSeen = platform::framesPresented(); })
        .release();
    GameRun quitting(quit);
    quitting.onFrame([&](long) { lastCorner = pixel(10, 10); });
    runScreen(quitting);
    EXPECT_EQ(screen().fadeAlpha, 1.0f);
    EXPECT_NEAR(platform::framesPresented() - clickSeen, 20, 1)
        << "a fade of 20 ideal frames after the click";
    EXPECT_EQ(lastCorner, platform::argb(255, 0, 0, 0));
}

TEST_F(MoreGames, TheGoToButtonOpensTheHomePageAndKeepsTheScreenOpen) {
    std::vector<std::string> pages;
    Script script;
    // Still running ten frames after the click, the home page opened once.
    script.when(fadedIn())
        .click({400, 565})
        .afterFrames(10)
        .then([&] { pages = pagesOpened(); })
        .key(Key::Escape);
    GameRun run(script);
    runScreen(run);
    EXPECT_EQ(pages, std::vector<std::string>{pageUrl("web/index.html")});
}

// Before a page opens the game leaves full screen, judged by the mode in force: the first link leaves
// it, later ones keep the window, and the stored setting is not changed.
TEST_F(MoreGames, ALinkClickInFullScreenLeavesFullScreenOnce) {
    struct Case {
        int stored, edited;
        bool inForce;
    };
    for (const Case c : {Case{1, 1, true}, Case{0, 1, true}, Case{1, 0, false}, Case{0, 0, false}}) {
        SCOPED_TRACE("stored " + std::to_string(c.stored) + ", in force " + std::to_string(c.inForce));
        settings->fullScreen = c.stored;
        settings->editFullScreen = c.edited;
        ASSERT_TRUE(platform::openGraphics(800, 600, c.inForce));
        std::vector<bool> fullScreen;
        size_t pages = 0;
        auto note = [&] { fullScreen.push_back(platform::isFullScreen()); };
        Script script;
        script.afterFrames(3)
            .click({100, 200})
            .then(note)
            .click({400, 565})
            .then(note)
            .click({700, 200})
            .then(note);
        script.then([&] { pages = platform::headless::urlsOpened().size(); }).key(Key::Escape);
        GameRun run(script);
        runScreen(run);
        EXPECT_EQ(fullScreen, (std::vector<bool>{false, false, false}));
        EXPECT_EQ(pages, 3u);
        EXPECT_EQ(settings->fullScreen, c.stored);
    }
}

TEST_F(MoreGames, TheQuitButtonIsAlwaysHalfTransparentAndGrowsWhenHovered) {
    const auto quit = screen().menu->GetItem(2);
    ASSERT_TRUE(quit);
    auto background = platform::loadPixmap("gfx/moreGames.jpg");
    auto image = platform::loadPixmap("gfx/gui/quit.png");
    ASSERT_TRUE(background && image);
    float grown = 0;
    Script script;
    // At rest: a pixel of the button is half the button, half the picture behind it.
    script.when(fadedIn()).then([&] {
        EXPECT_EQ(quit->alpha, 0.5f);
        EXPECT_EQ(quit->scale, 1.0f);
        const int x = image->width() / 2, y = image->height() / 2;
        const uint32_t b = image->read(x, y), g = background->read(700 + x, 553 + y);
        const uint32_t drawn = pixel(700 + x, 553 + y);
        ASSERT_EQ(platform::alphaOf(b), 255u);
        EXPECT_NEAR(platform::redOf(drawn), (platform::redOf(b) + platform::redOf(g)) / 2.0, 2);
        EXPECT_NEAR(platform::greenOf(drawn), (platform::greenOf(b) + platform::greenOf(g)) / 2.0, 2);
        EXPECT_NEAR(platform::blueOf(drawn), (platform::blueOf(b) + platform::blueOf(g)) / 2.0, 2);
    });
    script.move({740, 568}).afterFrames(12).then([&] {
        grown = quit->scale;
        EXPECT_EQ(quit->alpha, 0.5f);
        captureFrame("more-games-quit-hovered");
    });
    script.key(Key::Escape);
    GameRun run(script);
    runScreen(run);
    EXPECT_GT(grown, 1.1f);
}

} // namespace
