// The main menu's buttons and their slide-in, its loop and the screens it leads to.
#include "app/TGame.h"

#include "app/TCredits.h"
#include "app/TGameSettings.h"
#include "app/TLoadingScreen.h"
#include "app/TMoreGames.h"
#include "app/TPictureSetup.h"
#include "app/TWyborZestawu.h"
#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "cutting/CutPuzzle.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "play/TPuzzelGame.h"
#include "play/TSpark.h"
#include "storage/TProfile.h"

#include <utility>

std::shared_ptr<TGame> game;

namespace {

// Tells one saved game from another by its contents (0 when there is none).
size_t savedGameFingerprint() {
    if (!profile) return 0;
    const auto text = platform::loadText(profile->savePath());
    return text ? std::hash<std::string>{}(*text) | 1 : 0;
}

// The five buttons in the order they are added and slide in: code, image, highlighted image, top.
constexpr struct {
    int code;
    const char* image;
    const char* highlighted;
    int y;
} menuButtons[] = {
    {1, "gfx/GUI/p_play.png", "gfx/GUI/p_play02.png", 320},
    {6, "gfx/GUI/p_options.png", "gfx/GUI/p_options02.png", 360},
    {2, "gfx/GUI/p_credits.png", "gfx/GUI/p_credits02.png", 400},
    {3, "gfx/GUI/p_more.png", "gfx/GUI/p_more02.png", 440},
    {4, "gfx/GUI/p_quit.png", "gfx/GUI/p_quit02.png", 480},
};

// Continue, above the five: its code, images and top.
constexpr int continueCode = 5;
const char* const continueImage = "gfx/GUI/p_continue.png";
const char* const continueHighlighted = "gfx/GUI/p_continue02.png";
constexpr int continueY = 280;

// Where the buttons come to rest.
float restX() {
    return static_cast<float>(screenX / 2 - 75);
}

} // namespace

void TGame::setup() {
    if (!background) background = FLoadImage(std::string("gfx/menu-screen.jpg"));
    menu = std::make_shared<TMenu>();
    for (const auto& b : menuButtons) {
        menu->AddItem(CreateAnimButton(b.code, std::string(b.image), {0, 1},
                                       CreateDim(restX(), static_cast<float>(b.y), 0, 0, 0, 1, 1, 0), 1));
    }
    for (size_t i = 0; i < slideImages.size(); ++i) {
        slideImages[i] = FLoadImage(std::string(menuButtons[i].highlighted));
        slideY[i] = menuButtons[i].y;
        slideAlpha[i] = 1.0f;
        slideX[i] = -100.0f - 250.0f * static_cast<float>(i);
    }
    menu->AddItem(CreateAnimButton(continueCode, std::string(continueImage), {0, 1},
                                   CreateDim(restX(), static_cast<float>(continueY), 0, 0, 0, 1, 1, 0), 1));
    continueSlideImage = FLoadImage(std::string(continueHighlighted));
    continueSlideX = -100.0f + 250.0f;
    continueSlideAlpha = 1.0f;
    // Hidden until the last highlighted image arrives.
    for (const auto& b : menuButtons) menu->GetItem(b.code)->SetState(0, 0);
    menu->GetItem(continueCode)->SetState(0, 0);
    fadeTarget = 0;
    fadeAlpha = 0;
    songManager->loadSong("sfx/puzzle.ogg", 1);
}

void TGame::start() {
    muzyka = playMusicStream("sfx/puzzle.ogg", 1, 1);
    quit = 0;
    fadeAlpha = 0;
    fadeTarget = 0;
    fadeAction = 0;
    checkContinue();
    if (!picturesToOffer.empty()) offerPictures(addPictures(std::exchange(picturesToOffer, {})));
    mainLoop();
}

void TGame::update() {
    moveToward(fadeAlpha, fadeTarget, 0.05f);
    if (slideX[4] >= restX()) {
        // Arrived: the highlighted copies fade out over the buttons.
        if (slideAlpha[0] > 0) {
            for (float& a : slideAlpha) moveToward(a, 0, 0.05f);
            moveToward(continueSlideAlpha, 0, 0.05f);
        }
        notice.update();
        return;
    }
    for (float& x : slideX) moveToward(x, restX(), 20.0f);
    moveToward(continueSlideX, restX(), 20.0f);
    // The real buttons appear when the last image arrives.
    if (slideX[4] == restX()) {
        for (const auto& b : menuButtons) menu->GetItem(b.code)->SetState(1, 1);
        menu->GetItem(continueCode)->SetState(canContinue, canContinue);
    }
    notice.update();
}

void TGame::draw() {
    platform::setColour(255, 255, 255);
    platform::drawImage(background, 0, 0);
    if (menu) menu->Draw(1.0f);
    if (slideAlpha[0] > 0) {
        platform::setColour(255, 255, 255);
        for (size_t i = 0; i < slideImages.size(); ++i) {
            platform::setAlpha(slideAlpha[i]);
            platform::drawImage(slideImages[i], slideX[i], static_cast<float>(slideY[i]));
        }
        if (canContinue) {
            platform::setAlpha(continueSlideAlpha);
            platform::drawImage(continueSlideImage, continueSlideX, static_cast<float>(continueY));
        }
        platform::setAlpha(1.0f);
    }
    notice.draw();
    platform::setScale(1, 1);
    platform::setColour(0, 0, 0);
    platform::setAlpha(fadeAlpha);
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
    TSpark::UpdateAll();
}

void TGame::mainLoop() {
    // Warm-up: the first real frame measures only the time since here, not since start-up.
    for (int i = 0; i < 11; ++i) {
        deltatime->Update();
        delta = deltatime->CurrDelta();
    }
    int code = 0; // the button clicked in this frame
    runScreenLoop({
        .name = "menu",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                update();
                code = menu ? menu->State() : 0;
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                if (const auto added = takeDroppedPictures(); !added.said.empty()) offerPictures(added);
                if (platform::keyHits(platform::Key::Escape) > 0) quit = 1;
                switch (code) {
                case 1:
                    goToNewGame();
                    break;
                case 2:
                    credits();
                    break;
                case 3:
                    goToMoreGames();
                    break;
                case 4:
                    exitGame();
                    break;
                case continueCode:
                    goToContinueGame();
                    break;
                case 6:
                    settings->start(0);
                    break;
                default:
                    break;
                }
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 1) StartNewGame();
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 2) continueGame();
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 4) playOwnPicture();
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 0) quit = 1;
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 3) moreGames();
            },
        .music = TMusicStep::afterActing,
    });
    moreGames();
}

void TGame::exitGame() {
    fadeAction = 0;
    fadeTarget = 1.0f;
}

void TGame::goToNewGame() {
    fadeTarget = 1.0f;
    fadeAction = 1;
}

void TGame::goToMoreGames() {
    fadeTarget = 1.0f;
    fadeAction = 3;
}

void TGame::credits() {
    autorzy->start();
    fadeTarget = 0;
    fadeAction = 0;
}

void TGame::moreGames() {
    moreGamesWindow->start();
    fadeTarget = 0;
    fadeAction = 0;
}

void TGame::StartNewGame() {
    fadeTarget = 0; // the menu fades back in when the player returns
    wyborZestawu->start();
    if (const auto choice = wyborZestawu->mainLoop()) playFree(*choice);
    checkContinue();
}

void TGame::offerPictures(const TPicturesAdded& added) {
    // Offered only while nothing else is under way (a fade to another screen).
    if (added.names.empty() || fadeTarget != 0) {
        notice.show(added.said);
        return;
    }
    pictureOffered = added.names.front();
    fadeTarget = 1.0f;
    fadeAction = 4;
}

void TGame::playOwnPicture() {
    fadeTarget = 0; // the menu fades back in when the player returns
    fadeAction = 0;
    std::string why;
    if (const auto choice = pictureSetup->run(pictureOffered, why)) {
        playFree(*choice);
    } else if (!why.empty()) {
        notice.show(why);
    }
    checkContinue();
}

void TGame::goToContinueGame() {
    fadeTarget = 1.0f;
    fadeAction = 2;
}

void TGame::continueGame() {
    fadeTarget = 0; // the menu fades back in when the player returns, or when the game cannot go on
    fadeAction = 0;
    TContinuable saved;
    std::string why;
    if (readContinuable(saved, why)) {
        continueFree(saved);
    } else {
        notice.show(cannotContinue(why));
    }
    checkContinue();
}

void TGame::continueFree(const TContinuable& saved) {
    {
        TLoadingScreen loading(background);
        TCutPuzzle cut;
        std::string why;
        if (!cutContinuable(saved, cut, &loading, why)) {
            notice.show(cannotContinue(why));
            // Found out only by cutting: not offered again while the file stays as it is.
            refusedSavedGame = savedGameFingerprint();
            return;
        }
        puzzelGame->continueGame(saved.choice, std::move(cut), saved.saved);
    }
    puzzelGame->mainLoop();
    puzzelGame->releasePuzzle();
}

void TGame::checkContinue() {
    TContinuable saved;
    std::string why;
    canContinue = profile && profile->exists() && readContinuable(saved, why);
    // The menu keeps nothing of a puzzle it returns from, nor of the saved game just parsed (a large
    // file for many pieces): what they held goes back to the system.
    platform::returnFreedMemory();
    if (canContinue && refusedSavedGame != 0 && savedGameFingerprint() == refusedSavedGame) canContinue = false;
    // Shown with the other buttons: not before they have arrived.
    const bool arrived = slideX[4] >= restX();
    if (menu) {
        if (const auto button = menu->GetItem(continueCode)) button->SetState(canContinue && arrived, canContinue && arrived);
    }
    // Said when the player comes back from the board: leaving it could not save the game.
    if (puzzelGame && !puzzelGame->leavingSaveFailure.empty()) {
        notice.show(puzzelGame->leavingSaveFailure);
        puzzelGame->leavingSaveFailure.clear();
    }
}

void TGame::playFree(const TPuzzleChoice& choice) {
    notice.hide();
    {
        TLoadingScreen loading(background);
        puzzelGame->startNewGame(choice, cutPuzzle(choice, *kreatorKlockow, *rozcinacz, &loading));
    }
    puzzelGame->mainLoop();
    puzzelGame->releasePuzzle();
}
