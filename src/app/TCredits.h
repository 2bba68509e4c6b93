// The credits screen: a card of 48 jigsaw pieces that fly in from just outside the screen over the
// main menu, fading in and trailing sparks; a click anywhere sends them back, and when they are gone
// the screen closes.
#pragma once

#include "app/TPuzelek.h"

#include <memory>
#include <vector>

class TCredits {
  public:
    static constexpr int pieceCount = 48;

    std::vector<TPuzelekPtr> pieces; // in creation order: piece i is gfx/credits/p<i>.png
    int quit = 0;
    bool setUp = false;

    // Loads the pieces and their places from dane/credits.tsc; a missing key, or a place that would
    // put a piece off the screen, raises the TSC error, which stops the game.
    void setup();
    // The first visit loads what setup loads: a player who never opens the credits never pays for them.
    void ensureSetUp();
    // New start points and curves for every piece, all flying in from the start.
    void losujPuzelki();
    void update();
    // The main menu behind, the pieces, then the sparks.
    void draw();
    // Runs the screen until the pieces have flown out again.
    void start();
    // Sends every piece back, fading out.
    void exitCredits();
};

extern std::shared_ptr<TCredits> autorzy;
