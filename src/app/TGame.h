// The main menu: the outermost frame loop of the game. Its five buttons slide in from the left the
// first time it shows; every other screen is entered from it and returns to it, most through a fade
// to black and back.
#pragma once

#include "app/ContinueGame.h"
#include "app/PlayerPictures.h"
#include "cutting/TPuzzleChoice.h"
#include "gui/TNotice.h"
#include "gui/TMenu.h"
#include "platform/Image.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TGame {
  public:
    // The highlighted look of each button, drawn while the buttons slide in.
    std::array<platform::ImagePtr, 5> slideImages;
    int quit = 0;
    TMenuPtr menu;
    platform::ImagePtr background; // the menu picture, loaded by startGame for the loading screen
    float fadeAlpha = 0;
    float fadeTarget = 0;
    // What to do once the screen is black: 0 end the menu, 1 a new puzzle, 2 the saved game continued,
    // 3 the more-games screen, 4 the set-up of a picture of the player's just brought in.
    int fadeAction = 0;
    std::array<float, 5> slideX{};
    std::array<int, 5> slideY{};
    std::array<float, 5> slideAlpha{};
    // Continue (code 5), above Play: shown while a saved game can be continued. It slides in first,
    // 250 pixels ahead of Play, and shows with the others when Quit arrives.
    platform::ImagePtr continueSlideImage;
    float continueSlideX = 0;
    float continueSlideAlpha = 0;
    bool canContinue = false;
    // Pictures named on the command line, offered as the menu opens; and the picture being offered.
    std::vector<std::string> picturesToOffer;
    std::string pictureOffered;
    // The saved game that turned out not to cut into its grid (its fingerprint; 0 for none).
    size_t refusedSavedGame = 0;
    // A line at the foot of the menu: why a saved game could not be continued, or saved on leaving.
    TNotice notice;

    void setup();
    // Starts the menu music and runs the menu until the player leaves the game.
    void start();
    void update();
    void draw();
    void mainLoop();
    void exitGame();
    void credits();
    void moreGames();
    void goToMoreGames();
    // The picture-set selection, then the chosen puzzle on the board.
    void StartNewGame();
    void goToNewGame();
    // Cuts the chosen puzzle along freshly generated lines and plays it on the board.
    void playFree(const TPuzzleChoice& choice);
    // Continue: the screen fades to black, then the saved game is read and, when it can be continued,
    // played on the board; when not, the menu says why and fades back in.
    void goToContinueGame();
    void continueGame();
    void continueFree(const TContinuable& game);
    // Whether the saved game can be continued (read and checked, not cut), and Continue shown so.
    void checkContinue();
    // Pictures brought in (dropped, or named on the command line): the first is offered at once, its
    // set-up opening after a fade to black; a refusal is said.
    void offerPictures(const TPicturesAdded& added);
    // The set-up of the offered picture, then its puzzle on the board.
    void playOwnPicture();
};

extern std::shared_ptr<TGame> game;
