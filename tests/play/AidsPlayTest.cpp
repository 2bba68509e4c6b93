// The player's aids through the board's loop with scripted input: the rubber band carried and laid
// down, the hint cleared by picking a piece, sort up confirmed or cancelled in the message window, and
// the message window's own rules.
#include "BoardFixture.h"
#include "ScriptedPlay.h"

#include "app/TMessageWindow.h"
#include "audio/TGlobalSnd.h"
#include "audio/TOptions.h"
#include "core/FrameLoop.h"
#include "platform/Graphics.h"
#include "platform/Pixmap.h"
#include "play/TSpark.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

using namespace testing_support;
using platform::Key;

namespace {

class AidsPlayTest : public BoardTest {
  protected:
    // Its board runs may present at most 2000 frames.
    RunResult playBoard(const Script& script) { return BoardTest::playBoard(script, 2000); }
    // Three loose pieces in a row on the bare board, far from each other's fits, and the rest away.
    void row() {
        cut(0);
        looseAndApart();
        for (int i = 0; i < 3; ++i) {
            const auto& p = model().allPieces[static_cast<size_t>(i)];
            p->x = 60.0f + 200.0f * static_cast<float>(i);
            p->y = 150;
        }
    }
};

TEST_F(AidsPlayTest, ABandCarriesTheLoosePiecesOnceReleasedAndTheNextClickLaysThemDown) {
    row();
    const auto& pieces = model().allPieces;
    const int w0 = pieces[0]->image->width();
    std::vector<float> start;
    for (int i = 0; i < 3; ++i) start.push_back(pieces[static_cast<size_t>(i)]->x);
    int caught = 0;
    float jumpX = 0, followX = 0;
    std::vector<int> orderBefore, orderAfter;
    auto order = [&](std::vector<int>& into) {
        into.clear();
        for (const auto& item : model().boardItems) into.push_back(item.piece()->id);
    };
    Script script;
    // From the bare board below the second piece, up and left past the first two pieces' centres; the
    // third stays out.
    int lowest = 0;
    for (int i = 0; i < 3; ++i) lowest = std::max(lowest, pieces[static_cast<size_t>(i)]->image->height());
    script.afterFrames(25).then([&] { order(orderBefore); });
    script.drag({60 + 200 + w0 / 2 + 20, 150 + lowest + 5}, {40, 100}, 10);
    script.afterFrames(1).then([&] {
        caught = model().held.isSelection() ? static_cast<int>(model().held.selection()->members.size()) : -1;
        jumpX = pieces[0]->x;
    });
    script.move({500, 400}).afterFrames(2).then([&] { followX = pieces[0]->x; });
    script.click({500, 400}).afterFrames(2).then([&] { order(orderAfter); }).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(caught, 2);
    // The first call moves the members by the pointer minus twice the half extent; the items left out
    // of the band count in the extent at (0, 0).
    const int halfWidth = static_cast<int>(start[1]) / 2;
    EXPECT_EQ(jumpX, start[0] + static_cast<float>(40 - 2 * halfWidth));
    EXPECT_EQ(followX, jumpX + 460);
    EXPECT_EQ(pieces[2]->x, start[2]); // outside the band
    EXPECT_EQ(model().held, nullptr);
    EXPECT_EQ(orderAfter, orderBefore);        // laid down where they are, in their places
    EXPECT_EQ(model().boardItems.size(), 12u); // nothing snapped
}

TEST_F(AidsPlayTest, ABandThatCatchesNothingCarriesNothing) {
    row();
    THeld after;
    Script script;
    script.afterFrames(25).drag({700, 500}, {760, 560}, 6).afterFrames(1).then([&] { after = model().held; });
    script.key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(after, nullptr);
}

TEST_F(AidsPlayTest, PickingAnyPieceClearsTheHint) {
    row();
    int hintedBefore = 0, hintedAfter = -1;
    auto hinted = [] {
        int n = 0;
        for (const auto& p : puzzelGame->model.allPieces) n += p->hint;
        return n;
    };
    const auto& p = model().allPieces[2];
    Script script;
    script.afterFrames(25).key(Key::H).afterFrames(2).then([&] { hintedBefore = hinted(); });
    script.click({static_cast<int>(p->x) + 40, static_cast<int>(p->y) + 40}).afterFrames(1).then([&] {
        hintedAfter = hinted();
    });
    script.click({400, 500}).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(hintedBefore, 2);
    EXPECT_EQ(hintedAfter, 0);
}

TEST_F(AidsPlayTest, SortUpAfterOKFliesEveryPieceHomeAndEndsTheGameCancelChangesNothing) {
    cut(1);
    snapTogether({model().allPieces[0], model().allPieces[0]->neighbours[0]->puzel()});
    const size_t itemsBefore = model().boardItems.size();
    // Cancel first: the window's Cancel button at (290, 335), OK at (480, 335).
    std::string afterCancel;
    size_t itemsAfterCancel = 0;
    int sparksInFlight = 0;
    std::string clockAtEnd, clockLater;
    Script script;
    script.afterFrames(25).click({280, 20}); // Sort up
    script.when(onScreen("message window"), 10);
    script.afterFrames(25).click({310, 350});
    script.when(onScreen("board"), 60).afterFrames(2).then([&] {
        afterCancel = board().state();
        itemsAfterCancel = model().boardItems.size();
    });
    script.click({280, 20});
    script.when(onScreen("message window"), 10);
    script.afterFrames(10).then([] { captureFrame("message-window-over-board"); });
    script.afterFrames(15).click({500, 350});
    script.when({"pieces flying", [] { return puzzelGame->state() == "AUTO"; }}, 60).afterFrames(80).then([&] {
        sparksInFlight = static_cast<int>(SparkList.size());
        captureFrame("sort-up-flight");
    });
    script.when({"all home", [] { return puzzelGame->state() == "AUTOWIN"; }}, 300).then([&] {
        clockAtEnd = std::to_string(board().seconds);
    });
    script.when({"the end window", [] { return puzzelGame->state() == "ENDINFO"; }}, 400)
        .afterMs(1200)
        .then([&] { clockLater = std::to_string(board().seconds); });
    script.key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(afterCancel, "GRA");
    EXPECT_EQ(itemsAfterCancel, itemsBefore);
    EXPECT_GT(sparksInFlight, 20);
    EXPECT_EQ(clockAtEnd, clockLater);
    EXPECT_TRUE(model().boardItems.empty());
}

TEST_F(AidsPlayTest, MessageWindowAnswersFadesOutAndAlertsOncePerOpening) {
    cut(0);
    looseAndApart();
    struct Case {
        const char* name;
        std::vector<Point> clicks; // one a few frames apart, from the 25th frame of the window
        int result;
    };
    const Case cases[] = {{"OK", {{500, 350}}, 1},
                          {"Cancel", {{310, 350}}, 0},
                          {"Cancel while fading out after OK", {{500, 350}, {310, 350}}, 0}};
    for (const auto& c : cases) {
        resetSounds();
        float alphaAtReturn = -1;
        int result = -1;
        Script script;
        script.afterFrames(25);
        for (const auto& at : c.clicks) script.click(at).afterFrames(3);
        script.key(Key::Escape); // not the window's business: it stays open until a button fades it
        GameRun run(script);
        const RunResult r = run.budget(300).play([&] {
            messageWindow->setMessage(0);
            result = messageWindow->mainLoop();
            alphaAtReturn = messageWindow->windowAlpha;
            return 0;
        });
        ASSERT_TRUE(r.passed()) << c.name;
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(alphaAtReturn, 0.0f) << c.name;
        EXPECT_EQ(globalSnd->started[3], 1) << c.name;
    }
    // Silent at effect volume 0.
    options->soundVol = 0;
    resetSounds();
    Script quiet;
    quiet.afterFrames(25).click({310, 350});
    GameRun(quiet).play([] { return messageWindow->mainLoop(); });
    EXPECT_EQ(globalSnd->started[3], 0);
}

TEST_F(AidsPlayTest, EscapeLeavesTheMessageWindowOpen) {
    cut(0);
    bool stillOpen = false;
    Script script;
    script.afterFrames(30).key(Key::Escape).afterFrames(10).then([&] {
        stillOpen = currentScreen() == "message window" && messageWindow->alphaTarget == 1.0f;
    });
    script.click({310, 350});
    ASSERT_TRUE(GameRun(script).play([] { return messageWindow->mainLoop(); }).passed());
    EXPECT_TRUE(stillOpen);
}

// Keys pressed in a window over the board are that window's: once it closes, none of them acts on the
// board (Escape would leave it, Space would clean up, H would give a hint).
TEST_F(AidsPlayTest, KeysPressedInAWindowOverTheBoardNeverActOnTheBoard) {
    const struct {
        const char* window;
        Point open;                    // the toolbar button that opens it
        std::vector<Key> keys;         // pressed while it is open
        std::function<void(Script&)> close;
    } cases[] = {
        {"message window", {280, 20}, {Key::Escape, Key::Space, Key::H},
         [](Script& s) { s.afterFrames(5).click({310, 350}); }}, // Cancel
        {"settings", {619, 20}, {Key::Space, Key::H, Key::Escape}, // Escape closes it
         [](Script&) {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window);
        row();
        std::vector<std::pair<float, float>> before, after;
        auto positions = [](std::vector<std::pair<float, float>>& into) {
            into.clear();
            for (const auto& p : puzzelGame->model.allPieces) into.emplace_back(p->x, p->y);
        };
        int hinted = -1;
        std::string screenAfter;
        Script script;
        script.afterFrames(25).then([&] { positions(before); }).click(c.open);
        script.when(onScreen(c.window), 10).afterFrames(25);
        for (const Key k : c.keys) script.key(k).afterFrames(2);
        c.close(script);
        script.when(onScreen("board"), 120).afterFrames(30).then([&] {
            positions(after);
            hinted = 0;
            for (const auto& p : puzzelGame->model.allPieces) hinted += p->hint;
            screenAfter = currentScreen();
        });
        script.key(Key::Escape);
        ASSERT_TRUE(playBoard(script).passed());
        EXPECT_EQ(screenAfter, "board");
        EXPECT_EQ(board().fadeTarget, 0.0f) << "the board was being left";
        EXPECT_EQ(after, before);
        EXPECT_EQ(hinted, 0);
        EXPECT_EQ(board().state(), "GRA");
    }
}

TEST_F(AidsPlayTest, TheGhostStaysOnIntoTheNextPuzzle) {
    cut(0);
    Script script;
    script.afterFrames(25).click({478, 20}).afterFrames(2).key(Key::Escape);
    ASSERT_TRUE(playBoard(script).passed());
    EXPECT_EQ(board().ghostShown, 1);
    cut(2);
    EXPECT_EQ(board().ghostShown, 1);
    Script again;
    again.afterFrames(25).then([] { captureFrame("ghost-next-puzzle"); }).key(Key::Escape);
    ASSERT_TRUE(playBoard(again).passed());
    EXPECT_EQ(board().ghostShown, 1);
}

// Sort up's trail over the whole picture is as dense at any piece count: the game's own sets leave a
// spark per flying piece a frame, as always; smaller pieces leave them in proportion to their size, so
// that three hundred of them do not turn the picture white.
TEST_F(AidsPlayTest, SortUpsTrailIsAsDenseOverThePictureAtAnyPieceCount) {
    const struct {
        int columns, rows;
        double low, high; // sparks a piece a frame
    } cases[] = {{4, 3, 1, 1}, {10, 8, 1, 1}, {20, 15, 0.22, 0.32}, {40, 30, 0.05, 0.09}};
    for (const auto& c : cases) {
        auto& choice = model().choice;
        choice.picture = platform::Pixmap::create(640, 480, 0xFF808080u);
        choice.columns = c.columns;
        choice.rows = c.rows;
        SparkList.clear();
        TPuzel piece;
        constexpr int calls = 2000;
        for (int i = 0; i < calls; ++i) board().flightSpark(piece);
        const double perCall = static_cast<double>(SparkList.size()) / calls;
        EXPECT_GE(perCall, c.low) << c.columns << " x " << c.rows;
        EXPECT_LE(perCall, c.high) << c.columns << " x " << c.rows;
    }
    SparkList.clear();
}

} // namespace
