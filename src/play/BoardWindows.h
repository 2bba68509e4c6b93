// The windows the board opens over itself live with the screens above it; start-up connects them
// here. Unconnected (in tests of the board alone), the settings window does not open and the
// sort-up question is answered no.
#pragma once

#include <functional>
#include <string>

struct TBoardWindows {
    // Runs the settings window over the board until it closes.
    std::function<void()> openSettings;
    // Asks whether to sort up the puzzle; true when the player confirms.
    std::function<bool()> confirmSortUp;
    // Brings the files dropped onto the window into the player's pictures; what to say of it ("" when
    // nothing was dropped).
    std::function<std::string()> takeDroppedPictures;
};

extern TBoardWindows boardWindows;
