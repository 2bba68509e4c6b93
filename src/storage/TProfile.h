// The saved game in memory: who plays, which picture, the game marker and the grid's piece size.
#pragma once

#include <memory>
#include <string>

class TProfile {
  public:
    std::string fileName;
    std::string name;
    std::string gfxUrl;
    int level = 0; // -1: no game
    int pieceWidth = 0;
    int pieceHeight = 0;
};

extern std::shared_ptr<TProfile> profile;
