// The saved-game writer: one "Profile" group holding the record, the cut lines, the loose pieces and
// the groups.
#include "storage/TProfile.h"

#include "platform/Files.h"
#include "storage/SavedGameReader.h"
#include "storage/TSCError.h"
#include "storage/TSCNumber.h"

#include <cctype>
#include <cstdio>

std::shared_ptr<TProfile> profile;

namespace {

// A piece as its number, x and y separated by single spaces, the coordinates in the TSC number form.
std::string pieceText(const TSavedPiece& piece) {
    return std::to_string(piece.id) + " " + FormatTSCNumber(piece.x) + " " + FormatTSCNumber(piece.y);
}

std::string lineText(const TSavedLine& line) {
    return std::to_string(line.x1) + " " + std::to_string(line.y1) + " " + std::to_string(line.x2) + " " +
           std::to_string(line.y2);
}

// A numbered key: "p" and 3 give "p3". (Built by appending: GCC 12 warns wrongly about the
// overlap of a literal plus a temporary string.)
std::string numbered(const char* prefix, int n) {
    std::string key = prefix;
    key += std::to_string(n);
    return key;
}

// A list as keys prefix1, prefix2, ... holding the items' texts, then their count as ilosc.
template <class Item>
void saveList(const TSCFilePtr& file, const std::string& group, const char* prefix, const std::vector<Item>& items,
              std::string (*text)(const Item&)) {
    int n = 0;
    for (const auto& item : items) SetTSCStringKey(file, group, numbered(prefix, ++n), text(item));
    SetTSCNumberKey(file, group, "ilosc", static_cast<float>(n));
}

} // namespace

std::string TProfile::savePath() const {
    if (folder.empty()) return {};
    return folder.back() == '/' ? folder + fileName : folder + "/" + fileName;
}

TSCFilePtr TProfile::_build(const TSavedBoard& board) const {
    auto file = CreateTSCFile();
    CreateTSCGroup(file, "", "Profile");
    SetTSCStringKey(file, "Profile", "Name", board.name);
    SetTSCStringKey(file, "Profile", "gfxUrl", board.gfxUrl);
    SetTSCNumberKey(file, "Profile", "level", static_cast<float>(board.level));
    SetTSCNumberKey(file, "Profile", "wh", static_cast<float>(board.pieceWidth), 0);
    SetTSCNumberKey(file, "Profile", "wh", static_cast<float>(board.pieceHeight), 1);
    SetTSCNumberKey(file, "Profile", "elapsed", static_cast<float>(board.elapsedSeconds));
    if (!board.picture.empty()) {
        SetTSCStringKey(file, "Profile", "picture", board.picture);
        SetTSCStringKey(file, "Profile", "pictureHash", board.pictureHash);
        SetTSCNumberKey(file, "Profile", "grid", static_cast<float>(board.columns), 0);
        SetTSCNumberKey(file, "Profile", "grid", static_cast<float>(board.rows), 1);
    }
    _saveShapes(file, board.lines);
    _savePuzzels(file, board.pieces);
    _saveGroups(file, board.groups);
    return file;
}

bool TProfile::save(const TSavedBoard& board, std::string* why) const {
    const std::string path = savePath();
    if (path.empty()) {
        // Start-up said once that nothing can be stored; the player is told where they asked.
        const std::string sentence = "The game cannot be saved: there is no folder it could be stored in.";
        if (why) {
            *why = sentence;
        } else {
            std::fprintf(stderr, "%s\n", sentence.c_str());
        }
        return false;
    }
    try {
        SaveTSCFile(_build(board), path);
        return true;
    } catch (const TSCError& error) {
        // The previous saved game stays as it was; the game goes on. The whole story for the log, the
        // reason (the system's last words) for the player.
        const std::string detail = error.what();
        std::fprintf(stderr, "The game could not be saved: %s\n", detail.c_str());
        if (why) {
            const size_t colon = detail.rfind(": ");
            std::string reason = colon == std::string::npos ? detail : detail.substr(colon + 2);
            if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
            *why = "The game could not be saved (" + reason + "); the game saved before is kept.";
        }
        return false;
    }
}

std::string TProfile::text(const TSavedBoard& board) const {
    return _build(board)->ToText();
}

bool TProfile::load(TSavedBoard& board, std::string& why) const {
    const std::string path = savePath();
    if (path.empty()) {
        why = "there is no folder it could be stored in";
        return false;
    }
    return readSavedGame(path, board, why);
}

bool TProfile::exists() const {
    const std::string path = savePath();
    return !path.empty() && platform::fileType(path) == platform::fileFile;
}

bool TProfile::remove() const {
    const std::string path = savePath();
    if (path.empty() || platform::fileType(path) == platform::fileNone) return true;
    if (platform::removeFile(path)) return true;
    std::fprintf(stderr, "The finished game's saved game %s could not be removed.\n", path.c_str());
    return false;
}

void TProfile::_saveShapes(const TSCFilePtr& file, const std::vector<TSavedLine>& lines) const {
    CreateTSCGroup(file, "Profile", "lines");
    saveList(file, "Profile::lines", "l", lines, lineText);
}

void TProfile::_savePuzzels(const TSCFilePtr& file, const std::vector<TSavedPiece>& pieces) const {
    CreateTSCGroup(file, "Profile", "Puzzels");
    saveList(file, "Profile::Puzzels", "p", pieces, pieceText);
}

void TProfile::_saveGroups(const TSCFilePtr& file, const std::vector<TSavedGroup>& groups) const {
    // Created as "groups" and addressed as "Profile::Groups": paths match in any letter case.
    CreateTSCGroup(file, "Profile", "groups");
    int g = 1;
    for (const auto& group : groups) {
        const std::string name = numbered("g", g++);
        CreateTSCGroup(file, "Profile::Groups", name);
        const std::string path = "Profile::Groups::" + name;
        SetTSCNumberKey(file, path, "pos", group.x, 0);
        SetTSCNumberKey(file, path, "pos", group.y, 1);
        saveList(file, path, "p", group.members, pieceText);
    }
    SetTSCNumberKey(file, "Profile::Groups", "ilosc", static_cast<float>(g - 1));
}
