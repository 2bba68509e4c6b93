// A board's model on its own, with no window, no frame loop and no game loaded: a puzzle of one of the
// four picture sets cut and scattered, and a record of everything the model tells (drops, snaps,
// sparks, the end), in place of the sounds and sparks the screen would make of it.
#pragma once

#include "BoardHelpers.h"

#include "core/TPointer.h"
#include "play/TBoard.h"
#include "play/TBoardEvents.h"

#include <gtest/gtest.h>

namespace testing_support {

struct RecordedEvents : TBoardEvents {
    int drops = 0;
    int snaps = 0;
    int snapSparkRects = 0;
    int flightSparks = 0;
    int completions = 0;
    bool lastBySortUp = false;
    void dropped() override { ++drops; }
    void snapped() override { ++snaps; }
    void snapSparks(int, int, int, int) override { ++snapSparkRects; }
    void flightSpark(const TPuzel&) override { ++flightSparks; }
    void completed(bool bySortUp) override {
        ++completions;
        lastBySortUp = bySortUp;
    }
};

class BoardModelTest : public ::testing::Test, public BoardHelpers {
  protected:
    void SetUp() override;
    void TearDown() override;
    TBoard& model() override { return board; }
    // Cuts a new puzzle on the board as the main menu does, with the board's own scatter.
    void cut(const PictureSet& set);
    void cut(int set) { cut(pictureSets[set]); }
    // A frame of play with the pointer at (x, y), the button as given.
    void frame(int x, int y, bool hit = false, bool down = false);

    TBoard board;
    RecordedEvents events;
};

} // namespace testing_support
