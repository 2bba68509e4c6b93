// The pointer as one frame sees it: where it is and what the left button did. Models that must not
// read the mouse themselves (the board's) take it as an argument.
#pragma once

struct TPointer {
    int x = 0;
    int y = 0;
    bool hit = false;  // the left button was pressed since the previous frame
    bool down = false; // the left button is held now
};
