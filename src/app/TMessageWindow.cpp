// The confirmation window's loop and drawing.
#include "app/TMessageWindow.h"

#include "audio/TGlobalSnd.h"
#include "core/FrameLoop.h"
#include "core/Fonts.h"
#include "core/TMouse.h"
#include "gui/ButtonFactory.h"
#include "gui/JustifiedText.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "play/TPuzzelGame.h"

std::shared_ptr<TMessageWindow> messageWindow;

void TMessageWindow::setup() {
    setUp = true;
    menu = std::make_shared<TMenu>();
    windowImage = FLoadImage(std::string("gfx/gui/messageWindow.png"));
    windowX = 200;
    windowY = 200;
    // OK (code 1) sits 280 px right of the window's corner and Cancel (code 2) 90 px right; both
    // are 135 px down.
    menu->AddItem(CreateAnimButton(1, std::string("gfx/gui/ustawienia/ok.png"), {0, 1},
                                   CreateDim(static_cast<float>(windowX + 280), static_cast<float>(windowY + 135),
                                             0, 0, 0, 1, 1, 0),
                                   1));
    menu->AddItem(CreateAnimButton(2, std::string("gfx/gui/p_cancel.png"), {0, 1},
                                   CreateDim(static_cast<float>(windowX + 90), static_cast<float>(windowY + 135),
                                             0, 0, 0, 1, 1, 0),
                                   1));
}

void TMessageWindow::ensureSetUp() {
    if (!setUp) setup();
}

// The argument is ignored, so every call sets the same question.
void TMessageWindow::setMessage(int) {
    message = "Are you sure you want to sort up puzzels ?";
}

void TMessageWindow::setupLoop() {
    ensureSetUp();
    quit = 0;
    windowAlpha = 0;
    alphaTarget = 1.0f;
    // Each opening fades in from transparent with the result reset, so it ends as 0 unless OK is
    // pressed.
    result = 0;
    // The alert sounds on each opening, and only when the global sound object exists.
    if (globalSnd) globalSnd->bad();
}

int TMessageWindow::mainLoop() {
    setupLoop();
    int code = 0; // the button clicked in this frame
    runScreenLoop({
        .name = "message window",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                // The clicked code is read before the fade advances, and `act` handles it later in
                // the same frame.
                code = menu ? menu->State() : 0;
                update();
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                // Either button starts the fade-out. A click during the fade overwrites `result`,
                // so the last button pressed decides it.
                if (code == 1) {
                    alphaTarget = 0;
                    result = 1;
                } else if (code == 2) {
                    alphaTarget = 0;
                    result = 0;
                }
                // The loop ends only after the window has fully faded out, not when a button is
                // pressed.
                if (alphaTarget == 0 && windowAlpha == 0) quit = 1;
            },
        // Its buttons are polled before this frame's mouse poll: they see the previous frame's mouse.
        .mouse = TMousePoll::afterUpdate,
        .music = TMusicStep::none,
    });
    return result;
}

void TMessageWindow::update() {
    moveToward(windowAlpha, alphaTarget, 0.05f);
}

void TMessageWindow::draw() {
    platform::setAlpha(1.0f);
    platform::setColour(255, 255, 255);
    platform::setScale(1, 1);
    // The board is redrawn under the window on every frame at full opacity; only the window and
    // its text take the fading alpha.
    if (puzzelGame) puzzelGame->draw();
    platform::setScale(1, 1);
    platform::setAlpha(windowAlpha);
    platform::setColour(255, 255, 255);
    platform::drawImage(windowImage, static_cast<float>(windowX), static_cast<float>(windowY));
    platform::setImageFont(font);
    // The question is justified in a 325 px column starting 50 px in from the window's corner.
    drawSpecText(message, windowX + 50, windowY + 50, 325.0f, "JUSTIFY", -1.0f, nullptr, 1);
    if (menu) menu->Draw(1.0f);
}
