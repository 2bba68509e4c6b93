// The board's model: the puzzle being played as a value that has no window. It holds the loose pieces
// and groups, what the player carries, the rubber-band selection, snapping and groups, the completion
// test and the planning of the player's aids. It reads no mouse and draws nothing: the pointer comes
// in as an argument, and what happened goes out to its listener (TBoardEvents). The screen around it
// is TPuzzelGame.
#pragma once

#include "core/TPointer.h"
#include "cutting/CutPuzzle.h"
#include "cutting/TPuzel.h"
#include "cutting/TPuzzleChoice.h"
#include "cutting/TShape.h"
#include "play/TBoardEvents.h"
#include "play/TBoardItems.h"
#include "play/THeld.h"
#include "play/TSpasowanePuzle.h"
#include "play/TZaznaczenie.h"
#include "storage/TSavedBoard.h"

#include <optional>
#include <string>
#include <vector>

enum class TBoardState {
    empty,     // no puzzle yet
    playing,   // the player puts it together
    sortingUp, // every piece flies home
    finished,  // put together; the end of the game runs (TEndWindow)
};

class TBoard {
  public:
    // The puzzle: what was chosen, the cut lines and the grid's piece size.
    TPuzzleChoice choice;
    std::vector<TShapePtr> shapes;
    int pieceWidth = 0;
    int pieceHeight = 0;
    // Loose pieces and groups in drawing order: the first drawn first, the last on top.
    TBoardItems boardItems;
    // Every piece of the puzzle in the cutter's creation order; play never reorders it.
    std::vector<TPuzelPtr> allPieces;
    // The rubber band's anchor (-1: no band) and its signed size.
    int bandX = -1;
    int bandY = -1;
    int bandHeight = 0;
    int bandWidth = 0;
    THeld held;
    TZaznaczeniePtr selection;
    int pickTime = 0;
    int dragMode = 0;
    float scale = 0;
    TBoardState state = TBoardState::empty;
    // Where the finished picture lies: centred on the screen.
    int pictureX = 0;
    int pictureY = 0;
    // Told of sounds and sparks; not owned, may be null.
    TBoardEvents* events = nullptr;

    // --- a puzzle on the board ---
    // The cut pieces, scattered over the board (the drawing order is the cut's shuffle).
    void startNewGame(const TPuzzleChoice& choice, TCutPuzzle cut);
    // A game continued: the cut pieces laid out as the record says (checked with savedPiecesMismatch
    // first), each loose piece at its place by its number, then each group with its members in the
    // saved order; the drawing order is the record's (loose pieces, then groups).
    void restore(const TPuzzleChoice& choice, TCutPuzzle cut, const TSavedBoard& saved);
    // Lets go of the puzzle and everything it held.
    void clear();
    void rozlokujPuzzle();
    int pictureWidth() const { return choice.pictureWidth(); }
    int pictureHeight() const { return choice.pictureHeight(); }

    // --- the play frame ---
    // Picks up, carries and drops, as the pointer says.
    void updateGame(const TPointer& pointer);
    // After the frame is shown: the rubber band while the button is held, the selection on release.
    void checkMouse(const TPointer& pointer);
    // 1 when no other piece drawn above `piece` lies under the pointer.
    int moznaOver(const TPuzel& piece, const TPointer& pointer) const;
    void setPuzzel(THeld item);

    // --- dropping, snapping and groups ---
    void _upuscPuzel();
    void upusc();
    void upuscGrupe();
    int spasowany();
    TSpasowanePuzlePtr spasuj();
    void _ustawSasiada(const TPuzelPtr& piece, const TSasiadPtr& link);
    TSpasowanePuzlePtr _wGrupie(const TPuzel& piece) const;
    TSpasowanePuzlePtr _stworzGrupe(const TPuzelPtr& a, const TPuzelPtr& b);
    TSpasowanePuzlePtr _dolacz(const TPuzelPtr& piece, const TSpasowanePuzlePtr& group);
    // What the carried group fits: a loose piece, a group, or nothing.
    std::optional<TBoardItem> spasowanePuzle();
    static int listaZawiera(const std::vector<TPuzelPtr>& list, const TPuzel& piece);
    TSpasowanePuzlePtr spasujGrupe(const std::optional<TBoardItem>& target);
    TSpasowanePuzlePtr grupaPolaczona(const TSpasowanePuzlePtr& kept, const TSpasowanePuzlePtr& moving);

    // --- the player's aids ---
    void _zaznaczanie(const TPointer& pointer);
    void _giveHint();
    void poukladajPuzzle();
    static int przerzucic(int side, int x, int y, int w, int h);
    // Sort up, once the player has confirmed it: the groups break up and every piece starts its
    // flight home to the picture's place in the middle of the screen.
    void sortUp();
    // One frame of the flight home; the completion is told when the last piece arrives.
    void updateFlight();

    // --- the end of the game ---
    void sprawdzCzyUlozone();
    void _wygrana();

  private:
    // The fit of a piece against one of its links: distances only, within `tolerance` pixels.
    static bool _fits(const TPuzel& piece, const TSasiad& link, int tolerance);
    // Puts the piece exactly where the link says it belongs against its neighbour.
    static void _align(TPuzel& piece, const TSasiad& link);
    // Hover for every piece under the pointer and picking: one pass over the board.
    void _pickPass(const TPointer& pointer);
    void _centrePicture();
};
