// Reading and checking a saved game against the game's picture sets, or the player's own pictures.
#include "app/ContinueGame.h"

#include "app/PlayerPictures.h"
#include "app/TWyborZestawu.h"
#include "cutting/TRozcinacz.h"
#include "platform/ContentHash.h"
#include "platform/Files.h"
#include "platform/PlayerPicture.h"
#include "play/BoardSave.h"
#include "storage/PictureNames.h"
#include "storage/TProfile.h"

namespace {

// A path from the file, fit to be shown: printable and not too long.
std::string shown(const std::string& text) {
    std::string out;
    for (const char c : text) {
        out += (static_cast<unsigned char>(c) < 32 || c == 127) ? '?' : c;
        if (out.size() >= 60) return out + "...";
    }
    return out;
}

// The saved lines inside the picture, and every piece of its grid there once.
bool linesAndPiecesFit(const TContinuable& out, std::string& why) {
    const TSavedBoard& saved = out.saved;
    const int w = out.choice.pictureWidth(), h = out.choice.pictureHeight();
    const int columns = out.choice.columns, rows = out.choice.rows;
    for (size_t i = 0; i < saved.lines.size(); ++i) {
        const auto& l = saved.lines[i];
        if (l.x1 < 0 || l.x2 < 0 || l.y1 < 0 || l.y2 < 0 || l.x1 > w || l.x2 > w || l.y1 > h || l.y2 > h) {
            why = "its line l" + std::to_string(i + 1) + " lies outside the picture";
            return false;
        }
    }
    why = savedPiecesMismatch(saved, static_cast<size_t>(columns) * static_cast<size_t>(rows));
    return why.empty();
}

// The puzzle of a picture of the player's own that a saved game names: by a plain name in their
// picture folder (never a path), the same picture as when it was saved, fitted and trimmed as then.
bool ownPictureChoice(const TSavedBoard& saved, TPuzzleChoice& choice, std::string& why) {
    const std::string& name = saved.picture;
    const std::string shownName = platform::nameForSentence(name);
    if (!isPlainPictureName(name)) {
        why = "its picture's name \"" + shown(name) + "\" is not a plain file name";
        return false;
    }
    const std::string path = pictureFolder ? pictureFolder->pathOf(name) : std::string();
    if (path.empty() || platform::fileType(path) != platform::fileFile) {
        why = "its picture " + shownName + " is no longer in Your pictures";
        return false;
    }
    if (platform::fileContentHash(path) != saved.pictureHash) {
        why = "its picture " + shownName + " has changed since the game was saved";
        return false;
    }
    std::string refusal;
    const auto fitted = fittedOwnPicture(name, refusal);
    if (!fitted) {
        why = "its picture cannot be used (" + refusal + ")";
        return false;
    }
    const TPictureGrid grid{saved.columns, saved.rows};
    if (pieceWidthOf(fitted->width(), grid) != saved.pieceWidth ||
        pieceHeightOf(fitted->height(), grid) != saved.pieceHeight || grid.columns > fitted->width() ||
        grid.rows > fitted->height()) {
        why = "its grid of " + std::to_string(grid.columns) + " x " + std::to_string(grid.rows) +
              " with pieces of " + std::to_string(saved.pieceWidth) + " x " + std::to_string(saved.pieceHeight) +
              " does not fit its picture";
        return false;
    }
    return ownPuzzle(name, fitted, grid, 10, choice, why);
}

} // namespace

bool readContinuable(TContinuable& out, std::string& why) {
    out = {};
    if (!profile || !profile->load(out.saved, why)) return false;
    const TSavedBoard& saved = out.saved;
    if (!saved.picture.empty()) {
        if (!ownPictureChoice(saved, out.choice, why)) return false;
        return linesAndPiecesFit(out, why);
    }
    // Only the game's own pictures, never a path the file makes up.
    const auto offer = TWyborZestawu::offeredPuzzle(saved.gfxUrl);
    if (!offer) {
        why = "its picture \"" + shown(saved.gfxUrl) + "\" is not one of the game's pictures";
        return false;
    }
    if (!offer->picture) {
        why = "its picture " + offer->path + " cannot be loaded";
        return false;
    }
    out.choice = *offer;
    const int w = out.choice.pictureWidth(), h = out.choice.pictureHeight();
    const int columns = out.choice.columns, rows = out.choice.rows;
    if (saved.pieceWidth != w / columns || saved.pieceHeight != h / rows) {
        why = "its piece size of " + std::to_string(saved.pieceWidth) + " x " + std::to_string(saved.pieceHeight) +
              " is not that of the picture's grid of " + std::to_string(columns) + " x " + std::to_string(rows);
        return false;
    }
    return linesAndPiecesFit(out, why);
}


bool cutContinuable(const TContinuable& game, TCutPuzzle& cut, TCutHeartbeat* heartbeat, std::string& why) {
    cut = cutAlong(game.choice, savedShapes(game.saved), game.saved.pieceWidth, game.saved.pieceHeight, *rozcinacz,
                   heartbeat);
    const std::string wrong = gridMismatch(cut, game.choice);
    if (wrong.empty()) return true;
    why = "its cut lines are not those of its picture's grid: " + wrong;
    cut = {};
    return false;
}

std::string cannotContinue(const std::string& why) {
    return "The saved game cannot be continued: " + why + ".";
}
