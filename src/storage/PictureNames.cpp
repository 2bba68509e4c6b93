// Plain names, mended names, numbered names and the gallery's order.
#include "storage/PictureNames.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

bool isControl(unsigned char c) {
    return c < 0x20 || c == 0x7F;
}

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Where the extension starts (its '.'), or the end when there is none.
size_t extensionAt(const std::string& name) {
    const size_t dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name.size() : dot;
}

bool hasPictureExtension(const std::string& name) {
    static const std::array<const char*, 5> known = {".jpg", ".jpeg", ".jpe", ".jfif", ".png"};
    const std::string extension = lower(name.substr(extensionAt(name)));
    return std::find(known.begin(), known.end(), extension) != known.end();
}

// Cut to at most `bytes`, never inside a UTF-8 sequence.
std::string shortened(const std::string& text, size_t bytes) {
    if (text.size() <= bytes) return text;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

} // namespace

bool isPlainPictureName(const std::string& name) {
    if (name.empty() || name.size() > maxPictureNameBytes || name[0] == '.') return false;
    if (name.find("..") != std::string::npos) return false;
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '/' || c == '\0' || isControl(static_cast<unsigned char>(c));
    });
}

std::string storedPictureName(const std::string& original, platform::PictureFormat format) {
    std::string name;
    for (const char c : original)
        name.push_back(c == '/' || isControl(static_cast<unsigned char>(c)) ? '_' : c);
    name.erase(0, name.find_first_not_of(". "));
    while (!name.empty() && name.back() == '.') name.pop_back();
    if (name.empty()) name = "picture";
    if (!hasPictureExtension(name)) name += format == platform::PictureFormat::png ? ".png" : ".jpg";
    const size_t at = extensionAt(name);
    // Room for " (999)" and the extension (a picture's is at most ".jfif").
    std::string stem = shortened(name.substr(0, at), maxPictureNameBytes - 6 - (name.size() - at));
    while (!stem.empty() && stem.back() == '.') stem.pop_back();
    if (stem.empty()) stem = "picture";
    name = stem + name.substr(at);
    // ".." anywhere becomes ".".
    for (size_t dots = name.find(".."); dots != std::string::npos; dots = name.find(".."))
        name.erase(dots, 1);
    return name;
}

std::string numberedPictureName(const std::string& name, int n) {
    if (n <= 1) return name;
    const size_t at = extensionAt(name);
    return name.substr(0, at) + " (" + std::to_string(n) + ")" + name.substr(at);
}

namespace {

// Letters without regard to case, runs of digits by their value; 0 when they are alike that way.
int naturalCompare(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[j]);
        if (std::isdigit(ca) && std::isdigit(cb)) {
            // By length without leading zeros, then digit by digit.
            size_t ei = i, ej = j;
            while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
            while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
            size_t si = i, sj = j;
            while (si + 1 < ei && a[si] == '0') ++si;
            while (sj + 1 < ej && b[sj] == '0') ++sj;
            if (ei - si != ej - sj) return ei - si < ej - sj ? -1 : 1;
            if (const int order = a.compare(si, ei - si, b, sj, ej - sj); order != 0) return order;
            i = ei;
            j = ej;
            continue;
        }
        const int la = std::tolower(ca), lb = std::tolower(cb);
        if (la != lb) return la < lb ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    return j < b.size() ? -1 : 0;
}

} // namespace

bool pictureNameLess(const std::string& a, const std::string& b) {
    // The names without their extensions first, so that "beach.jpg" comes before "beach (2).jpg".
    const size_t ea = extensionAt(a), eb = extensionAt(b);
    if (const int order = naturalCompare(a.substr(0, ea), b.substr(0, eb)); order != 0) return order < 0;
    if (const int order = naturalCompare(a.substr(ea), b.substr(eb)); order != 0) return order < 0;
    return a < b;
}
