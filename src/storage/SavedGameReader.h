// Reading a saved game back: the file parsed and every field checked for what the file itself can
// tell (numbers that are numbers, finite and in range, counts that match, groups of two pieces or
// more). Whether the picture, the grid and the lines fit the game is for the caller to check.
#pragma once

#include "storage/TSavedBoard.h"

#include <string>

// Reads the saved game at `path` into `out`. False when it cannot be used, with `why` saying why in a
// few words that finish the sentence "The saved game cannot be continued: ..." ("its line l12 is not
// four whole numbers"). The file is only read.
bool readSavedGame(const std::string& path, TSavedBoard& out, std::string& why);
// The same for the file's text.
bool readSavedGameText(const std::string& text, TSavedBoard& out, std::string& why);

// Bounds of what a saved game may hold: far beyond any game played, short of what could overflow.
namespace savedgame {
constexpr int maxLines = 2000000;
constexpr int maxPieces = 10000;
constexpr float maxCoordinate = 100000.0f; // a piece or group position, either sign
constexpr int maxElapsedSeconds = 100 * 3600 * 24; // a hundred days of play
} // namespace savedgame
