// The player's own pictures through the real game with scripted input: a picture dropped onto the
// window is offered in the gallery at once, the gallery pages through many, and a picture named on
// the command line opens its set-up, is cut into the count chosen there and is put together to the end.
#include "Headless.h"
#include "ScriptedPlay.h"
#include "SolvePlan.h"

#include "app/PlayerPictures.h"
#include "app/TGallery.h"
#include "app/TGame.h"
#include "app/TPictureSetup.h"
#include "app/TWyborZestawu.h"
#include "core/FrameLoop.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"
#include "play/TPuzzelGame.h"
#include "storage/TPictureFolder.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace testing_support;
using platform::Key;

namespace {

// Where the scripts click: Play on the menu, the selection's own-pictures button, the gallery's
// Back and Next, and the set-up's Start.
constexpr Point playButton{400, 335}, yourPicturesButton{590, 555}, backButton{400, 560};
constexpr Point nextButton{622, 560}, startButton{495, 560};

// Waits until both the buttons' slide-in and the menu's fade are over, so that a click lands on a
// button already in place.
Condition menuReady() {
    return {"the menu ready", [] {
                return currentScreen() == "menu" && game->slideX[4] == 325 && game->slideAlpha[0] == 0 &&
                       game->fadeAlpha == 0;
            }};
}
// The fade is read through a function because each screen keeps its own fadeAlpha; the condition
// holds only when that screen is current and its fade is exactly 0.
Condition fadedIn(const std::string& screen, const std::function<float()>& fade) {
    return {screen + " faded in", [screen, fade] { return currentScreen() == screen && fade() == 0; }};
}

// A picture of `width` x `height` with a shape in it, written as a JPEG at `path`.
std::string writePicture(const std::string& path, int width, int height, int salt) {
    // Every pixel of the opaque black start is overwritten. Red runs left to right, shifted by 40
    // per salt; green runs top to bottom; blue is 230 inside a circle of radius height/4 centred
    // at a third of the width, else 60 + 20 x salt. So each salt gives a different picture.
    auto pixmap = platform::Pixmap::create(width, height, 0xFF000000u);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // For example, width 900, x 450 and salt 1 give red 450 * 255 / 900 + 40 = 127 + 40 =
            // 167.
            const int r = (x * 255 / width + salt * 40) % 256, g = (y * 255 / height) % 256;
            const int b = std::hypot(x - width / 3.0, y - height / 2.0) < height / 4.0 ? 230 : 60 + salt * 20;
            pixmap->write(x, y, platform::argb(255, r, g, b % 256));
        }
    }
    // JPEG quality 90; a failed save only marks the test failed, and the path is still returned.
    EXPECT_TRUE(platform::saveJpeg(*pixmap, path, 90)) << path;
    return path;
}

// The pictures folder under the temporary home, where the tests expect the player's pictures to be
// kept.
std::string picturesFolderOf(const TempHome& home) {
    return home.path() + "/Library/Preferences/.tessaroPuzzleGame/pictures";
}

TEST(OwnPictures, APictureDroppedOntoTheSelectionIsOfferedInTheGalleryAtOnce) {
    TempHome home;
    // The picture is written outside the game's folders, like a file a player drags in from
    // elsewhere.
    TempFolder outside;
    const std::string dropped = writePicture(outside.path() + "/beach at noon.jpg", 900, 600, 1);
    std::vector<std::string> shown;
    int pageShown = -1;
    Script s;
    s.when(menuReady()).click(playButton).when(fadedIn("picture sets", [] { return wyborZestawu->fadeAlpha; }));
    // Dropping the file while the selection shows should lead to the gallery; ten frames after its
    // fade-in ends, its names and page are noted.
    s.drop(dropped).when(fadedIn("gallery", [] { return gallery->fadeAlpha; })).afterFrames(10).then([&] {
        shown = gallery->names;
        pageShown = gallery->page;
        captureFrame("gallery-dropped");
    });
    s.click(backButton).when(fadedIn("picture sets", [] { return wyborZestawu->fadeAlpha; }));
    // (400, 555) is the selection's cancel button, back to the menu; Escape there opens more
    // games, and a second Escape ends the run.
    s.click({400, 555}).when(menuReady()).key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    ASSERT_TRUE(GameRun(s).budget(3000).play().passed());
    EXPECT_EQ(shown, std::vector<std::string>{"beach at noon.jpg"});
    EXPECT_EQ(pageShown, 0);
    // The drop copies the picture into the pictures folder under its own file name.
    EXPECT_EQ(platform::fileType(picturesFolderOf(home) + "/beach at noon.jpg"), platform::fileFile);
}

TEST(OwnPictures, TheGalleryShowsSixToAPageAndPagesThroughThem) {
    TempHome home;
    TempFolder outside;
    // Eight pictures are stored before start-up, each with its own size and salt; every add must
    // return a non-empty result.
    TPictureFolder folder(picturesFolderOf(home));
    ASSERT_TRUE(folder.create());
    for (int i = 1; i <= 8; ++i) {
        ASSERT_FALSE(folder.add(writePicture(outside.path() + "/picture " + std::to_string(i) + ".jpg", 320 + 40 * i,
                                             240 + 20 * i, i))
                         .empty());
    }
    int pages = 0, pageAfterNext = -1;
    std::vector<std::string> empty;
    Script s;
    s.when(menuReady()).click(playButton).when(fadedIn("picture sets", [] { return wyborZestawu->fadeAlpha; }));
    s.click(yourPicturesButton).when(fadedIn("gallery", [] { return gallery->fadeAlpha; })).afterFrames(10);
    s.then([&] {
        pages = gallery->pages();
        captureFrame("gallery-first-page");
    });
    s.click(nextButton).afterFrames(10).then([&] {
        pageAfterNext = gallery->page;
        captureFrame("gallery-second-page");
    });
    s.click(backButton).when(fadedIn("picture sets", [] { return wyborZestawu->fadeAlpha; }));
    s.click({400, 555}).when(menuReady()).key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    ASSERT_TRUE(GameRun(s).budget(3000).play().passed());
    // Eight pictures at six to a page make two pages (8 / 6 rounded up), and Next moves from page
    // 0 to page 1.
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(pageAfterNext, 1);
}

TEST(OwnPictures, APictureOnTheCommandLineIsCutAsChosenAndPutTogetherToTheEnd) {
    TempHome home;
    TempFolder outside;
    const std::string picture = writePicture(outside.path() + "/garden.jpg", 1600, 1200, 3);
    size_t pieces = 0;
    bool own = false;
    Script s;
    // The set-up opens at once; 24 pieces, then Start.
    s.when(fadedIn("picture set-up", [] { return pictureSetup->fadeAlpha; })).afterFrames(5);
    // follow builds the click only when it is reached, so the button's place is read from the
    // set-up that is then open; the click lands 20 and 15 pixels inside the button's corner.
    s.follow([] {
        const auto button = pictureSetup->menu->GetItem(TPictureSetup::pieceCode + 1); // 24
        return Script().click({static_cast<int>(button->dim->x) + 20, static_cast<int>(button->dim->y) + 15});
    });
    s.afterFrames(5).then([] { captureFrame("own-picture-set-up"); }).click(startButton);
    s.when({"the board in play", [] { return currentScreen() == "board" && puzzelGame->state() == "GRA"; }}, 600);
    s.afterFrames(25).then([&] {
        pieces = puzzelGame->model.allPieces.size();
        own = puzzelGame->model.choice.isOwnPicture();
        captureFrame("own-picture-board");
    });
    // Laid out along the edges first (Space), so that every piece can be picked up where it lies.
    s.key(Key::Space).afterFrames(3).follow([] {
        // planSolve must find one move per piece, 24 here; a shorter plan would leave the puzzle
        // unfinished and the wait for WININFO would fail.
        const auto moves = planSolve(puzzelGame->model);
        EXPECT_EQ(moves.size(), 24u) << "no plan found";
        return solveScript(moves);
    });
    s.when({"the end-of-game window", [] { return puzzelGame->state() == "WININFO"; }}, 900).afterFrames(100);
    s.click({400, 435}).when(menuReady()).key(Key::Escape).when(onScreen("more games")).key(Key::Escape);
    GameRun run(s);
    // pictures hands the file to the game as if named on the command line, which is why the script
    // begins on the set-up rather than the menu.
    run.budget(6000).pictures({picture});
    ASSERT_TRUE(run.play().passed());
    EXPECT_TRUE(own);
    EXPECT_EQ(pieces, 24u);
    // The choice is remembered for the next set-up.
    const std::string options =
        platform::loadText(home.path() + "/Library/Preferences/.tessaroPuzzleGame/data/options.tsc").value_or("");
    // The chosen piece count must have been written to the options file as ownPieces=24.
    EXPECT_NE(options.find("ownPieces=24"), std::string::npos) << options;
}

} // namespace
