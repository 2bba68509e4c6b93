// The player's own pictures: a cheap check of a file from its header, and the picture decoded, stood
// upright and fitted into a box. Every refusal is one sentence for the player that names the file.
#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class PictureFormat { none, jpeg, png };

// What the game takes: files up to 50 MiB, pictures of at least 64 pixels on each side and at most
// 100 megapixels.
constexpr uint64_t maxPictureFileBytes = uint64_t{50} << 20;
constexpr uint64_t maxPicturePixels = 100'000'000;
constexpr int minPictureSide = 64;

// Transparent parts of a picture are laid on this colour: the cream of the board's toolbar, like
// paper, so that the pieces stand out on the dark cloth and dark line art stays readable.
constexpr uint32_t pictureBackdrop = 0xFFF3EAD6;

struct PictureInfo {
    PictureFormat format = PictureFormat::none;
    // As stored in the file.
    int width = 0;
    int height = 0;
    // The EXIF orientation (1 to 8) that stands the stored pixels upright; always 1 for a PNG.
    int orientation = 1;
    // Why the picture cannot be used, one sentence; empty when it can.
    std::string refusal;

    bool usable() const { return refusal.empty(); }
    // The size as the player sees it, upright.
    int uprightWidth() const { return orientation >= 5 ? height : width; }
    int uprightHeight() const { return orientation >= 5 ? width : height; }
};

// Recognises a JPEG or PNG by its contents (never by its name) and reads its size and orientation from
// the header alone. Refuses a missing, empty or unreadable file, one over 50 MiB, anything that is not
// a JPEG or PNG, a damaged header, a kind of JPEG the game cannot decode, and a picture smaller than 64
// pixels on a side or larger than 100 megapixels.
PictureInfo checkPicture(const std::string& path);
// The same for a file's contents; `name` is what the sentences call it.
PictureInfo checkPictureBytes(const std::vector<uint8_t>& bytes, const std::string& name);
// Only the format, from the first bytes of a plain file: cheaper still, for listing a folder.
PictureFormat pictureFormatOf(const std::string& path);

struct PictureSize {
    int width = 0;
    int height = 0;
};

// A width x height picture fitted into the box, its shape kept (sides rounded to whole pixels, at least
// one), and enlarged at most maxUpscale times.
PictureSize fitIntoBox(int width, int height, int boxWidth, int boxHeight, double maxUpscale);

// The picture decoded, turned upright by its EXIF orientation and fitted into the box (fitIntoBox): an
// opaque ARGB pixmap. Made smaller by averaging the area each pixel covers in linear light, larger by
// interpolating in linear light; transparent parts are laid on pictureBackdrop. A large JPEG is decoded
// at 1/2, 1/4 or 1/8 of its size by the decoder itself, never smaller than the fitted size. Null with
// `refusal` set (one sentence) when the file cannot be used, including damaged or cut-short data.
PixmapPtr loadFittedPicture(const std::string& path, int boxWidth, int boxHeight, double maxUpscale,
                            std::string* refusal);
PixmapPtr fitPictureBytes(const std::vector<uint8_t>& bytes, const std::string& name, int boxWidth,
                          int boxHeight, double maxUpscale, std::string* refusal);

// The last part of a path: what the player knows the file by.
std::string fileNameOf(const std::string& path);
// A file name as a sentence shows it: control characters (a line break would split the sentence's one
// line) become '?'.
std::string nameForSentence(const std::string& name);

} // namespace platform
