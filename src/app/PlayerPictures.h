// The player's own pictures as the screens use them: the folder beside data/ and profiles/ in the
// per-user folder, pictures brought in by a drop onto the window or on the command line, and a picture
// made ready for a puzzle of the grid and cut style the player chose.
#pragma once

#include "cutting/PictureGrid.h"
#include "cutting/TPuzzleChoice.h"
#include "platform/Pixmap.h"
#include "storage/TPictureFolder.h"

#include <memory>
#include <string>
#include <vector>

// Made at start-up with the per-user folders; null when there is no per-user folder.
extern std::shared_ptr<TPictureFolder> pictureFolder;

// The box the player's pictures are fitted into, as the game's own pictures are made: 640 x 480, their
// shape kept, enlarged at most twice.
constexpr int ownPictureWidth = 640;
constexpr int ownPictureHeight = 480;
constexpr double ownPictureUpscale = 2.0;

// What came of bringing pictures in: the names they have in the folder, and one sentence to show.
struct TPicturesAdded {
    std::vector<std::string> names;
    std::string said;
};
// Copies the files into the picture folder, each checked first.
TPicturesAdded addPictures(const std::vector<std::string>& paths);
// The files dropped onto the window since the last time, brought in (nothing when none was dropped).
TPicturesAdded takeDroppedPictures();

// A picture of the folder decoded, upright and fitted; null with one sentence when it cannot be used.
platform::PixmapPtr fittedOwnPicture(const std::string& name, std::string& why);
// The puzzle of a fitted picture in a grid and cut style: trimmed to whole pieces, named by its file and
// the hash of its contents. False (with the sentence) when the file cannot be read for its hash.
bool ownPuzzle(const std::string& name, const platform::PixmapPtr& fitted, const TPictureGrid& grid, int style,
               TPuzzleChoice& out, std::string& why);
