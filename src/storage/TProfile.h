// The saved game's writer: where the game is saved, and the file it writes from the board's record
// (who plays, which picture, the game marker, the grid's piece size, the cut lines and the positions of
// the pieces and groups).
#pragma once

#include "storage/TSCFunctions.h"
#include "storage/TSavedBoard.h"

#include <memory>
#include <string>

class TProfile {
  public:
    // The saved game's file in the per-user folder; each save replaces it.
    std::string fileName = "profiles/savegame.tsc";
    // The per-user folder, set at start-up; empty when it could not be made.
    std::string folder;

    // Where the game is saved; empty without a per-user folder.
    std::string savePath() const;
    // Writes the record atomically. False when it could not be written: the previous saved game is
    // then untouched, and one sentence says why (into `why` when given, else on stderr).
    bool save(const TSavedBoard& board, std::string* why = nullptr) const;

    // The file's text for the record, as save writes it.
    std::string text(const TSavedBoard& board) const;
    // Reads the saved game back (see SavedGameReader.h); false with `why` when it cannot be used.
    bool load(TSavedBoard& board, std::string& why) const;
    // A saved game lies there (whether it can be continued is for load to tell).
    bool exists() const;
    // Removes the saved game of a finished puzzle; true when none is left (or there was none).
    bool remove() const;

    void _saveShapes(const TSCFilePtr& file, const std::vector<TSavedLine>& lines) const;
    void _savePuzzels(const TSCFilePtr& file, const std::vector<TSavedPiece>& pieces) const;
    void _saveGroups(const TSCFilePtr& file, const std::vector<TSavedGroup>& groups) const;

  private:
    TSCFilePtr _build(const TSavedBoard& board) const;
};

extern std::shared_ptr<TProfile> profile;
