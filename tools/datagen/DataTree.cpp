// Writing the data tree's files and its manifest.
#include "DataTree.h"

#include "platform/Files.h"

#include <filesystem>
#include <stdexcept>

namespace datagen {

// Recorded as the licence of each file written through savePng, saveJpeg or place.
const char* const ownLicence = "CC-BY-4.0, original work of Tessaro Puzzle Game (see LICENSE)";

// Trailing slashes are trimmed so joined paths get no doubled slash, e.g. "out//" becomes "out",
// while a lone "/" is kept; the root folder is created at once, or construction throws.
DataTree::DataTree(std::string root) : root_(std::move(root)) {
    while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
    if (!platform::createFolders(root_)) throw std::runtime_error("cannot create the folder " + root_);
    std::error_code ignored;
    // An old manifest is removed up front, so one left by an earlier run cannot survive a run that
    // fails before writeManifest; a missing file is not an error.
    std::filesystem::remove(pathOf("MANIFEST.txt"), ignored);
}

// Creates every folder up to the path's last slash and returns the full path, so each writer below
// can open its file directly; it throws if a folder cannot be made.
std::string DataTree::prepare(const std::string& relative) {
    const std::string path = pathOf(relative);
    const auto slash = path.rfind('/');
    if (!platform::createFolders(path.substr(0, slash))) {
        throw std::runtime_error("cannot create the folder " + path.substr(0, slash));
    }
    return path;
}

void DataTree::record(const std::string& relative, const std::string& origin, const std::string& licence) {
    // A second save under the same relative path overwrites the earlier entry, so each file is
    // listed once.
    entries_[relative] = {origin, licence};
}

void DataTree::savePng(const std::string& relative, const Canvas& canvas, const std::string& origin) {
    savePng(relative, canvas.toPixmap(), origin);
}

void DataTree::savePng(const std::string& relative, const platform::Pixmap& pixmap,
                       const std::string& origin) {
    if (!platform::savePng(pixmap, prepare(relative)))
        throw std::runtime_error("cannot write " + pathOf(relative));
    record(relative, origin, ownLicence);
}

void DataTree::saveJpeg(const std::string& relative, const Canvas& canvas, const std::string& origin,
                        int quality) {
    if (!platform::saveJpeg(canvas.toPixmap(), prepare(relative), quality)) {
        throw std::runtime_error("cannot write " + pathOf(relative));
    }
    record(relative, origin, ownLicence);
}

void DataTree::saveBytes(const std::string& relative, const std::vector<uint8_t>& bytes,
                         const std::string& origin, const std::string& licence) {
    std::string error;
    if (!platform::saveBytes(prepare(relative), bytes, &error)) {
        throw std::runtime_error("cannot write " + pathOf(relative) + ": " + error);
    }
    record(relative, origin, licence);
}

void DataTree::saveText(const std::string& relative, const std::string& text, const std::string& origin) {
    saveBytes(relative, std::vector<uint8_t>(text.begin(), text.end()), origin);
}

void DataTree::copyFile(const std::string& relative, const std::string& source, const std::string& origin,
                        const std::string& licence) {
    const auto bytes = platform::loadBytes(source);
    if (!bytes) throw std::runtime_error("cannot read " + source);
    saveBytes(relative, *bytes, origin, licence);
}

// For callers that write the file themselves: the entry is recorded before anything is written, so
// a file that is never written makes writeManifest throw.
std::string DataTree::place(const std::string& relative, const std::string& origin) {
    const std::string path = prepare(relative);
    record(relative, origin, ownLicence);
    return path;
}

void DataTree::writeManifest() {
    std::string text = "# Tessaro Puzzle Game data tree, made by tessaro_datagen.\n"
                       "# Every file: path<TAB>size in bytes<TAB>origin<TAB>licence\n";
    for (const auto& [relative, entry] : entries_) {
        std::error_code error;
        // Sizes are read back from disk at manifest time, not remembered at save time, so they
        // match the files as finally written.
        const auto size = std::filesystem::file_size(pathOf(relative), error);
        if (error) throw std::runtime_error("cannot read back " + pathOf(relative));
        text += relative + "\t" + std::to_string(size) + "\t" + entry.origin + "\t" + entry.licence + "\n";
    }
    std::string error;
    // The manifest does not list itself: it is written outside entries_.
    if (!platform::saveText(pathOf("MANIFEST.txt"), text, &error)) {
        throw std::runtime_error("cannot write " + pathOf("MANIFEST.txt") + ": " + error);
    }
}

} // namespace datagen
