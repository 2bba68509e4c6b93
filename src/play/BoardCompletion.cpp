// The end of a puzzle: the completion test, the finished puzzle centred under the picture fading in,
// the end-of-game window with its zoomable picture, and the sparks of a snap.
#include "play/TPuzzelGame.h"

#include "audio/TGlobalSnd.h"
#include "core/FrameLoop.h"
#include "core/Fonts.h"
#include "core/Screen.h"
#include "core/TMouse.h"
#include "core/Trace.h"
#include "platform/Draw.h"
#include "platform/Random.h"
#include "play/TSpark.h"

namespace {

const char* const clickToZoom = "Click image to see it full size";

} // namespace

bool TPuzzelGame::_inInfoState() const {
    return state == "WININFO" || state == "ENDINFO" || state == "SHOWIMG-WIN" || state == "SHOWIMG-END" ||
           state == "HIDEIMG-WIN" || state == "HIDEIMG-END";
}

float TPuzzelGame::_zoomInWindow() const {
    return static_cast<float>(infoWindow->width()) / static_cast<float>(picture->width() + 240);
}

void TPuzzelGame::sprawdzCzyUlozone() {
    if (boardItems.size() == 1) _wygrana();
}

void TPuzzelGame::_wygrana() {
    if (globalSnd) globalSnd->info();
    const TBoardItem finished = boardItems.front();
    state = "WIN";
    pictureAlpha = 0;
    pictureAlphaTarget = 1.0f;
    const int pw = picture ? picture->width() : 0, ph = picture ? picture->height() : 0;
    pictureX = screenX / 2 - pw / 2;
    pictureY = screenY / 2 - ph / 2;
    auto placeHome = [&](TPuzel& piece) {
        piece.x = piece.homeX + static_cast<float>(pictureX);
        piece.y = piece.homeY + static_cast<float>(pictureY);
    };
    if (const auto& group = finished.group()) {
        group->x = 0;
        group->y = 0;
        for (const auto& m : group->members) placeHome(*m);
    } else {
        // A puzzle of a single piece is finished by its first drop: the piece goes to its place too.
        placeHome(*finished.piece());
    }
}

void TPuzzelGame::_infoKoncowe() {
    infoAlphaTarget = 1.0f;
    zoom = scale;
    if (infoWindow && picture) zoomTarget = _zoomInWindow();
    if (infoMenu) {
        if (const auto ok = infoMenu->GetItem(1)) ok->SetState(1, 1);
    }
    boardItems.clear();
}

void TPuzzelGame::_imgShowUpdate() {
    moveToward(zoom, zoomTarget, 0.005f);
}

void TPuzzelGame::_showHide() {
    trace("_SHOWHIDE()");
    if (state == "SHOWIMG-END" || state == "SHOWIMG-WIN") {
        if (infoWindow && picture) zoomTarget = _zoomInWindow();
        state = state == "SHOWIMG-END" ? "HIDEIMG-END" : "HIDEIMG-WIN";
    } else if (state == "WININFO" || state == "ENDINFO") {
        zoomTarget = 1.0f;
        state = state == "WININFO" ? "SHOWIMG-WIN" : "SHOWIMG-END";
    }
}

void TPuzzelGame::drawimg() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(_inInfoState() ? 1.0f - 2.0f * infoAlpha : pictureAlpha);
    platform::setScale(1, 1);
    platform::drawImage(picture, static_cast<float>(pictureX), static_cast<float>(pictureY));
}

void TPuzzelGame::drawWinInfo() {
    platform::setScale(1, 1);
    platform::setAlpha(infoAlpha);
    platform::setColour(255, 255, 255);
    platform::drawImage(infoWindow, 190, 150);
    platform::setImageFont(font);
    platform::drawText(clickToZoom, static_cast<float>(400 - platform::textWidth(clickToZoom) / 2), 165);
    if (infoMenu) {
        if (const auto ok = infoMenu->GetItem(1)) ok->alpha = infoAlpha;
        infoMenu->Draw(1.0f);
    }
    if (!picture) return;
    platform::setScale(zoom, zoom);
    platform::setColour(0, 0, 0);
    const float w = static_cast<float>(picture->width()) * zoom, h = static_cast<float>(picture->height()) * zoom;
    const int left = static_cast<int>(static_cast<float>(screenX / 2) - w / 2);
    const int top = static_cast<int>(static_cast<float>(screenY / 2) - h / 2);
    platform::drawImage(picture, static_cast<float>(left) + 5 * zoom, static_cast<float>(top) + 5 * zoom);
    platform::setColour(255, 255, 255);
    const float mx = static_cast<float>(mouse->x), my = static_cast<float>(mouse->y);
    if (mx > static_cast<float>(left) && mx < static_cast<float>(left) + w && my > static_cast<float>(top) &&
        my < static_cast<float>(top) + h) {
        overPicture = 1;
        platform::setColour(230, 230, 230);
    } else {
        overPicture = 0;
    }
    platform::drawImage(picture, static_cast<float>(left), static_cast<float>(top));
    platform::setScale(1, 1);
}

void TPuzzelGame::_sparkiSmarki(int x, int y, int w, int h) {
    x -= 10;
    y -= 10;
    w -= 10;
    h -= 10;
    for (int i = 0; i < 15; ++i) {
        const int slot = platform::Rand(0, 2);
        const int px = x + platform::Rand(0, w - 10);
        const int py = y + platform::Rand(0, h - 10);
        const int life = platform::Rand(60, 120);
        const int green = platform::Rand(50, 100);
        const int blue = platform::Rand(50, 100);
        const float vx = platform::Rnd(-0.5f, 0.5f);
        const float vy = platform::Rnd(-0.5f, 0.5f);
        spark(slot, px, py, 1.0f, life, 100, green, blue, 1, 1, vx, vy);
    }
}
