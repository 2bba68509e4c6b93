// The loading screen's beats.
#include "app/TLoadingScreen.h"

#include "audio/TSongManager.h"
#include "core/TDeltaTime.h"
#include "core/TZegar.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/System.h"

namespace {

// Loading frames are presented at least this many milliseconds apart; beats that come sooner only
// advance the clocks.
constexpr int framePeriodMs = 17; // a present at most once per 1/60 s

} // namespace

TLoadingScreen::TLoadingScreen(platform::ImagePtr picture) : picture_(std::move(picture)) {
    if (zegar) zegar->start();
    // The caller has just presented a frame, so the first beat within 17 ms draws nothing.
    lastPresent_ = platform::millisecs();
}

void TLoadingScreen::keepAlive() {
    globalMusicUpdate();
}

void TLoadingScreen::frame() {
    if (deltatime) {
        deltatime->Update();
        delta = deltatime->CurrDelta();
    }
    if (zegar) zegar->update();
    const int now = platform::millisecs();
    const int since = platform::msBetween(lastPresent_, now);
    // A negative gap presents at once. Example: a present at 1000 and a beat at 1010 give 10,
    // which is under 17, so the beat returns after advancing the clocks.
    if (since >= 0 && since < framePeriodMs) return;
    lastPresent_ = now;
    platform::cls();
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::drawImage(picture_, 0, 0);
    if (zegar) zegar->draw();
    platform::flip();
}
