// The entry point through which the board saves the game in progress.
#pragma once

#include "storage/TSavedBoard.h"

#include <memory>
#include <string>

class TProfileManager {
  public:
    // Tells the profile the per-user folder ("" when it could not be made).
    void setup(const std::string& userFolder);
    // Writes the saved game (the S key on the board); false when it could not be written, with one
    // sentence why (into `why` when given, else on stderr).
    bool saveProfile(const TSavedBoard& board, std::string* why = nullptr);
};

extern std::shared_ptr<TProfileManager> profileManager;
