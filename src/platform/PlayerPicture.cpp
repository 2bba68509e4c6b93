// A player's picture decoded, stood upright and fitted into a box: checked from its header, decoded a
// row at a time straight into the averaging of the smaller result (never held whole at its full
// size), turned by its EXIF orientation, and enlarged last if it is smaller than the box.
#include "platform/PlayerPicture.h"

#include "platform/Files.h"
#include "platform/internal/PictureDecoders.h"
#include "platform/internal/PictureRefusals.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {
namespace {

using internal::DecodeOutcome;

std::string refusalFor(DecodeOutcome outcome, const std::string& name) {
    switch (outcome) {
    case DecodeOutcome::unsupported:
        return internal::refusedUnsupportedJpeg(name);
    case DecodeOutcome::outOfMemory:
        return internal::refusedOutOfMemory(name);
    default:
        return internal::refusedDamaged(name);
    }
}

PixmapPtr fit(const std::vector<uint8_t>& bytes, const PictureInfo& info, const std::string& name,
              const PictureSize& fitted, std::string& refusal) {
    // The fitted size as stored (before turning), and what is averaged down to: never more than the
    // picture, which is enlarged after turning where the box asks for more.
    const bool swapped = info.orientation >= 5;
    const int storedWidth = swapped ? fitted.height : fitted.width;
    const int storedHeight = swapped ? fitted.width : fitted.height;
    internal::AreaShrinker shrinker(std::min(storedWidth, info.width), std::min(storedHeight, info.height),
                                    pictureBackdrop);
    const DecodeOutcome outcome =
        info.format == PictureFormat::jpeg
            ? internal::decodeJpegRows(bytes.data(), bytes.size(), std::min(storedWidth, info.width),
                                       std::min(storedHeight, info.height), shrinker)
            : internal::decodePngRows(bytes.data(), bytes.size(), shrinker);
    if (outcome != DecodeOutcome::done) {
        refusal = refusalFor(outcome, name);
        return nullptr;
    }
    PixmapPtr picture = shrinker.finish();
    if (info.orientation != 1) picture = internal::turnUpright(*picture, info.orientation);
    if (picture->width() != fitted.width || picture->height() != fitted.height)
        picture = internal::enlarge(*picture, fitted.width, fitted.height);
    return picture;
}

} // namespace

PictureSize fitIntoBox(int width, int height, int boxWidth, int boxHeight, double maxUpscale) {
    if (width < 1 || height < 1) return {};
    boxWidth = std::max(boxWidth, 1);
    boxHeight = std::max(boxHeight, 1);
    const double scale = std::min({static_cast<double>(boxWidth) / width,
                                   static_cast<double>(boxHeight) / height, std::max(maxUpscale, 0.0)});
    auto side = [&](int length, int most) {
        return static_cast<int>(std::clamp(std::lround(length * scale), 1L, static_cast<long>(most)));
    };
    return {side(width, boxWidth), side(height, boxHeight)};
}

PixmapPtr fitPictureBytes(const std::vector<uint8_t>& bytes, const std::string& name, int boxWidth,
                          int boxHeight, double maxUpscale, std::string* refusal) {
    std::string why;
    PixmapPtr picture;
    const PictureInfo info = checkPictureBytes(bytes, name);
    if (!info.usable()) {
        why = info.refusal;
    } else {
        try {
            const PictureSize fitted =
                fitIntoBox(info.uprightWidth(), info.uprightHeight(), boxWidth, boxHeight, maxUpscale);
            picture = fit(bytes, info, name, fitted, why);
        } catch (const std::bad_alloc&) {
            picture = nullptr;
            why = internal::refusedOutOfMemory(name);
        }
    }
    if (refusal) *refusal = picture ? std::string() : why;
    return picture;
}

PixmapPtr loadFittedPicture(const std::string& path, int boxWidth, int boxHeight, double maxUpscale,
                            std::string* refusal) {
    const std::string name = fileNameOf(path);
    const PictureInfo info = checkPicture(path);
    if (!info.usable()) {
        if (refusal) *refusal = info.refusal;
        return nullptr;
    }
    bool tooLarge = false;
    std::optional<std::vector<uint8_t>> bytes;
    try {
        bytes = loadBytesUpTo(path, maxPictureFileBytes, &tooLarge);
    } catch (const std::bad_alloc&) {
        if (refusal) *refusal = internal::refusedOutOfMemory(name);
        return nullptr;
    }
    if (!bytes) {
        // It changed since the check, or went.
        if (refusal)
            *refusal = tooLarge ? internal::refusedFileTooLarge(name) : internal::refusedUnreadable(name);
        return nullptr;
    }
    return fitPictureBytes(*bytes, name, boxWidth, boxHeight, maxUpscale, refusal);
}

} // namespace platform
