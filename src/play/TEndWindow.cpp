// The end of a puzzle: the picture fading in, the end-of-game window and its zoomable picture.
#include "play/TEndWindow.h"

#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/Screen.h"
#include "core/Trace.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "platform/Draw.h"

namespace {

const char* const clickToZoom = "Click image to see it full size";

} // namespace

// Builds the window and its OK button under code 1, then setupInfo hides both until the end of a
// game.
void TEndWindow::setup() {
    infoWindow = FLoadImage(std::string("gfx/gui/ustawienia/window.png"));
    infoMenu = std::make_shared<TMenu>();
    infoMenu->AddItem(CreateAnimButton(1, std::string("gfx/gui/ustawienia/ok.png"), {0, 1},
                                       CreateDim(380, 420, 0, 0, 0, 1, 1, 0), 1));
    setupInfo();
}

void TEndWindow::setupInfo() {
    if (infoMenu) {
        // The button is looked up and may be absent, so each use is guarded.
        if (const auto ok = infoMenu->GetItem(1)) {
            ok->SetState(0, 0);
            ok->alpha = 0;
        }
    }
    infoAlphaTarget = 0;
    infoAlpha = 0;
}

void TEndWindow::reset() {
    phase = Phase::closed;
    pictureAlpha = 0;
    pictureAlphaTarget = 0;
}

void TEndWindow::start(bool sortedUp, int x, int y) {
    bySortUp = sortedUp;
    phase = Phase::pictureFadingIn;
    pictureAlpha = 0;
    pictureAlphaTarget = 1.0f;
    pictureX = x;
    pictureY = y;
}

// Each call advances one phase step. Only opening returns true, and only once, because it moves to
// shown in the same call. The fade-in ends only when pictureAlpha equals 1.0 exactly. zoomingIn
// stays until a click in _showHide, while zoomingOut returns to shown when zoom equals its target.
bool TEndWindow::update() {
    switch (phase) {
    case Phase::pictureFadingIn:
        moveToward(pictureAlpha, pictureAlphaTarget, 0.005f);
        if (pictureAlpha == 1.0f) phase = Phase::opening;
        return false;
    case Phase::opening:
        changingNow();
        phase = Phase::shown;
        _infoKoncowe();
        return true;
    case Phase::shown:
        moveToward(infoAlpha, infoAlphaTarget, 0.005f);
        _imgShowUpdate();
        return false;
    case Phase::zoomingIn:
        _imgShowUpdate();
        return false;
    case Phase::zoomingOut:
        _imgShowUpdate();
        if (zoom == zoomTarget) phase = Phase::shown;
        return false;
    case Phase::closed:
        return false;
    }
    return false;
}

bool TEndWindow::inInfoState() const {
    return phase == Phase::shown || phase == Phase::zoomingIn || phase == Phase::zoomingOut;
}

// The picture's width plus 240 is fitted to the window's width. A 420-wide window and a 600-wide
// picture give 420 / 840 = 0.5.
float TEndWindow::_zoomInWindow() const {
    return static_cast<float>(infoWindow->width()) / static_cast<float>(picture->width() + 240);
}

// The zoom starts at the board's scale and moves toward the fitted size, and the OK button becomes
// live.
void TEndWindow::_infoKoncowe() {
    infoAlphaTarget = 1.0f;
    zoom = scale;
    if (infoWindow && picture) zoomTarget = _zoomInWindow();
    if (infoMenu) {
        if (const auto ok = infoMenu->GetItem(1)) ok->SetState(1, 1);
    }
}

void TEndWindow::_imgShowUpdate() {
    moveToward(zoom, zoomTarget, 0.005f);
}

// A click toggles: shown grows the picture to 1.0 (full size), and zoomingIn shrinks it back to
// the fitted size. A click during zoomingOut or any other phase does nothing.
void TEndWindow::_showHide() {
    trace("_SHOWHIDE()");
    if (phase == Phase::zoomingIn) {
        if (infoWindow && picture) zoomTarget = _zoomInWindow();
        phase = Phase::zoomingOut;
    } else if (phase == Phase::shown) {
        zoomTarget = 1.0f;
        phase = Phase::zoomingIn;
    }
}

void TEndWindow::drawimg() {
    platform::setColour(255, 255, 255);
    // In the window's phases the board picture fades out twice as fast as the window fades in,
    // reaching 0 when infoAlpha is 0.5.
    platform::setAlpha(inInfoState() ? 1.0f - 2.0f * infoAlpha : pictureAlpha);
    platform::setScale(1, 1);
    platform::drawImage(picture, static_cast<float>(pictureX), static_cast<float>(pictureY));
}

void TEndWindow::drawWinInfo(const TPointer& pointer) {
    platform::setScale(1, 1);
    platform::setAlpha(infoAlpha);
    platform::setColour(255, 255, 255);
    platform::drawImage(infoWindow, 190, 150);
    platform::setImageFont(font);
    // The hint is centred on x = 400 and does not use screenX.
    platform::drawText(clickToZoom, static_cast<float>(400 - platform::textWidth(clickToZoom) / 2), 165);
    if (infoMenu) {
        // The OK button's alpha follows the window's, so it fades in with it.
        if (const auto ok = infoMenu->GetItem(1)) ok->alpha = infoAlpha;
        infoMenu->Draw(1.0f);
    }
    if (!picture) return;
    // The picture is drawn twice under the zoom. The first copy, in colour (0, 0, 0), is offset by
    // 5 * zoom down and right beneath the second.
    platform::setScale(zoom, zoom);
    platform::setColour(0, 0, 0);
    const float w = static_cast<float>(picture->width()) * zoom, h = static_cast<float>(picture->height()) * zoom;
    // The picture is centred on its scaled size: 600 x 400 at zoom 0.5 is 300 x 200, so left is
    // screenX / 2 - 150.
    const int left = static_cast<int>(static_cast<float>(screenX / 2) - w / 2);
    const int top = static_cast<int>(static_cast<float>(screenY / 2) - h / 2);
    platform::drawImage(picture, static_cast<float>(left) + 5 * zoom, static_cast<float>(top) + 5 * zoom);
    platform::setColour(255, 255, 255);
    const float mx = static_cast<float>(pointer.x), my = static_cast<float>(pointer.y);
    // Strict bounds, so the edge itself does not count. The flag is read by the game screen, which
    // sends a left click to _showHide, and a hovered picture is drawn slightly grey.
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

std::string TEndWindow::stateName() const {
    // The phase names carry WIN for a solved puzzle and END for a sort-up. For example, opening
    // gives SHOWWININFO or SHOWENDINFO, and closed gives an empty string.
    const char* end = bySortUp ? "END" : "WIN";
    switch (phase) {
    case Phase::pictureFadingIn:
        return bySortUp ? "AUTOWIN" : "WIN";
    case Phase::opening:
        return std::string("SHOW") + end + "INFO";
    case Phase::shown:
        return std::string(end) + "INFO";
    case Phase::zoomingIn:
        return std::string("SHOWIMG-") + end;
    case Phase::zoomingOut:
        return std::string("HIDEIMG-") + end;
    case Phase::closed:
        break;
    }
    return "";
}
