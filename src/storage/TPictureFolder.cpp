// The picture folder: listing, copying in, tidying.
#include "storage/TPictureFolder.h"

#include "platform/Files.h"
#include "platform/PlayerPicture.h"
#include "storage/PictureNames.h"

#include <algorithm>

namespace {

constexpr const char* thumbnailFolderName = ".thumbnails";
// Beyond this many pictures of one name the player is told so rather than the folder searched on.
constexpr int mostNumberedNames = 999;

std::string joined(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + "/" + name;
}

} // namespace

TPictureFolder::TPictureFolder(std::string folder, int thumbnailWidth, int thumbnailHeight)
    : folder_(std::move(folder)), thumbnailWidth_(std::max(1, thumbnailWidth)),
      thumbnailHeight_(std::max(1, thumbnailHeight)) {}

std::string TPictureFolder::pathOf(const std::string& name) const {
    return isPlainPictureName(name) ? joined(folder_, name) : std::string();
}

std::string TPictureFolder::thumbnailPathOf(const std::string& name) const {
    return isPlainPictureName(name) ? joined(joined(folder_, thumbnailFolderName), name + ".png")
                                    : std::string();
}

bool TPictureFolder::create(std::string* refusal) const {
    if (!platform::createFolders(folder_)) {
        if (refusal)
            *refusal = "The picture folder " + platform::nameForSentence(folder_) + " cannot be made.";
        return false;
    }
    // Only the hidden temporary files of copies: a name the player gave a file is never taken for one.
    platform::removeStaleTempFiles(folder_, true);
    const std::string thumbnails = joined(folder_, thumbnailFolderName);
    if (platform::fileType(thumbnails) == platform::fileFolder) {
        platform::removeStaleTempFiles(thumbnails);
        for (const std::string& entry : platform::folderEntries(thumbnails)) {
            const std::string png = ".png";
            if (entry.size() <= png.size() || entry.compare(entry.size() - png.size(), png.size(), png) != 0)
                continue;
            const std::string picture = entry.substr(0, entry.size() - png.size());
            if (isPlainPictureName(picture) &&
                platform::fileType(joined(folder_, picture)) == platform::fileNone)
                platform::removeFile(joined(thumbnails, entry));
        }
    }
    return true;
}

std::vector<std::string> TPictureFolder::list() const {
    std::vector<std::string> names;
    for (std::string& entry : platform::folderEntries(folder_)) {
        if (!isPlainPictureName(entry)) continue;
        if (platform::pictureFormatOf(joined(folder_, entry)) == platform::PictureFormat::none) continue;
        names.push_back(std::move(entry));
    }
    std::sort(names.begin(), names.end(), pictureNameLess);
    return names;
}

std::string TPictureFolder::add(const std::string& sourcePath, std::string* refusal) const {
    const std::string original = platform::fileNameOf(sourcePath);
    const std::string shown = platform::nameForSentence(original);
    auto refuse = [&](const std::string& sentence) {
        if (refusal) *refusal = sentence;
        return std::string();
    };
    const platform::PictureInfo info = platform::checkPicture(sourcePath);
    if (!info.usable()) return refuse(info.refusal);
    const auto bytes = platform::loadBytesUpTo(sourcePath, platform::maxPictureFileBytes);
    if (!bytes) {
        // Gone, grown or unreadable since the check: the check says which, if it can.
        const platform::PictureInfo now = platform::checkPicture(sourcePath);
        return refuse(now.usable() ? shown + " cannot be read." : now.refusal);
    }
    // What was read is what is judged: the file may have changed since the check.
    if (const auto again = platform::checkPictureBytes(*bytes, original); !again.usable())
        return refuse(again.refusal);
    if (!platform::createFolders(folder_))
        return refuse("The picture folder " + platform::nameForSentence(folder_) + " cannot be made.");

    const std::string wanted = storedPictureName(original, info.format);
    for (int n = 1; n <= mostNumberedNames; ++n) {
        const std::string name = numberedPictureName(wanted, n);
        const std::string path = joined(folder_, name);
        if (platform::fileType(path) != platform::fileNone) {
            // The same picture already there (dropped twice, or from this folder itself) is used as it is.
            const auto stamp = platform::fileStamp(path);
            if (stamp && stamp->size == bytes->size() &&
                platform::loadBytesUpTo(path, bytes->size()) == *bytes)
                return name;
            continue;
        }
        bool taken = false;
        if (platform::saveNewBytes(path, *bytes, &taken)) return name;
        if (!taken) return refuse(shown + " cannot be copied into the picture folder.");
        // Another copy took the name meanwhile: on to the next.
    }
    return refuse("There are too many pictures named " + wanted + " in the picture folder already.");
}
