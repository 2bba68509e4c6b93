// The credits screen through its real loop under scripted play: the pieces' flights in and out, when
// the screen closes, their start points, the flight time at any frame rate, sparks, the menu behind,
// and a credits file that lacks a key.
#include "AlteredDataTree.h"
#include "ScreenFixture.h"

#include "app/TCredits.h"
#include "app/TGame.h"
#include "core/TDeltaTime.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "play/TSpark.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <set>

namespace {

using namespace testing_support;

class Credits : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The menu as the player leaves it for the credits: its buttons have slid in and settled.
        delta = 1;
        for (int i = 0; i < 100; ++i) game->update();
        game->menu->State();
    }
    static TCredits& credits() { return *autorzy; }
    RunResult runCredits(GameRun& run, float steadyDelta = 0) {
        return playScreen(
            run, [] { autorzy->start(); }, steadyDelta);
    }
    static bool allHome() {
        for (const auto& p : credits().pieces) {
            if (p->t != 1) return false;
        }
        return true;
    }
    static Condition piecesHome() { return {"every piece home", allHome}; }
    // Sparks made in this frame: every spark is aged twice a frame (behind the menu's drawing and over
    // the pieces), so only this frame's own have two frames less than they were born with.
    static int newSparks() {
        int n = 0;
        for (const auto& s : SparkList) n += s->life == s->lifeTotal - 2 ? 1 : 0;
        return n;
    }
};

TEST_F(Credits, TheCardIsLoadedAsFortyEightPiecesAtTheirPlaces) {
    ASSERT_EQ(credits().pieces.size(), 48u);
    for (const auto& p : credits().pieces) {
        ASSERT_TRUE(p->image);
        EXPECT_GE(p->homeX, 0);
        EXPECT_GE(p->homeY, 0);
        EXPECT_LE(p->homeX + static_cast<float>(p->image->width()), 800);
        EXPECT_LE(p->homeY + static_cast<float>(p->image->height()), 600);
    }
}

TEST_F(Credits, AClickInTheVeryFirstFrameSendsThePiecesBackAndTheScreenClosesAfterTheirShortReturn) {
    Script script;
    script.atFrame(1).press().release(); // the earliest click: the game sees it in frame 2
    GameRun run(script);
    const RunResult result = runCredits(run);
    // Two frames in, two frames back out.
    EXPECT_EQ(result.frames, 4);
    for (const auto& p : credits().pieces) {
        EXPECT_EQ(p->direction, -1);
        EXPECT_EQ(p->t, 0.0f);
        EXPECT_EQ(p->alphaTarget, 0.0f);
        EXPECT_EQ(p->x, static_cast<float>(static_cast<int>(p->startX)));
        EXPECT_EQ(p->y, static_cast<float>(static_cast<int>(p->startY)));
    }
}

TEST_F(Credits, OnlyTheFirstAndLastPiecesDecideWhenTheScreenCloses) {
    Script script;
    // In the frame that sees the click the last piece is pushed back half way and every middle piece
    // all the way home: the middle ones must not hold the screen open, the last one must.
    script.atFrame(5).press().then([] {
        auto& pieces = credits().pieces;
        for (size_t i = 1; i + 1 < pieces.size(); ++i) pieces[i]->t = 1;
        pieces.back()->t = 0.5f;
    });
    std::vector<float> lastT;
    GameRun run(script);
    run.onFrame([&](long) { lastT.push_back(credits().pieces.back()->t); });
    const RunResult result = runCredits(run);

    const size_t frames = static_cast<size_t>(result.frames);
    ASSERT_GE(frames, 8u);
    EXPECT_EQ(lastT[frames - 1], 0.0f);
    EXPECT_GT(lastT[frames - 2], 0.0f) << "closed only after the last piece was back";
    EXPECT_NEAR(result.frames, 6 + 25, 2); // half a flight back at about one ideal frame a frame
    EXPECT_EQ(credits().pieces.front()->t, 0.0f);
    for (size_t i = 1; i + 1 < credits().pieces.size(); ++i) EXPECT_GT(credits().pieces[i]->t, 0.0f);
}

TEST_F(Credits, EveryStartPointLiesOutsideTheScreenOrOnItsBorderAndTheCurveBendsTowardACorner) {
    // The eight cases, with x drawn before y: the ranges of the start point and the corner.
    struct Case {
        int xLow, xHigh, yLow, yHigh;
        float controlX, controlY;
    };
    const Case cases[8] = {{-100, 0, -100, 0, 0, 600},    {0, 800, -100, 0, 0, 600},
                           {800, 900, -100, 0, 800, 600}, {-100, 0, 0, 600, 800, 600},
                           {800, 900, 0, 600, 0, 0},      {-100, 0, 600, 700, 0, 0},
                           {0, 800, 600, 700, 0, 0},      {800, 900, 600, 700, 800, 0}};
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        platform::seedRnd(seed);
        credits().losujPuzelki();
        platform::Random twin(seed);
        for (const auto& p : credits().pieces) {
            const int k = twin.range(0, 7);
            seen.insert(k);
            const Case& c = cases[k];
            const float x = static_cast<float>(twin.range(c.xLow, c.xHigh));
            const float y = static_cast<float>(twin.range(c.yLow, c.yHigh));
            ASSERT_EQ(p->startX, x) << "case " << k;
            ASSERT_EQ(p->startY, y) << "case " << k;
            EXPECT_EQ(p->controlX, c.controlX);
            EXPECT_EQ(p->controlY, c.controlY);
            EXPECT_TRUE(x <= 0 || x >= 800 || y <= 0 || y >= 600)
                << "(" << x << ", " << y << ") is on the screen";
            EXPECT_EQ(p->t, 0.000000001f);
            EXPECT_EQ(p->alpha, 0.0f);
            EXPECT_EQ(p->alphaTarget, 1.0f);
            EXPECT_EQ(p->direction, 1);
        }
    }
    EXPECT_EQ(seen.size(), 8u);
}

class CreditsFlightTime : public Credits, public ::testing::WithParamInterface<std::pair<float, long>> {};

TEST_P(CreditsFlightTime, PiecesArriveHomeInFiftyIdealFramesAtAnyFrameRate) {
    const auto [steadyDelta, expected] = GetParam();
    long arrived = 0;
    Script script;
    script.when(piecesHome()).click({400, 300});
    GameRun run(script);
    run.onFrame([&](long frame) {
        if (arrived != 0 || !allHome()) return;
        arrived = frame;
        for (const auto& p : credits().pieces) {
            EXPECT_EQ(p->x, static_cast<float>(static_cast<int>(p->homeX)));
            EXPECT_EQ(p->y, static_cast<float>(static_cast<int>(p->homeY)));
            EXPECT_NEAR(p->alpha, 1.0f, 1e-5f); // faded in with them, but for float rounding
        }
    });
    runCredits(run, steadyDelta);
    EXPECT_EQ(arrived, expected);
}

INSTANTIATE_TEST_SUITE_P(Deltas, CreditsFlightTime,
                         ::testing::Values(std::make_pair(2.0f, 25L), std::make_pair(0.5f, 100L),
                                           std::make_pair(1.0f, 50L)));

TEST_F(Credits, PiecesSparkEveryFrameInAboutHalfTheFramesOutAndNotAtRest) {
    std::vector<int> sparks;
    // Frames of 16 and 17 ms: home after 51 frames; the click is seen in frame 60, gone by about 110.
    Script script;
    script.atFrame(59).press().release();
    GameRun run(script);
    run.onFrame([&](long) { sparks.push_back(newSparks()); });
    const RunResult result = runCredits(run);
    ASSERT_GT(result.frames, 100);
    for (size_t f = 1; f <= 50; ++f) EXPECT_EQ(sparks[f - 1], 48) << "frame " << f;
    for (size_t f = 53; f <= 60; ++f) EXPECT_EQ(sparks[f - 1], 0) << "frame " << f;
    int out = 0;
    for (size_t f = 61; f <= 100; ++f) out += sparks[f - 1];
    EXPECT_NEAR(out, 40 * 48 / 2, 40 * 48 / 10) << "about half the pieces spark in each frame out";
}

TEST_F(Credits, EscapeDoesNothingHereAndDoesNotReachTheMenu) {
    Script script;
    script.atFrame(3).key(platform::Key::Escape).atFrame(10).press().release();
    GameRun run(script);
    int escapesLeft = -1;
    const RunResult result = run.play([&] {
        autorzy->start();
        escapesLeft = platform::keyHits(platform::Key::Escape); // what the menu would see next
        return 0;
    });
    EXPECT_GT(result.frames, 10);
    EXPECT_EQ(escapesLeft, 0);
}

TEST_F(Credits, TheMenuStaysVisibleBehindTheCard) {
    Script script;
    script.atFrame(60).then([] {
        // Beside the card the menu picture shows, but for a few sparks drifting off the pieces.
        auto menu = platform::loadPixmap("gfx/menu-screen.jpg");
        auto frame = captureFrame("credits-assembled");
        ASSERT_TRUE(menu && frame);
        int same = 0, looked = 0;
        for (int x = 2; x < 66; x += 7) {
            for (int y = 2; y < 600; y += 13) {
                ++looked;
                same += frame->read(x, y) == menu->read(x, y) ? 1 : 0;
            }
        }
        EXPECT_GT(same, looked * 3 / 4);
    });
    script.atFrame(65).click({400, 300});
    GameRun run(script);
    run.capture(20, "credits-flying-in").capture(75, "credits-flying-out");
    runCredits(run);
}

// A credits file that lacks a key, or that places a piece off the screen (which would leave a hole
// in the card), stops the game with a message naming the key when the credits first open (they load
// then, not at start-up): the game is run from scratch on a data tree that is the real one but for
// that file, and the player clicks Credits as soon as the buttons are in place.
TEST(CreditsData, ADamagedFileStopsTheGameAtTheCreditsWithTheMessageNamingTheKey) {
    const std::string real = platform::loadText(dataPath("dane/credits.tsc")).value_or("");
    ASSERT_NE(real.find("p17="), std::string::npos);
    // The file with the line of key `key` replaced by `line` ("" drops it).
    auto withLine = [&](const std::string& key, const std::string& line) {
        std::string text = real;
        const size_t at = text.find("\t" + key + "=") + 1;
        text.replace(at, text.find('\n', at) + 1 - at, line.empty() ? "" : line + "\n");
        return text;
    };
    const struct {
        const char* what;
        std::string file;
        const char* message;
    } cases[] = {
        {"a key missing", withLine("p17", ""), "The key puzle::p17 does not exist"},
        {"far off to the right", withLine("p5", "p5=1e30,60"),
         "puzle::p5 of dane/credits.tsc places its piece off"},
        {"left of the screen", withLine("p0", "p0=-20,60"),
         "puzle::p0 of dane/credits.tsc places its piece off"},
        {"past the bottom", withLine("p47", "p47=400,590"),
         "puzle::p47 of dane/credits.tsc places its piece off"},
        {"beyond any float", withLine("p9", "p9=300,1e39"),
         "puzle::p9 of dane/credits.tsc places its piece off"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempHome home;
        AlteredDataTree tree({{"dane/credits.tsc", c.file}});
        RunResult run;
        bool menuRan = false;
        Script script;
        script
            .when({"the menu's buttons in place",
                   [] { return game->slideX[4] == 325 && game->slideAlpha[0] == 0; }})
            .then([&] { menuRan = true; })
            .click({400, 415});
        EXPECT_NONFATAL_FAILURE(run = GameRun(script).play(), c.message);
        EXPECT_TRUE(menuRan) << "start-up went through to the menu";
        EXPECT_LT(autorzy->pieces.size(), static_cast<size_t>(TCredits::pieceCount))
            << "the card stopped at the damaged key";
    }
}

} // namespace
