// The result of one rubber band: the loose pieces and groups it caught, carried together. Only its
// loose pieces move with it; groups caught by the band stay where they are.
#pragma once

#include "play/TBoardItem.h"

#include <memory>
#include <vector>

class TZaznaczenie {
  public:
    // The last position given to move; the members' shift is measured from it.
    int x = 0;
    int y = 0;
    // Half the extent of the selected items' positions.
    int halfWidth = 0;
    int halfHeight = 0;
    // In board order.
    std::vector<TBoardItem> members;

    void move(int newX, int newY);
};

using TZaznaczeniePtr = std::shared_ptr<TZaznaczenie>;
