// The puzzle board on screen: the board's frame loop, the toolbar, the keys and the play clock around
// the board's model (TBoard), and the end-of-game window (TEndWindow). It draws the model, turns what
// the model tells (snaps, drops, sparks, the end) into sounds and sparks, and opens the windows that
// go over the board. The operations of the model keep their names here as one-line forwards.
#pragma once

#include "core/TPointer.h"
#include "cutting/CutPuzzle.h"
#include "cutting/TPuzzleChoice.h"
#include "gui/TMenu.h"
#include "play/TBoard.h"
#include "play/TBoardEvents.h"
#include "gui/TNotice.h"
#include "play/TEndWindow.h"
#include "storage/TSavedBoard.h"
#include "platform/Image.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TPuzzelGame : public TBoardEvents {
  public:
    TBoard model;
    TEndWindow endWindow;
    // A line of news at the foot of the board (what became of a save).
    TNotice notice;
    // The whole picture of the puzzle, drawable (the ghost, the end of the game).
    platform::ImagePtr picture;
    platform::ImagePtr background;
    int quit = 0;
    bool setUp = false;
    float fadeAlpha = 0;
    float fadeTarget = 0;
    int minutes = 0;
    int seconds = 0;
    int nextTick = 0;
    // Where the play clock starts when the board's loop begins: 0, or the time of a continued game.
    int clockStart = 0;
    // Why the game could not be saved when the player last left the board ("" when it was, or when
    // nothing was to be saved); the main menu says it.
    std::string leavingSaveFailure;
    TMenuPtr toolbar;
    int ghostShown = 0;

    TPuzzelGame();
    TPuzzelGame(const TPuzzelGame&) = delete;
    TPuzzelGame& operator=(const TPuzzelGame&) = delete;

    // --- the board and its loop ---
    void setup();
    // The first puzzle loads what setup loads.
    void ensureSetUp();
    void setupInfo() { endWindow.setupInfo(); }
    // A new game of the cut puzzle, its pieces scattered over the board.
    void startNewGame(const TPuzzleChoice& choice, TCutPuzzle cut);
    // A saved game continued: its pieces where they were (checked before), its clock where it stood.
    void continueGame(const TPuzzleChoice& choice, TCutPuzzle cut, const TSavedBoard& saved);
    void rozlokujPuzzle() { model.rozlokujPuzzle(); }
    void setLoop();
    // Runs the board until the player leaves it.
    void mainLoop();
    // Lets go of the puzzle the player has left: its pieces, groups, cut lines and picture.
    void releasePuzzle();
    void update();
    void updateGame() { model.updateGame(_pointer()); }
    void timeUpdate();
    void checkMouse() { model.checkMouse(_pointer()); }
    void exitGame();
    // Writes the game in progress (the S key), and says on the board how it went; false when it could
    // not be written.
    bool saveGame();
    // The seconds the play clock shows.
    int elapsedSeconds() const { return minutes * 60 + seconds; }
    int moznaOver(const TPuzel& piece) const { return model.moznaOver(piece, _pointer()); }
    // The play state by the game's own names: "GRA" while playing, "AUTO" while sorting up, then the
    // end of the game from "WIN" or "AUTOWIN" on; empty before the first puzzle.
    std::string state() const;

    // --- drawing (draw is also the backdrop of the windows opened over the board) ---
    void draw();
    void drawPuzzels();
    void drawDonePuzzels();
    void drawPuzel();
    void rysujBelke();
    void drawGhost();
    void drawimg() { endWindow.drawimg(); }
    void drawWinInfo() { endWindow.drawWinInfo(_pointer()); }

    // --- the model's operations ---
    void _upuscPuzel() { model._upuscPuzel(); }
    void upusc() { model.upusc(); }
    void upuscGrupe() { model.upuscGrupe(); }
    int spasowany() { return model.spasowany(); }
    TSpasowanePuzlePtr spasuj() { return model.spasuj(); }
    TSpasowanePuzlePtr _wGrupie(const TPuzel& piece) const { return model._wGrupie(piece); }
    std::optional<TBoardItem> spasowanePuzle() { return model.spasowanePuzle(); }
    TSpasowanePuzlePtr spasujGrupe(const std::optional<TBoardItem>& target) { return model.spasujGrupe(target); }
    void setPuzzel(THeld item) { model.setPuzzel(std::move(item)); }
    void _zaznaczanie() { model._zaznaczanie(_pointer()); }
    void _giveHint() { model._giveHint(); }
    void poukladajPuzzle() { model.poukladajPuzzle(); }
    // Sort up, once the player confirms it in the question window.
    void _uluz();
    void checkGhost() { ghostShown = ghostShown ? 0 : 1; }
    void sprawdzCzyUlozone() { model.sprawdzCzyUlozone(); }
    void _wygrana() { model._wygrana(); }
    void _infoKoncowe();
    void _imgShowUpdate() { endWindow._imgShowUpdate(); }
    void _showHide() { endWindow._showHide(); }
    // The sparks of a snap over the rectangle (x, y, w, h).
    void _sparkiSmarki(int x, int y, int w, int h);

    // --- what the model tells ---
    void dropped() override;
    void snapped() override;
    void snapSparks(int x, int y, int w, int h) override { _sparkiSmarki(x, y, w, h); }
    void flightSpark(const TPuzel& piece) override;
    void completed(bool bySortUp) override;

  private:
    TPointer _pointer() const;
    // Leaving the board while the puzzle is being played saves it, as S does (whatever the way out:
    // Escape, the menu button, the window closed, the end of the process).
    void _saveOnLeaving();
    void _resetScreen();
};

extern std::shared_ptr<TPuzzelGame> puzzelGame;
