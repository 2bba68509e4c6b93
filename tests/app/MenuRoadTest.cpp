// The main menu and the picture-set selection through the real game from start-up on, with scripted
// input: the whole road of a puzzle, cancelling, every picture set, the slide-in and the fades.
#include "Headless.h"
#include "ScriptedPlay.h"
#include "SolvePlan.h"

#include "app/TGame.h"
#include "app/TWyborZestawu.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"
#include "cutting/TKreatorKlockow.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "play/TPuzzelGame.h"

#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

using namespace testing_support;
using platform::Key;

namespace {

constexpr Point playButton{400, 335}, quitButton{400, 495}, cancelButton{400, 555};
// Centres of the four thumbnails, in the screen's order.
constexpr Point thumbnails[] = {{210, 210}, {590, 210}, {210, 420}, {590, 420}};

Condition buttonsArrived() {
    return {"the menu's buttons in place", [] { return game->slideX[4] == 325 && game->slideAlpha[0] == 0; }};
}
Condition menuFadedIn() {
    return {"the menu faded in", [] { return currentScreen() == "menu" && game->fadeAlpha == 0; }};
}
Condition selectionFadedIn() {
    return {"the selection faded in", [] { return currentScreen() == "picture sets" && wyborZestawu->fadeAlpha == 0; }};
}
Condition boardState(const std::string& state) {
    return {"the board in " + state, [state] { return currentScreen() == "board" && puzzelGame->state() == state; }};
}

// After the menu's loop the more-games screen shows once; Escape closes it and the game ends.
Script& closeMoreGames(Script& s) {
    return s.when(onScreen("more games")).key(Key::Escape);
}

// Where the Play button leads: the selection, faded in.
Script& toSelection(Script& s) {
    return s.when(buttonsArrived()).when(menuFadedIn()).click(playButton).when(selectionFadedIn());
}

TEST(MenuRoad, APuzzleFromStartUpToQuit) {
    TempHome home;
    Script s;
    toSelection(s).click(thumbnails[0]);
    s.when(boardState("GRA")).afterFrames(25).follow([] {
        const auto moves = planSolve(puzzelGame->model);
        EXPECT_EQ(moves.size(), 12u) << "no plan found for this scatter";
        return solveScript(moves);
    });
    s.when(boardState("WININFO"), 800).afterFrames(100).click({400, 435}); // OK
    s.when(menuFadedIn()).click(quitButton);
    closeMoreGames(s);
    GameRun run(s);
    run.budget(4000);
    const RunResult result = run.play();
    ASSERT_TRUE(result.passed());
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(game->quit, 1);
}

// What one launch dealt: the seed of its run, its cut lines and where its pieces were scattered.
struct Dealt {
    uint64_t seed = 0;
    std::vector<int> lines; // every line record's four numbers, in order
    std::vector<float> scatter;
    bool operator==(const Dealt& other) const = default;
};

// Launches the game, chooses the 4 x 3 set and notes what the board dealt; then leaves.
Dealt launchAndDeal(std::optional<uint64_t> seed) {
    TempHome home;
    Dealt dealt;
    Script s;
    toSelection(s).click(thumbnails[0]);
    s.when(boardState("GRA")).then([&] {
        dealt.seed = platform::lastSeed();
        for (const auto& shape : puzzelGame->model.shapes) {
            for (const auto& l : shape->lines) dealt.lines.insert(dealt.lines.end(), {l.x1, l.y1, l.x2, l.y2});
        }
        for (const auto& p : puzzelGame->model.allPieces) dealt.scatter.insert(dealt.scatter.end(), {p->x, p->y});
    });
    s.key(Key::Escape).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    GameRun run(s);
    run.seed(seed);
    EXPECT_TRUE(run.play().passed());
    return dealt;
}

TEST(MenuRoad, EveryLaunchDealsANewPuzzleAndAFixedSeedTheSameOne) {
    // Launches as a player makes them, seeded from the system: every one a new seed, new cut lines and a
    // new scatter.
    std::vector<Dealt> launches;
    for (int i = 0; i < 8; ++i) launches.push_back(launchAndDeal(std::nullopt));
    for (size_t a = 0; a < launches.size(); ++a) {
        ASSERT_EQ(launches[a].lines.size() % 4, 0u);
        ASSERT_FALSE(launches[a].lines.empty());
        for (size_t b = a + 1; b < launches.size(); ++b) {
            EXPECT_NE(launches[a].seed, launches[b].seed) << a << " and " << b;
            EXPECT_NE(launches[a].lines, launches[b].lines) << a << " and " << b;
            EXPECT_NE(launches[a].scatter, launches[b].scatter) << a << " and " << b;
        }
    }
    // A fixed seed (the seam of tests and benchmarks) deals the same puzzle every time.
    const Dealt first = launchAndDeal(42), second = launchAndDeal(42);
    EXPECT_EQ(first.seed, 42u);
    EXPECT_EQ(first, second);
}

// Where the board's pieces lie, by number: loose pieces and group members alike.
std::vector<std::tuple<int, float, float>> placesOnTheBoard() {
    std::vector<std::tuple<int, float, float>> places;
    for (const auto& p : puzzelGame->model.boardItems.pieces()) places.emplace_back(p->id, p->x, p->y);
    return places;
}

// The pixels that differ between two frames outside the clock's corner.
int differingOutsideTheClock(const platform::PixmapPtr& a, const platform::PixmapPtr& b) {
    int n = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            if (x >= 680 && y < 40) continue;
            n += a->read(x, y) != b->read(x, y);
        }
    }
    return n;
}

TEST(MenuRoad, AGameLeftByClosingTheWindowIsContinuedAsItWasAndEndsWithContinueGone) {
    TempHome home;
    constexpr Point continueButton{400, 295}, restingPointer{790, 590};
    // Started, a piece carried across the board, and the window closed.
    std::vector<std::tuple<int, float, float>> left, continued;
    platform::PixmapPtr before, after;
    bool offeredAtFirst = true;
    Script first;
    first.when(buttonsArrived()).then([&] { offeredAtFirst = game->canContinue; });
    toSelection(first).click(thumbnails[0]).when(boardState("GRA")).afterFrames(25).follow([] {
        const auto& top = puzzelGame->model.boardItems[puzzelGame->model.boardItems.size() - 1].piece();
        return Script().drag({static_cast<int>(top->x) + 30, static_cast<int>(top->y) + 30}, {420, 330}, 40);
    });
    first.move(restingPointer).afterFrames(40).then([&] {
        left = placesOnTheBoard();
        before = captureFrame("continue-left");
    });
    first.closeWindow();
    const RunResult closed = GameRun(first).play();
    ASSERT_TRUE(closed.windowClosed);
    EXPECT_FALSE(offeredAtFirst);
    ASSERT_EQ(platform::fileType(home.path() + "/Library/Preferences/.tessaroPuzzleGame/profiles/savegame.tsc"),
              platform::fileFile);

    // Started again: Continue, the same pieces in the same places; then solved, and Continue is gone.
    bool offered = false, offeredAtTheEnd = true;
    Script second;
    second.when(buttonsArrived()).then([&] {
        offered = game->canContinue;
        captureFrame("menu-with-continue");
    });
    second.click(continueButton);
    second.when(boardState("GRA")).move(restingPointer).afterFrames(40).then([&] {
        continued = placesOnTheBoard();
        after = captureFrame("continue-continued");
    });
    second.follow([] { return solveScript(planSolve(puzzelGame->model)); });
    second.when(boardState("WININFO"), 800).afterFrames(100).click({400, 435}); // OK
    second.when(buttonsArrived()).when(menuFadedIn()).then([&] { offeredAtTheEnd = game->canContinue; });
    second.afterFrames(5).then([] { captureFrame("continue-gone"); }).key(Key::Escape);
    closeMoreGames(second);
    GameRun run(second);
    run.budget(5000);
    ASSERT_TRUE(run.play().passed());
    EXPECT_TRUE(offered);
    EXPECT_EQ(continued, left);
    ASSERT_TRUE(before && after);
    EXPECT_EQ(differingOutsideTheClock(before, after), 0);
    EXPECT_FALSE(offeredAtTheEnd);
    EXPECT_EQ(platform::fileType(home.path() + "/Library/Preferences/.tessaroPuzzleGame/profiles/savegame.tsc"),
              platform::fileNone);
}

TEST(MenuRoad, CancelFadesTheMenuBackInOverTwentyFramesWithoutAPuzzle) {
    TempHome home;
    Script s;
    toSelection(s).click(cancelButton);
    std::vector<float> fades; // the menu's fade, frame by frame, once it is back
    s.when({"back in the menu", [] { return currentScreen() == "menu"; }}).afterFrames(30).key(Key::Escape);
    closeMoreGames(s);
    GameRun run(s);
    bool boardSeen = false;
    run.onFrame([&](long) {
        boardSeen = boardSeen || currentScreen() == "board";
        if (currentScreen() == "menu" && game->fadeTarget == 0 && game->fadeAlpha > 0) fades.push_back(game->fadeAlpha);
    });
    ASSERT_TRUE(run.play().passed());
    EXPECT_FALSE(boardSeen);
    ASSERT_FALSE(fades.empty());
    EXPECT_NEAR(fades.front(), 0.95f, 0.0011f); // from black, one step of 0.05 x delta (16 or 17 ms)
    EXPECT_NEAR(fades.size(), 20, 1);
    EXPECT_EQ(game->fadeAlpha, 0.0f); // exactly: the fade stops on its target
}

TEST(MenuRoad, EachPictureSetGetsItsGridAndCutStyle) {
    TempHome home;
    const struct {
        size_t pieces;
        int style;
    } expected[] = {{12, 1}, {48, 0}, {30, 2}, {80, 4}};
    std::vector<std::pair<size_t, int>> seen;
    Script s;
    for (const auto& thumbnail : thumbnails) {
        toSelection(s).click(thumbnail);
        s.when(boardState("GRA")).then([&] { seen.emplace_back(puzzelGame->model.allPieces.size(), kreatorKlockow->style); });
        s.key(Key::Escape).when(menuFadedIn());
    }
    s.key(Key::Escape);
    closeMoreGames(s);
    GameRun run(s);
    run.budget(2500);
    ASSERT_TRUE(run.play().passed());
    ASSERT_EQ(seen.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(seen[i].first, expected[i].pieces) << i;
        EXPECT_EQ(seen[i].second, expected[i].style) << i;
    }
}

TEST(MenuRoad, ButtonsSlideInOnceAndIgnoreClicksWhileHidden) {
    TempHome home;
    Script s;
    float fadeAfterEarlyClick = -1;
    s.when(onScreen("menu")).afterFrames(10).click(playButton).afterFrames(3).then([&] {
        fadeAfterEarlyClick = game->fadeTarget;
    });
    std::vector<float> slideOnReturn;
    toSelection(s).click(cancelButton).when(onScreen("menu")).afterFrames(1).then([&] {
        slideOnReturn.assign(game->slideX.begin(), game->slideX.end());
    });
    s.key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    EXPECT_EQ(fadeAfterEarlyClick, 0.0f);
    EXPECT_EQ(slideOnReturn, std::vector<float>(5, 325.0f));
}

TEST(MenuRoad, EscapeLeavesTheMenuAtOnceAndQuitAfterAFade) {
    TempHome home;
    for (const bool byEscape : {true, false}) {
        Script s;
        long asked = 0, last = 0;
        s.when(buttonsArrived()).then([&] { asked = platform::framesPresented(); });
        if (byEscape) {
            s.key(Key::Escape);
        } else {
            s.click(quitButton);
        }
        closeMoreGames(s);
        GameRun run(s);
        run.onFrame([&](long) {
            if (currentScreen() == "menu") last = platform::framesPresented();
        });
        const RunResult result = run.play();
        ASSERT_TRUE(result.passed());
        EXPECT_EQ(result.status, 0);
        if (byEscape) {
            EXPECT_LE(last - asked, 2);
        } else {
            EXPECT_NEAR(last - asked, 24, 2); // move, press, release, then 20 frames of fade
        }
    }
}

TEST(MenuRoad, SelectionIgnoresClicksWhileFadingInAndTakesAButtonHeldThroughIt) {
    TempHome home;
    Script s;
    s.when(buttonsArrived()).click(playButton).when(onScreen("picture sets")).afterFrames(3).click(thumbnails[1]);
    TZestawPtr chosenEarly;
    s.afterFrames(2).then([&] { chosenEarly = wyborZestawu->chosen; });
    // Cancel, then hold the button down through the next visit's fade-in and slide onto a picture.
    s.click(cancelButton).when(menuFadedIn()).click(playButton).when(onScreen("picture sets"));
    s.move({400, 100}).press();
    std::string shadedOnVisit;
    s.afterFrames(2).then([&] {
        for (size_t i = 0; i < 4; ++i) {
            if (wyborZestawu->sets[i]->pressed || wyborZestawu->sets[i]->hover) shadedOnVisit += std::to_string(i);
        }
    });
    s.when(selectionFadedIn()).move(thumbnails[2]).afterFrames(2);
    TZestawPtr chosen;
    s.then([&] { chosen = wyborZestawu->chosen; });
    s.release().when(onScreen("board")).key(Key::Escape).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    EXPECT_EQ(chosenEarly, nullptr);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen, wyborZestawu->sets[2]);
    EXPECT_EQ(shadedOnVisit, "");
}

TEST(MenuRoad, TheSetChosenLastTimeShowsShadedWithItsLinesWhileTheNextVisitFadesIn) {
    TempHome home;
    Script s;
    toSelection(s).click(thumbnails[3]).when(boardState("GRA")).key(Key::Escape);
    bool shaded = false, lines = false;
    s.when(menuFadedIn()).click(playButton).when(onScreen("picture sets")).afterFrames(2).then([&] {
        shaded = wyborZestawu->sets[3]->pressed;
        lines = wyborZestawu->sets[3]->hover;
        captureFrame("selection-fading-in-after-a-choice");
    });
    s.click(cancelButton).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    EXPECT_TRUE(shaded);
    EXPECT_TRUE(lines);
}

TEST(SelectionEdges, APointerOnAThumbnailEdgeIsOutside) {
    auto set = std::make_shared<TZestaw>();
    set->image = platform::Image::fromPixmap(platform::Pixmap::create(640, 480, 0xFFFFFFFFu));
    set->x = 210;
    set->y = 210;
    // 640 x 480 at 0.4: from (82, 114) to (338, 306).
    const struct {
        int x, y;
        bool inside;
    } cases[] = {{82, 200, false}, {83, 200, true}, {338, 200, false}, {337, 200, true},
                 {200, 114, false}, {200, 115, true}, {200, 306, false}, {200, 305, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(set->update({c.x, c.y, true, false}), c.inside) << c.x << ", " << c.y;
        EXPECT_EQ(set->hover, c.inside) << c.x << ", " << c.y;
    }
}

} // namespace

namespace {

TEST(MenuRoad, AKeyPressedInTheMenuDoesNotReachTheBoard) {
    TempHome home;
    Script s;
    // S saves the game on the board; pressed in the menu it must not save when the board opens.
    s.when(buttonsArrived()).key(Key::S).afterFrames(2);
    std::string told = "(not looked at)";
    toSelection(s).click(thumbnails[0]).when(boardState("GRA")).afterFrames(10).then([&] {
        told = puzzelGame->notice.text; // a save says so on the board
    });
    s.key(Key::Escape).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    EXPECT_EQ(told, "");
}

TEST(MenuRoad, DragAPieceAcrossTheBoard) {
    TempHome home;
    Point from, to{400, 300};
    float before = 0;
    std::vector<TPuzelPtr> moved; // the board's pieces before it is left (leaving lets go of them)
    Script s;
    toSelection(s).click(thumbnails[0]).when(boardState("GRA")).afterFrames(25).then([&] {
        const auto& top = puzzelGame->model.boardItems[puzzelGame->model.boardItems.size() - 1].piece();
        from = {static_cast<int>(top->x) + 30, static_cast<int>(top->y) + 30};
        before = top->x;
    });
    s.follow([&] { return Script().drag(from, to, 40); }).afterFrames(2).then([&] {
        moved = puzzelGame->model.allPieces;
    });
    s.key(Key::Escape).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    // The dragged piece now hangs centred where it was let go.
    EXPECT_TRUE(std::any_of(moved.begin(), moved.end(), [&](const TPuzelPtr& p) {
        return p->x == static_cast<float>(to.x - p->image->width() / 2) && p->x != before;
    }));
}

} // namespace

namespace {

TEST(MenuRoad, CreditsAndOptionsOpenAtOnceMoreGamesAndPlayFadeFirst) {
    TempHome home;
    std::map<std::string, float> fadeOnArrival;
    auto note = [&](const std::string& screen) {
        return [&fadeOnArrival, screen] { fadeOnArrival[screen] = game->fadeAlpha; };
    };
    Script s;
    s.when(buttonsArrived()).click({400, 415}).when(onScreen("credits")).then(note("credits"));
    s.afterFrames(5).click({400, 300}).when(menuFadedIn()).click({400, 375});
    s.when(onScreen("settings")).then(note("settings")).key(Key::Escape).when(menuFadedIn());
    s.click({400, 455}).when(onScreen("more games")).then(note("more games")).key(Key::Escape);
    s.when(menuFadedIn()).click(playButton).when(onScreen("picture sets")).then(note("picture sets"));
    s.click(cancelButton).when(menuFadedIn()).key(Key::Escape);
    closeMoreGames(s);
    ASSERT_TRUE(GameRun(s).play().passed());
    EXPECT_EQ(fadeOnArrival["credits"], 0.0f);
    EXPECT_EQ(fadeOnArrival["settings"], 0.0f);
    EXPECT_EQ(fadeOnArrival["more games"], 1.0f);
    EXPECT_EQ(fadeOnArrival["picture sets"], 1.0f);
}

} // namespace
