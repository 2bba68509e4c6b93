// Bringing the player's pictures in, and making one ready for a puzzle.
#include "app/PlayerPictures.h"

#include "platform/ContentHash.h"
#include "platform/Input.h"
#include "platform/PlayerPicture.h"

// Null until GetDataFolders runs, so every function below checks it before use.
std::shared_ptr<TPictureFolder> pictureFolder;

// Each path is tried in turn and only the first refusal's reason is kept. A refusal outranks the
// success sentence even when other files went in. For example, with three paths and the second
// refused, names holds two and said is the second's reason.
TPicturesAdded addPictures(const std::vector<std::string>& paths) {
    TPicturesAdded added;
    std::string refused;
    for (const auto& path : paths) {
        std::string why;
        const std::string name = pictureFolder ? pictureFolder->add(path, &why) : std::string();
        if (!name.empty()) {
            added.names.push_back(name);
        } else if (refused.empty()) {
            // An empty reason comes from a null folder, where add was never called.
            refused = why.empty() ? "Your pictures cannot be stored: there is no folder for them." : why;
        }
    }
    if (!refused.empty()) {
        added.said = refused;
    } else if (added.names.size() == 1) {
        added.said = platform::nameForSentence(added.names[0]) + " is in Your pictures now.";
    } else if (added.names.size() > 1) {
        added.said = std::to_string(added.names.size()) + " pictures are in Your pictures now.";
    }
    return added;
}

// When nothing was dropped, said stays empty and the caller has no sentence to show.
TPicturesAdded takeDroppedPictures() {
    const std::vector<std::string> dropped = platform::takeDroppedFiles();
    return dropped.empty() ? TPicturesAdded{} : addPictures(dropped);
}

// A name the folder cannot resolve gives an empty path. Otherwise the picture is fitted into 640 x
// 480, enlarged at most twice.
platform::PixmapPtr fittedOwnPicture(const std::string& name, std::string& why) {
    const std::string path = pictureFolder ? pictureFolder->pathOf(name) : std::string();
    if (path.empty()) {
        why = "That picture is not one of Your pictures.";
        return nullptr;
    }
    return platform::loadFittedPicture(path, ownPictureWidth, ownPictureHeight, ownPictureUpscale, &why);
}

bool ownPuzzle(const std::string& name, const platform::PixmapPtr& fitted, const TPictureGrid& grid, int style,
               TPuzzleChoice& out, std::string& why) {
    // The hash is taken from the file as it is now. A null folder or an unreadable file gives no
    // hash.
    const auto hash = pictureFolder ? platform::fileContentHash(pictureFolder->pathOf(name)) : std::nullopt;
    if (!hash) {
        why = platform::nameForSentence(name) + " cannot be read any more.";
        return false;
    }
    // Cleared first, so no field of an earlier choice, such as a game picture's path, is left
    // behind.
    out = {};
    out.ownPicture = name;
    out.ownPictureHash = *hash;
    // Trimmed to whole pieces of the grid, so the cut finds no partial edge pieces.
    out.picture = trimmedToGrid(fitted, grid);
    out.columns = grid.columns;
    out.rows = grid.rows;
    out.style = style;
    return true;
}
