// A group of snapped pieces that moves as one rigid item. Its position is the total displacement given
// to it through move since it was made, not the place of any member.
#pragma once

#include "cutting/TPuzel.h"

#include <memory>
#include <vector>

class TSpasowanePuzle {
  public:
    float x = 0;
    float y = 0;
    // Mouse position minus (x, y) when the group was picked up.
    float grabX = 0;
    float grabY = 0;
    // In joining order. Only the board changes it, and it keeps every piece in one place only.
    std::vector<TPuzelPtr> members;
    int pressed = 0; // a member was picked in this frame (the board's pick pass sets both)
    int hovered = 0; // a member is under the pointer in this frame

    void _usunSasiedztwo() {}
    // 1 when the centre of any member lies strictly inside the rectangle (negative sizes allowed).
    int wObszarze(int x, int y, int w, int h) const;
    // Moves every member by the change of the whole-pixel position.
    void move(int newX, int newY);
    void oblicz() {}
    int zawiera(const TPuzel& piece) const;
};

using TSpasowanePuzlePtr = std::shared_ptr<TSpasowanePuzle>;
