// The board's set-up, its frame loop and play states, picking up and carrying, and the play clock.
#include "play/TPuzzelGame.h"

#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "cutting/TRozcinacz.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "play/BoardWindows.h"
#include "play/TSpark.h"
#include "storage/TProfile.h"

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

constexpr int dragAfterMs = 500; // a button held longer than this carries until it is released

} // namespace

TPuzzelGame::TPuzzelGame() {
    pieceHost = this;
}

TPuzzelGame::~TPuzzelGame() {
    if (pieceHost == this) pieceHost = nullptr;
}

void TPuzzelGame::setup() {
    background = FLoadImage(std::string("gfx/game.jpg"));
    toolbar = std::make_shared<TMenu>();
    for (const auto& b : toolbarButtons) {
        toolbar->AddItem(CreateSimpleButton(b.code, std::string(b.image),
                                            CreateDim(static_cast<float>(b.x), 5, 0, 0, 0, 1, 1, 0), true, true,
                                            0));
    }
    for (const auto& button : toolbar->items) button->alpha = 0.6f;
    infoWindow = FLoadImage(std::string("gfx/gui/ustawienia/window.png"));
    infoMenu = std::make_shared<TMenu>();
    infoMenu->AddItem(CreateAnimButton(1, std::string("gfx/gui/ustawienia/ok.png"), {0, 1},
                                       CreateDim(380, 420, 0, 0, 0, 1, 1, 0), 1));
    setupInfo();
}

void TPuzzelGame::setupInfo() {
    if (infoMenu) {
        if (const auto ok = infoMenu->GetItem(1)) {
            ok->SetState(0, 0);
            ok->alpha = 0;
        }
    }
    infoAlphaTarget = 0;
    infoAlpha = 0;
}

void TPuzzelGame::startNewGame(const std::string& picturePath, platform::PixmapPtr linesA,
                               platform::PixmapPtr linesB, int pieceWidth, int pieceHeight) {
    // Nothing of the previous game may outlive it: what was carried or selected goes first.
    held = nullptr;
    selection = nullptr;
    boardItems.clear();
    allPieces.clear();
    const platform::PixmapPtr cut = rozcinacz->setup(picturePath, std::move(linesA), std::move(linesB));
    state = "GRA";
    rozcinacz->potnij(cut ? cut->width() : 0, cut ? cut->height() : 0, 0, pieceWidth, pieceHeight);
    picture = cut ? platform::Image::fromPixmap(cut) : nullptr;
    // The board becomes the only owner of the pieces.
    boardItems.assignPieces(rozcinacz->pieces);
    allPieces = std::move(rozcinacz->piecesInOrder);
    rozcinacz->pieces.clear();
    rozcinacz->piecesInOrder.clear();
    rozlokujPuzzle();
    quit = 0;
    scale = rozcinacz->scale;
    if (profile) {
        profile->pieceWidth = pieceWidth;
        profile->pieceHeight = pieceHeight;
    }
    fadeAlpha = 1.0f;
    fadeTarget = 0;
    pictureAlpha = 0;
    pictureAlphaTarget = 0;
}

void TPuzzelGame::rozlokujPuzzle() {
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) {
            piece->x = static_cast<float>(platform::Rand(50, 750));
            piece->y = static_cast<float>(platform::Rand(50, 550));
        }
    }
}

void TPuzzelGame::setLoop() {
    bandX = bandY = -1;
    minutes = seconds = 0;
    nextTick = platform::msAfter(platform::millisecs(), 1000);
    quit = 0;
    fadeTarget = 0;
    fadeAlpha = 1.0f;
    overPicture = 0;
    setupInfo();
}

void TPuzzelGame::mainLoop() {
    ScreenScope screen("board");
    setLoop();
    while (quit == 0) {
        beginFrameAndPollMouse();
        update();
        const int a = toolbar ? toolbar->State() : 0;
        const int b = infoMenu ? infoMenu->State() : 0;
        draw();
        endFrame();
        globalMusicUpdate();

        if (platform::keyHits(platform::Key::Escape) > 0) quit = 1;
        if (platform::keyHits(platform::Key::Space) > 0) poukladajPuzzle();
        if (platform::keyHits(platform::Key::S) > 0 && boardWindows.saveGame) boardWindows.saveGame();
        if (platform::keyHits(platform::Key::H) > 0) _giveHint();

        if (state == "GRA") {
            if (a == 2) _giveHint();
            if (a == 3) _uluz();
            if (a == 4) poukladajPuzzle();
            if (a == 5) checkGhost();
        }
        if (a == 1) exitGame();
        if (a == 6 && boardWindows.openSettings) boardWindows.openSettings();
        if (b == 1) exitGame();

        if (mouse->leftHit && overPicture) _showHide();
        checkMouse();
        if (fadeTarget == 1.0f && fadeAlpha == 1.0f) quit = 1;
    }
}

void TPuzzelGame::update() {
    if (state == "GRA") {
        updateGame();
        timeUpdate();
    } else if (state == "AUTO") {
        size_t home = 0;
        for (const auto& item : boardItems) {
            if (const auto& piece = item.piece()) {
                piece->updateCurve();
                if (piece->curveT == 1.0f) ++home;
            }
        }
        if (home == boardItems.size()) {
            pictureAlphaTarget = 1.0f;
            if (picture) {
                pictureX = screenX / 2 - picture->width() / 2;
                pictureY = screenY / 2 - picture->height() / 2;
            }
            state = "AUTOWIN";
        }
    } else if (state == "WIN" || state == "AUTOWIN") {
        moveToward(pictureAlpha, pictureAlphaTarget, 0.005f);
        if (pictureAlpha == 1.0f) state = state == "WIN" ? "SHOWWININFO" : "SHOWENDINFO";
    } else if (state == "SHOWWININFO" || state == "SHOWENDINFO") {
        state = state == "SHOWWININFO" ? "WININFO" : "ENDINFO";
        _infoKoncowe();
    } else if (state == "WININFO" || state == "ENDINFO") {
        moveToward(infoAlpha, infoAlphaTarget, 0.005f);
        _imgShowUpdate();
    } else if (state == "SHOWIMG-WIN" || state == "SHOWIMG-END") {
        _imgShowUpdate();
    } else if (state == "HIDEIMG-WIN" || state == "HIDEIMG-END") {
        _imgShowUpdate();
        if (zoom == zoomTarget) state = state == "HIDEIMG-WIN" ? "WININFO" : "ENDINFO";
    }
    moveToward(fadeAlpha, fadeTarget, 0.05f);
}

void TPuzzelGame::updateGame() {
    if (!held) {
        // The items are looked at in drawing order; hover goes to the topmost piece under the mouse
        // only, so in practice one item is picked. The list may not change during the walk.
        for (size_t i = 0; i < boardItems.size(); ++i) {
            const TBoardItem item = boardItems[i];
            if (const auto& piece = item.piece()) {
                piece->update(scale, 0, 0);
            } else if (const auto& group = item.group()) {
                group->update(scale);
                if (group->pressed) _pickGroup(group);
            }
        }
        return;
    }
    if (const auto piece = held.piece()) {
        const int w = piece->image ? piece->image->width() : 0;
        const int h = piece->image ? piece->image->height() : 0;
        piece->x = static_cast<float>(mouse->x - w / 2);
        piece->y = static_cast<float>(mouse->y - h / 2);
    } else if (const auto group = held.group()) {
        group->move(static_cast<int>(static_cast<float>(mouse->x) - group->grabX),
                    static_cast<int>(static_cast<float>(mouse->y) - group->grabY));
        for (const auto& m : group->members) m->alphaUpdate();
    } else if (const auto carried = held.selection()) {
        carried->move(mouse->x - 2 * carried->halfWidth, mouse->y - 2 * carried->halfHeight);
    }
    if (held.isPiece() || held.isGroup()) {
        if (mouse->leftDown && platform::msBetween(pickTime, platform::millisecs()) > dragAfterMs) dragMode = 1;
        if (!mouse->leftDown && dragMode) _upuscPuzel();
    }
    // A release that just dropped in drag mode leaves nothing to drop on a hit in the same frame.
    if (held && mouse->leftHit && !dragMode) _upuscPuzel();
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) piece->alphaUpdate();
    }
}

void TPuzzelGame::_pickGroup(const TSpasowanePuzlePtr& group) {
    setPuzzel(group);
    group->grabX = static_cast<float>(mouse->x) - group->x;
    group->grabY = static_cast<float>(mouse->y) - group->y;
}

void TPuzzelGame::timeUpdate() {
    const int now = platform::millisecs();
    if (platform::msBetween(nextTick, now) <= 0) return;
    nextTick = platform::msAfter(now, 1000);
    if (seconds == 59) {
        seconds = 0;
        ++minutes;
    } else {
        ++seconds;
    }
}

void TPuzzelGame::setPuzzel(const TPuzelPtr& piece) {
    held = piece;
    pickTime = platform::millisecs();
    dragMode = 0;
}

void TPuzzelGame::setPuzzel(const TSpasowanePuzlePtr& group) {
    held = group;
    pickTime = platform::millisecs();
    dragMode = 0;
}

void TPuzzelGame::checkMouse() {
    if (mouse->leftDown) {
        if (!held) _zaznaczanie();
        return;
    }
    if (bandX != -1) {
        held = selection;
        if (selection) {
            for (const auto& item : selection->members) {
                if (const auto& piece = item.piece()) piece->targetAlpha = 1.0f;
            }
        }
        bandX = bandY = -1;
    }
}

void TPuzzelGame::exitGame() {
    fadeTarget = 1.0f;
}

int TPuzzelGame::moznaOver(const TPuzel& piece) {
    if (!mouse) return 1;
    const float mx = static_cast<float>(mouse->x), my = static_cast<float>(mouse->y);
    auto above = [&](const TPuzel& q) { return q.drawOrder > piece.drawOrder && q.covers(mx, my); };
    for (const auto& item : boardItems) {
        if (const auto& p = item.piece()) {
            if (above(*p)) return 0;
        } else {
            for (const auto& m : item.group()->members) {
                if (above(*m)) return 0;
            }
        }
    }
    return 1;
}

void TPuzzelGame::spark(int imageSlot, int x, int y, float sparkScale, int life, int red, int green, int blue,
                        int blendKind, int spare, float vx, float vy) {
    const platform::ImagePtr image =
        imageSlot >= 0 && imageSlot < static_cast<int>(sparkImages.size()) ? sparkImages[imageSlot] : nullptr;
    TSpark::Create(image, x, y, sparkScale, life, red, green, blue, blendKind, spare)->setVelocity(vx, vy);
}
