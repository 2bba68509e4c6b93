// The puzzle board: owns the pieces of the puzzle being played, runs the board's frame loop, lets the
// player pick up, carry and drop pieces, groups and selections, snaps them together, counts the play
// time, offers the player's aids and steps through the end of the game.
#pragma once

#include "cutting/TPieceHost.h"
#include "cutting/TPuzel.h"
#include "gui/TMenu.h"
#include "play/TBoardItems.h"
#include "play/THeld.h"
#include "play/TSpasowanePuzle.h"
#include "play/TZaznaczenie.h"
#include "platform/Image.h"
#include "platform/Pixmap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class TPuzzelGame : public TPieceHost {
  public:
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
    platform::ImagePtr picture;
    platform::ImagePtr background;
    int quit = 0;
    float scale = 0;
    float pictureAlpha = 0;
    float pictureAlphaTarget = 0;
    int pictureX = 0;
    int pictureY = 0;
    float infoAlpha = 0;
    float infoAlphaTarget = 0;
    TMenuPtr infoMenu;
    platform::ImagePtr infoWindow;
    int overPicture = 0;
    // "GRA" while playing, "AUTO" while sorting up, then through the end-of-game states.
    std::string state;
    float fadeAlpha = 0;
    float fadeTarget = 0;
    int minutes = 0;
    int seconds = 0;
    int nextTick = 0;
    TMenuPtr toolbar;
    int ghostShown = 0;
    TZaznaczeniePtr selection;
    int pickTime = 0;
    int dragMode = 0;
    float zoom = 0;
    float zoomTarget = 0;

    TPuzzelGame();
    ~TPuzzelGame() override;
    TPuzzelGame(const TPuzzelGame&) = delete;
    TPuzzelGame& operator=(const TPuzzelGame&) = delete;

    // --- the board and its loop ---
    void setup();
    void setupInfo();
    // Cuts the picture along the two line pixmaps and scatters the pieces.
    void startNewGame(const std::string& picturePath, platform::PixmapPtr linesA, platform::PixmapPtr linesB,
                      int pieceWidth, int pieceHeight);
    void rozlokujPuzzle();
    void setLoop();
    // Runs the board until the player leaves it.
    void mainLoop();
    void update();
    void updateGame();
    void timeUpdate();
    void checkMouse();
    void exitGame();
    // 1 when no other piece drawn above `piece` lies under the mouse.
    int moznaOver(const TPuzel& piece) override;
    void setPuzzel(const TPuzelPtr& piece) override;
    void setPuzzel(const TSpasowanePuzlePtr& group);

    // --- drawing (draw is also the backdrop of the windows opened over the board) ---
    void draw();
    void drawPuzzels();
    void drawDonePuzzels();
    void drawPuzel();
    void rysujBelke();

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
    void _zaznaczanie();
    void _giveHint();
    void poukladajPuzzle();
    static int przerzucic(int side, int x, int y, int w, int h);
    void _uluz();
    void checkGhost();
    void drawGhost();

    // --- the end of the game ---
    void sprawdzCzyUlozone();
    void _wygrana();
    void _infoKoncowe();
    void _imgShowUpdate();
    void _showHide();
    void drawimg();
    void drawWinInfo();
    void _sparkiSmarki(int x, int y, int w, int h);

    // --- what the pieces ask of the board ---
    const std::vector<TPuzelPtr>& allPieceList() const override { return allPieces; }
    void spark(int imageSlot, int x, int y, float scale, int life, int red, int green, int blue,
               int blendKind, int spare, float vx, float vy) override;

  private:
    // The fit of a piece against one of its links: distances only, within `tolerance` pixels.
    static bool _fits(const TPuzel& piece, const TSasiad& link, int tolerance);
    // Puts the piece exactly where the link says it belongs against its neighbour.
    static void _align(TPuzel& piece, const TSasiad& link);
    bool _inInfoState() const;
    // The picture's scale inside the end-of-game window (both images must be there).
    float _zoomInWindow() const;
    void _pickGroup(const TSpasowanePuzlePtr& group);
};

extern std::shared_ptr<TPuzzelGame> puzzelGame;
