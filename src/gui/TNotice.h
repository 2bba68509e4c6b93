// A line of news at the foot of a screen, in the game's own look: what became of a save on the board,
// why a saved game cannot be continued in the menu. It fades in, stays a few seconds and fades out; a
// new line replaces the old one.
#pragma once

#include <string>
#include <vector>

class TNotice {
  public:
    std::string text;
    float alpha = 0;
    float alphaTarget = 0;
    int hideAt = 0; // the millisecond count at which it starts to fade out
    // Where its plate ends, from the top of the screen; 0 for the foot of the screen (screens with buttons
    // along their foot put it above them).
    int bottom = 0;

    // Shows `line` from now on for a few seconds.
    void show(std::string line);
    void hide();
    void update();
    void draw() const;
    // The text as drawn: broken into lines that fit the plate (in the current font).
    std::vector<std::string> lines() const;
};
