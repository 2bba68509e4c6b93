// A text dump of the game's state for tests to diff and to print when a scripted run fails: the
// running screens, the mouse, and each screen's state and fades.
#pragma once

#include <string>

namespace testing_support {

// The whole dump: time, running screens, mouse, main menu, loading screen and board.
std::string dumpGameState();
// The board's section (BoardDump.cpp): every item in drawing order, what is held, the clock.
std::string dumpBoard();

// A float as the dumps write it, with two decimals.
std::string fixed2(float value);

} // namespace testing_support
