// The picture folder's thumbnails: PNG files in ".thumbnails" whose text notes say which version of
// the picture they were made from and for which box. A note that does not match, a file that does not
// decode, or pixels that cannot be the picture's fitted thumbnail get it made again.
#include "storage/TPictureFolder.h"

#include "platform/Files.h"
#include "platform/PictureEncoders.h"
#include "platform/PlayerPicture.h"
#include "storage/PictureNames.h"

#include <algorithm>
#include <map>
#include <string>

namespace {

constexpr const char* sizeKey = "Thumb::Size";
constexpr const char* timeKey = "Thumb::MTime";
constexpr const char* boxKey = "Thumb::Box";
// A thumbnail is a few tens of KiB; anything far larger is not one of ours.
constexpr uint64_t mostThumbnailBytes = 4u << 20;
// Small pictures are enlarged into the box as far as a picture on the board would be.
constexpr double thumbnailUpscale = 2.0;

std::map<std::string, std::string> notesFor(const platform::FileStamp& stamp, int width, int height) {
    return {{sizeKey, std::to_string(stamp.size)},
            {timeKey, std::to_string(stamp.modifiedNs)},
            {boxKey, std::to_string(width) + "x" + std::to_string(height)}};
}

} // namespace

platform::PixmapPtr TPictureFolder::_keptThumbnail(const std::string& name) const {
    const auto stamp = platform::fileStamp(pathOf(name));
    if (!stamp) return nullptr;
    const auto bytes = platform::loadBytesUpTo(thumbnailPathOf(name), mostThumbnailBytes);
    if (!bytes) return nullptr;
    const auto notes = platform::readPngText(*bytes);
    for (const auto& [key, value] : notesFor(*stamp, thumbnailWidth_, thumbnailHeight_)) {
        const auto found = notes.find(key);
        if (found == notes.end() || found->second != value) return nullptr;
    }
    // The size it must have: the picture's, as its header gives it, fitted into the box.
    const platform::PictureInfo info = platform::checkPicture(pathOf(name));
    if (!info.usable()) return nullptr;
    const platform::PictureSize fitted = platform::fitIntoBox(
        info.uprightWidth(), info.uprightHeight(), thumbnailWidth_, thumbnailHeight_, thumbnailUpscale);
    auto kept = platform::decodePixmap(*bytes);
    if (!kept || kept->width() != fitted.width || kept->height() != fitted.height) return nullptr;
    const uint32_t* p = kept->data();
    if (!std::all_of(p, p + static_cast<size_t>(kept->width()) * kept->height(),
                     [](uint32_t v) { return platform::alphaOf(v) == 255; }))
        return nullptr;
    return kept;
}

platform::PixmapPtr TPictureFolder::thumbnail(const std::string& name, std::string* refusal) const {
    const std::string path = pathOf(name);
    if (path.empty() || platform::fileType(path) != platform::fileFile) {
        if (refusal) *refusal = platform::nameForSentence(name) + " cannot be found.";
        return nullptr;
    }
    if (auto kept = _keptThumbnail(name)) {
        if (refusal) refusal->clear();
        return kept;
    }
    const auto before = platform::fileStamp(path);
    auto made =
        platform::loadFittedPicture(path, thumbnailWidth_, thumbnailHeight_, thumbnailUpscale, refusal);
    if (!made) return nullptr;
    // Kept only when the picture stayed as it was while it was read; otherwise the next look makes it
    // again. A folder that cannot be written to still gets its thumbnails, made each time.
    const auto after = platform::fileStamp(path);
    if (before && after && *before == *after) {
        platform::PngWriting how;
        how.colours = platform::PngWriting::Colours::rgb;
        for (const auto& note : notesFor(*before, thumbnailWidth_, thumbnailHeight_))
            how.text.push_back(note);
        const std::string thumbnails = thumbnailPathOf(name);
        const std::string folder = thumbnails.substr(0, thumbnails.rfind('/'));
        const auto png = platform::encodePng(*made, how);
        if (!png.empty() && platform::createFolder(folder)) platform::saveBytes(thumbnails, png);
    }
    return made;
}
