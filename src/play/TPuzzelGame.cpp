// The board's screen: set-up, the frame loop with its toolbar, keys and play clock, and the sounds and
// sparks of what the model tells.
#include "play/TPuzzelGame.h"

#include "audio/TGlobalSnd.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/TMouse.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "storage/TProfile.h"
#include "storage/TProfileManager.h"
#include "play/BoardSave.h"
#include "play/BoardWindows.h"
#include "play/TSpark.h"

std::shared_ptr<TPuzzelGame> puzzelGame;
TBoardWindows boardWindows;

namespace {

// The toolbar along the top of the board: code, image and left edge of each button.
constexpr struct {
    int code;
    const char* image;
    int x;
} toolbarButtons[] = {
    {1, "gfx/b_main_menu.png", 10},    {2, "gfx/b_get_hint.png", 130},     {3, "gfx/b_sort_up.png", 230},
    {4, "gfx/b_clean_up.png", 330},    {5, "gfx/b_ghost_image.png", 440}, {6, "gfx/b_options.png", 575},
};

// A spark of the game's usual kind: additive, one of the three spark images, drifting at most half a
// pixel a frame. The random draws come in the order they always did.
// (Whole numbers below 2^24 add exactly in floats: snap sparks come out as they did with ints.)
void emitSpark(float x0, float y0, int w, int h, int lifeLow, int lifeHigh) {
    const int slot = platform::Rand(0, 2);
    const int px = static_cast<int>(x0 + static_cast<float>(platform::Rand(0, w - 10)));
    const int py = static_cast<int>(y0 + static_cast<float>(platform::Rand(0, h - 10)));
    const int life = platform::Rand(lifeLow, lifeHigh);
    const int green = platform::Rand(50, 100);
    const int blue = platform::Rand(50, 100);
    const float vx = platform::Rnd(-0.5f, 0.5f);
    const float vy = platform::Rnd(-0.5f, 0.5f);
    TSpark::Create(sparkImages[static_cast<size_t>(slot)], px, py, 1.0f, life, 100, green, blue, 1, 1)
        ->setVelocity(vx, vy);
}

} // namespace

TPuzzelGame::TPuzzelGame() {
    model.events = this;
}

void TPuzzelGame::setup() {
    setUp = true;
    background = FLoadImage(std::string("gfx/game.jpg"));
    toolbar = std::make_shared<TMenu>();
    for (const auto& b : toolbarButtons) {
        toolbar->AddItem(CreateSimpleButton(b.code, std::string(b.image),
                                            CreateDim(static_cast<float>(b.x), 5, 0, 0, 0, 1, 1, 0), true, true,
                                            0));
    }
    for (const auto& button : toolbar->items) button->alpha = 0.6f;
    endWindow.setup();
}

void TPuzzelGame::ensureSetUp() {
    if (!setUp) setup();
}

void TPuzzelGame::startNewGame(const TPuzzleChoice& choice, TCutPuzzle cut) {
    ensureSetUp();
    model.startNewGame(choice, std::move(cut));
    clockStart = 0;
    _resetScreen();
}

void TPuzzelGame::continueGame(const TPuzzleChoice& choice, TCutPuzzle cut, const TSavedBoard& saved) {
    ensureSetUp();
    model.restore(choice, std::move(cut), saved);
    clockStart = saved.elapsedSeconds;
    _resetScreen();
}

void TPuzzelGame::_resetScreen() {
    const TPuzzleChoice& choice = model.choice;
    // The picture the selection screen drew is drawn here too: one copy of it.
    picture = choice.image ? choice.image : (choice.picture ? platform::Image::fromPixmap(choice.picture) : nullptr);
    endWindow.reset();
    notice.hide();
    endWindow.picture = picture;
    endWindow.scale = model.scale;
    quit = 0;
    fadeAlpha = 1.0f;
    fadeTarget = 0;
}

void TPuzzelGame::setLoop() {
    model.bandX = model.bandY = -1;
    minutes = clockStart / 60;
    seconds = clockStart % 60;
    nextTick = platform::msAfter(platform::millisecs(), 1000);
    quit = 0;
    fadeTarget = 0;
    fadeAlpha = 1.0f;
    endWindow.overPicture = 0;
    setupInfo();
}

void TPuzzelGame::mainLoop() {
    setLoop();
    leavingSaveFailure.clear();
    int a = 0, b = 0; // the toolbar's and the end window's codes of this frame
    try {
    runScreenLoop({
        .name = "board",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                update();
                a = toolbar ? toolbar->State() : 0;
                b = endWindow.infoMenu ? endWindow.infoMenu->State() : 0;
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                // A picture dropped onto the board joins the player's pictures; the puzzle goes on.
                if (boardWindows.takeDroppedPictures) {
                    if (const std::string said = boardWindows.takeDroppedPictures(); !said.empty()) notice.show(said);
                }
                if (platform::keyHits(platform::Key::Escape) > 0) quit = 1;
                if (platform::keyHits(platform::Key::Space) > 0) poukladajPuzzle();
                if (platform::keyHits(platform::Key::S) > 0) saveGame();
                if (platform::keyHits(platform::Key::H) > 0) _giveHint();

                if (model.state == TBoardState::playing) {
                    if (a == 2) _giveHint();
                    if (a == 3) _uluz();
                    if (a == 4) poukladajPuzzle();
                    if (a == 5) checkGhost();
                }
                if (a == 1) exitGame();
                if (a == 6 && boardWindows.openSettings) boardWindows.openSettings();
                if (b == 1) exitGame();

                if (mouse->leftHit && endWindow.overPicture) _showHide();
                checkMouse();
                if (fadeTarget == 1.0f && fadeAlpha == 1.0f) quit = 1;
            },
        .music = TMusicStep::afterPresent,
    });
    } catch (const platform::QuitRequested&) {
        _saveOnLeaving(); // the window closed, or the process was asked to end
        throw;
    }
    _saveOnLeaving();
}

void TPuzzelGame::_saveOnLeaving() {
    if (model.state != TBoardState::playing) return;
    std::string why;
    if (!profileManager || !profileManager->saveProfile(boardToSave(model, elapsedSeconds()), &why))
        leavingSaveFailure = why.empty() ? "The game could not be saved." : why;
}

void TPuzzelGame::releasePuzzle() {
    model.clear();
    picture = nullptr;
    endWindow.picture = nullptr;
    notice.hide();
}

void TPuzzelGame::update() {
    switch (model.state) {
    case TBoardState::playing:
        updateGame();
        timeUpdate();
        break;
    case TBoardState::sortingUp:
        model.updateFlight();
        break;
    case TBoardState::finished:
        if (endWindow.update()) _infoKoncowe();
        break;
    case TBoardState::empty:
        break;
    }
    notice.update();
    moveToward(fadeAlpha, fadeTarget, 0.05f);
}

void TPuzzelGame::_infoKoncowe() {
    // The window is open: the pieces are no longer drawn, and a save from now on stores an empty board.
    model.boardItems.clear();
    // The puzzle is done: there is nothing left to continue.
    if (profile) profile->remove();
}

void TPuzzelGame::timeUpdate() {
    const int now = platform::millisecs();
    if (platform::msBetween(nextTick, now) > 0) {
        nextTick = platform::msAfter(now, 1000);
        if (seconds == 59) {
            seconds = 0;
            ++minutes;
        } else {
            ++seconds;
        }
    }
    // The next second shows once the millisecond count has passed nextTick.
    changesAt(platform::msAfter(nextTick, 1));
}

bool TPuzzelGame::saveGame() {
    std::string why = "The game cannot be saved.";
    if (profileManager && profileManager->saveProfile(boardToSave(model, elapsedSeconds()), &why)) {
        notice.show("The game is saved.");
        return true;
    }
    notice.show(why);
    return false;
}

void TPuzzelGame::exitGame() {
    fadeTarget = 1.0f;
}

void TPuzzelGame::_uluz() {
    if (!boardWindows.confirmSortUp || !boardWindows.confirmSortUp()) return;
    model.sortUp();
    // The player gave the puzzle up to sort up: it is not theirs to continue any more.
    if (profile) profile->remove();
}

std::string TPuzzelGame::state() const {
    switch (model.state) {
    case TBoardState::playing:
        return "GRA";
    case TBoardState::sortingUp:
        return "AUTO";
    case TBoardState::finished:
        return endWindow.stateName();
    case TBoardState::empty:
        break;
    }
    return "";
}

TPointer TPuzzelGame::_pointer() const {
    return mouse ? mouse->pointer() : TPointer{};
}

void TPuzzelGame::_sparkiSmarki(int x, int y, int w, int h) {
    x -= 10;
    y -= 10;
    w -= 10;
    h -= 10;
    for (int i = 0; i < 15; ++i) emitSpark(static_cast<float>(x), static_cast<float>(y), w, h, 60, 120);
}

void TPuzzelGame::dropped() {
    if (globalSnd) globalSnd->click();
}

void TPuzzelGame::snapped() {
    if (globalSnd) globalSnd->good();
}

void TPuzzelGame::flightSpark(const TPuzel& piece) {
    // The trail is as dense over the picture whatever its piece count: a piece smaller than those of
    // the game's finest set (64 x 60) leaves a spark on a share of the frames in proportion to its
    // size. Without it, three hundred small pieces turn the picture white, and cost the frame.
    constexpr float finestPieceArea = 64.0f * 60.0f;
    const auto& choice = model.choice;
    if (choice.columns > 0 && choice.rows > 0) {
        const float area = static_cast<float>(choice.pictureWidth()) / static_cast<float>(choice.columns) *
                           static_cast<float>(choice.pictureHeight()) / static_cast<float>(choice.rows);
        // The game's own sets draw nothing more here: their trails come out as they always did.
        if (area < finestPieceArea && platform::Rnd(0.0f, finestPieceArea) >= area) return;
    }
    emitSpark(piece.curveX, piece.curveY, piece.width(), piece.height(), 50, 100);
}

void TPuzzelGame::completed(bool bySortUp) {
    if (!bySortUp && globalSnd) globalSnd->info();
    endWindow.start(bySortUp, model.pictureX, model.pictureY);
}
