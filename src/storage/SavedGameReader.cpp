// The saved game's reader.
#include "storage/SavedGameReader.h"

#include "platform/Files.h"
#include "storage/TSCError.h"
#include "storage/TSCFunctions.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace {

// Why a file cannot be read, as the reader finds out.
struct Refused {
    // A sentence about the file, such as "it has no groups"; readSavedGameText copies it into
    // `why`.
    std::string why;
};

// Texts are built by appending: GCC 12 warns wrongly about the overlap of a literal plus a temporary.
std::string numbered(const char* prefix, int n) {
    // numbered("p", 3) gives "p3".
    std::string key = prefix;
    key += std::to_string(n);
    return key;
}

std::string lineName(size_t index) {
    // The index counts from 0 and the name from 1: lineName(0) gives "its line l1".
    std::string name = "its line l";
    name += std::to_string(index + 1);
    return name;
}

std::string pieceName(size_t index, const std::string& noun) {
    // pieceName(1, "loose pieces") gives "p2 of its loose pieces".
    std::string name = numbered("p", static_cast<int>(index) + 1);
    name += " of its ";
    name += noun;
    return name;
}

// The text split at single spaces; empty parts (two spaces, a leading space) make it unfit.
std::optional<std::vector<std::string_view>> fields(std::string_view text, size_t count) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        const size_t space = text.find(' ', start);
        // A trailing space leaves an empty last part, and an empty text an empty first part, so
        // both are refused here.
        parts.push_back(text.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (parts.back().empty()) return std::nullopt;
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    // Too many or too few fields also make it unfit: "3 1.5 2" fits a count of 3, and "3 1.5" does
    // not.
    if (parts.size() != count) return std::nullopt;
    return parts;
}

// The whole text as one whole number; false when it is not exactly that.
bool wholeNumber(std::string_view text, int& value) {
    // from_chars takes no leading '+' or space, and the end check refuses trailing text, so "12x"
    // fails.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The whole text as one finite number.
bool finiteNumber(std::string_view text, float& value) {
    // from_chars accepts "inf" and "nan", which the isfinite test then refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

// Reads the parts of the file in turn; `noun` names a part as the sentences say it ("piece size":
// "its piece size is not a number", "it has no piece size").
class Reader {
  public:
    explicit Reader(TSCFilePtr file) : file_(std::move(file)) {}

    // Reads the profile, then the cut lines, the loose pieces and the groups, in that order. The
    // first Refused thrown stops it and may leave `out` half filled; readSavedGameText clears it
    // again.
    void read(TSavedBoard& out) {
        if (!hasGroup("Profile")) throw Refused{"it holds no game"};
        out.name = text("Profile", "Name", "player's name");
        out.gfxUrl = text("Profile", "gfxUrl", "picture");
        out.level = whole("Profile", "level", "game marker", -1, 1000000);
        // "wh" holds two numbers: the width at index 0 and the height at index 1.
        out.pieceWidth = whole("Profile", "wh", "piece size", 1, 100000, 0);
        out.pieceHeight = whole("Profile", "wh", "piece size", 1, 100000, 1);
        // Files written before the play clock was kept have no time: they start at 00:00.
        if (file_->ResolveKey("Profile", "elapsed")) {
            out.elapsedSeconds = whole("Profile", "elapsed", "play time", 0, savedgame::maxElapsedSeconds);
        }
        // A picture of the player's own: named by its file, known again by its hash, cut in its grid.
        if (file_->ResolveKey("Profile", "picture")) {
            out.picture = text("Profile", "picture", "picture's name");
            out.pictureHash = text("Profile", "pictureHash", "picture's hash");
            out.columns = whole("Profile", "grid", "grid", 1, 1000, 0);
            out.rows = whole("Profile", "grid", "grid", 1, 1000, 1);
            if (out.picture.empty()) throw Refused{"its picture's name is empty"};
        }
        readLines(out);
        out.pieces = pieces("Profile::Puzzels", "loose pieces");
        readGroups(out);
    }

  private:
    TSCFilePtr file_;

    // Compares case-insensitively, byte by byte, and only names of equal length.
    static bool sameName(const std::string& a, const std::string& b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i) {
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        }
        return true;
    }

    // Splits at the last "::": "Profile::Groups::g1" looks for "g1" among the groups of
    // "Profile::Groups", and "Profile" looks among the top-level groups.
    bool hasGroup(const std::string& path) const {
        const size_t cut = path.rfind("::");
        const std::string parent = cut == std::string::npos ? "" : path.substr(0, cut);
        const std::string name = cut == std::string::npos ? path : path.substr(cut + 2);
        for (const auto& g : GetTSCGroupList(file_, parent)) {
            if (sameName(g->name, name)) return true;
        }
        return false;
    }

    const TTSCKey& key(const std::string& path, const std::string& name, const std::string& noun) const {
        const auto k = file_->ResolveKey(path, name);
        // For example: "it has no piece size (wh)".
        if (!k) throw Refused{"it has no " + noun + " (" + name + ")"};
        return *k;
    }

    std::string text(const std::string& path, const std::string& name, const std::string& noun) const {
        const TTSCKey& k = key(path, name, noun);
        // Only the first value is used; a key with no values, or whose first value is a number, is
        // refused.
        if (k.count() < 1 || k.types[0] != tscStringValue) throw Refused{"its " + noun + " is not a text"};
        return k.values[0];
    }

    // A whole number within [low, high], value `index` of the key.
    int whole(const std::string& path, const std::string& name, const std::string& noun, int low, int high,
              int index = 0) const {
        const TTSCKey& k = key(path, name, noun);
        // The type is checked at the index asked for, so a "wh" holding a single value is refused
        // when index 1 is read.
        if (k.count() <= index || k.types[static_cast<size_t>(index)] != tscNumberValue)
            throw Refused{"its " + noun + " is not a number"};
        const float value = file_->GetNumberKey(path, name, index);
        // The value must be integral and inside the bounds: 2.5 or 0 for a piece size is refused.
        if (!std::isfinite(value) || value != std::floor(value) || value < static_cast<float>(low) ||
            value > static_cast<float>(high)) {
            throw Refused{"its " + noun + " is out of range"};
        }
        return static_cast<int>(value);
    }

    // The texts of the keys prefix1 .. prefixN of a group, N its count (ilosc); a numbered key beyond
    // the count would be dropped by the next save, so the count is wrong.
    std::vector<std::string> list(const std::string& path, char prefix, const std::string& noun, int most) const {
        if (!hasGroup(path)) throw Refused{"it has no " + noun};
        // The count itself lies in [0, most]; 0 gives an empty list, though the group must still
        // exist.
        const int n = whole(path, "ilosc", "count of " + noun, 0, most);
        std::vector<std::string> texts;
        texts.reserve(static_cast<size_t>(n));
        // Each of prefix1 .. prefixN must be present and hold exactly one text.
        for (int i = 1; i <= n; ++i) {
            const std::string name = numbered(std::string(1, prefix).c_str(), i);
            const TTSCKey& k = key(path, name, noun);
            if (k.count() != 1 || k.types[0] != tscStringValue) throw Refused{"its " + name + " is not a text"};
            texts.push_back(k.values[0]);
        }
        // Any key whose first letter, in either case, is the prefix and whose rest is a whole
        // number outside 1..n is refused. With an ilosc of 2, a "p3" or a "p0" fails, while "pos"
        // is skipped because "os" is not a number.
        for (const auto& k : GetTSCKeyList(file_, path)) {
            if (k->name.size() < 2 || std::tolower(static_cast<unsigned char>(k->name[0])) != prefix) continue;
            int number = 0;
            if (wholeNumber(std::string_view(k->name).substr(1), number) && (number < 1 || number > n))
                throw Refused{"the count of its " + noun + " is wrong"};
        }
        return texts;
    }

    void readLines(TSavedBoard& out) const {
        const auto texts = list("Profile::lines", 'l', "cut lines", savedgame::maxLines);
        out.lines.reserve(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            // Each line is four whole numbers, one space apart, such as "0 10 200 10".
            const auto parts = fields(texts[i], 4);
            int v[4] = {0, 0, 0, 0};
            bool fine = parts.has_value();
            // `fine` stands in the loop condition, so parsing stops at the first bad field and
            // never reads the fields of a split that failed.
            for (size_t k = 0; fine && k < 4; ++k) fine = wholeNumber((*parts)[k], v[k]);
            if (!fine) throw Refused{lineName(i) + " is not four whole numbers"};
            out.lines.push_back({v[0], v[1], v[2], v[3]});
        }
    }

    std::vector<TSavedPiece> pieces(const std::string& path, const std::string& noun) const {
        const auto texts = list(path, 'p', noun, savedgame::maxPieces);
        std::vector<TSavedPiece> result;
        result.reserve(texts.size());
        for (size_t i = 0; i < texts.size(); ++i) {
            const auto parts = fields(texts[i], 3);
            TSavedPiece piece;
            // The && chain dereferences parts only once it is known to exist. "12 40.5 -3" gives
            // id 12, x 40.5 and y -3, and a negative id is refused.
            const bool fine = parts && wholeNumber((*parts)[0], piece.id) && finiteNumber((*parts)[1], piece.x) &&
                              finiteNumber((*parts)[2], piece.y) && piece.id >= 0;
            if (!fine) throw Refused{pieceName(i, noun) + " is not a piece number and a position"};
            // The limit applies to the absolute value, so it bounds both directions.
            if (std::fabs(piece.x) > savedgame::maxCoordinate || std::fabs(piece.y) > savedgame::maxCoordinate)
                throw Refused{pieceName(i, noun) + " lies far off the board"};
            result.push_back(piece);
        }
        return result;
    }

    void readGroups(TSavedBoard& out) const {
        // The group is required even when it holds no groups; an ilosc of 0 is then accepted.
        if (!hasGroup("Profile::Groups")) throw Refused{"it has no groups"};
        // Each group holds at least two pieces, which is why at most half of maxPieces is allowed.
        const int n = whole("Profile::Groups", "ilosc", "count of groups", 0, savedgame::maxPieces / 2);
        // The number of subgroups must equal the count exactly, so a stray subgroup is refused
        // even when g1..gn are all present.
        if (static_cast<int>(GetTSCGroupList(file_, "Profile::Groups").size()) != n)
            throw Refused{"the count of its groups is wrong"};
        for (int g = 1; g <= n; ++g) {
            const std::string name = numbered("g", g), path = "Profile::Groups::" + name;
            if (!hasGroup(path)) throw Refused{"its group " + name + " is missing"};
            TSavedGroup saved;
            // "pos" must be exactly two numbers, and both must also be finite and lie within
            // maxCoordinate.
            const TTSCKey& pos = key(path, "pos", "position of group " + name);
            if (pos.count() != 2 || pos.types[0] != tscNumberValue || pos.types[1] != tscNumberValue)
                throw Refused{"the position of its group " + name + " is not two numbers"};
            saved.x = file_->GetNumberKey(path, "pos", 0);
            saved.y = file_->GetNumberKey(path, "pos", 1);
            if (!std::isfinite(saved.x) || !std::isfinite(saved.y) || std::fabs(saved.x) > savedgame::maxCoordinate ||
                std::fabs(saved.y) > savedgame::maxCoordinate) {
                throw Refused{"its group " + name + " lies far off the board"};
            }
            // Members are read under the same rules as loose pieces. Their noun makes the
            // sentences read "p2 of its group g1 ...".
            saved.members = pieces(path, "group " + name);
            if (saved.members.size() < 2) throw Refused{"its group " + name + " holds fewer than two pieces"};
            out.groups.push_back(std::move(saved));
        }
    }
};

} // namespace

bool readSavedGame(const std::string& path, TSavedBoard& out, std::string& why) {
    out = {};
    // A missing path and a folder are refused by name; any other kind is tried by loading its
    // text.
    switch (platform::fileType(path)) {
    case platform::fileNone:
        why = "there is none";
        return false;
    case platform::fileFolder:
        why = "it is a folder, not a file";
        return false;
    default:
        break;
    }
    const auto text = platform::loadText(path);
    if (!text) {
        why = "it cannot be read";
        return false;
    }
    return readSavedGameText(*text, out, why);
}

bool readSavedGameText(const std::string& text, TSavedBoard& out, std::string& why) {
    out = {};
    // Text holding only spaces, tabs and line breaks counts as empty and is refused before it is
    // parsed.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        why = "it is empty";
        return false;
    }
    // A Refused carries the reader's own sentence, and a TSCError from the parser is wrapped as
    // "it is damaged (...)".
    try {
        auto file = CreateTSCFile();
        file->LoadText(text);
        Reader(file).read(out);
        return true;
    } catch (const Refused& refused) {
        why = refused.why;
    } catch (const TSCError& error) {
        why = std::string("it is damaged (") + error.what() + ")";
    }
    // Cleared on every failure, so the caller gets either a fully read board or an empty one, with
    // `why` set.
    out = {};
    return false;
}
