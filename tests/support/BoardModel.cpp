// The board's model on its own.
#include "BoardModel.h"

#include "Headless.h"

#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/Trace.h"

namespace testing_support {

// Points the working folder at the data tree, fixes an 800 x 600 screen with a delta of 1, quiets
// the trace, and sends the board's events to the recorder so that tests can count them.
void BoardModelTest::SetUp() {
    enterDataTree();
    screenX = 800;
    screenY = 600;
    delta = 1.0f;
    setTraceEnabled(false);
    board.events = &events;
}

void BoardModelTest::TearDown() {
    // Clears the board so that no pieces carry over into the next test, then turns the trace back
    // on.
    board.clear();
    setTraceEnabled(true);
}

void BoardModelTest::cut(const PictureSet& set) {
    const TPuzzleChoice choice = choiceOf(set);
    ASSERT_TRUE(choice.picture) << set.path;
    board.startNewGame(choice, cutOf(choice));
    // The cut must give exactly columns × rows pieces; a 4 x 3 set gives 12.
    ASSERT_EQ(board.allPieces.size(), static_cast<size_t>(set.columns * set.rows));
}

void BoardModelTest::frame(int x, int y, bool hit, bool down) {
    board.updateGame({x, y, hit, down});
    board.checkMouse({x, y, hit, down});
}

} // namespace testing_support
