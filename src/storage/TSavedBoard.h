// The game in progress as the saved-game writer takes it: a complete record of plain values that the
// board makes in one go, so that the writer needs neither the board nor the cut-line generator.
#pragma once

#include <string>
#include <vector>

// One straight piece of a cut line: start x, start y, end x, end y.
struct TSavedLine {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const TSavedLine&) const = default;
};

// A piece by its number and the top-left corner of its image.
struct TSavedPiece {
    int id = 0;
    float x = 0;
    float y = 0;
    bool operator==(const TSavedPiece&) const = default;
};

struct TSavedGroup {
    float x = 0;
    float y = 0;
    std::vector<TSavedPiece> members; // in joining order
    bool operator==(const TSavedGroup&) const = default;
};

struct TSavedBoard {
    // Who plays (nobody names the player yet), the picture's path, the game marker (-1: no game) and the
    // grid's piece size.
    std::string name;
    std::string gfxUrl;
    // A picture of the player's own instead of one of the game's sets: its plain file name in their
    // picture folder, the hash of its contents, and the grid it was cut in (columns, rows). Empty and
    // 0 for the game's sets, and then not written.
    std::string picture;
    std::string pictureHash;
    int columns = 0;
    int rows = 0;
    int level = 0;
    int pieceWidth = 0;
    int pieceHeight = 0;
    // The play clock, in seconds.
    int elapsedSeconds = 0;
    // Every line of every shape of the generator, shape after shape.
    std::vector<TSavedLine> lines;
    // The loose pieces and the groups, each in the board's drawing order.
    std::vector<TSavedPiece> pieces;
    std::vector<TSavedGroup> groups;
    bool operator==(const TSavedBoard&) const = default;
};
