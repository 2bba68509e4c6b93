// Writing JPEG and PNG files of every kind the game reads, a row at a time: the thumbnails of the
// player's pictures (with their text notes), and the test pictures, benchmark pictures and fuzz corpus
// that exercise the decoders (grey, CMYK, progressive, 16-bit, palette, interlaced, with EXIF data).
#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Fills row y (width pixels, 0xAARRGGBB) of the picture being written.
using PictureRowSource = std::function<void(int y, uint32_t* row)>;

struct JpegWriting {
    int quality = 90;
    // cmyk and ycck are written as Photoshop does: inverted values and an Adobe marker.
    enum class Colours { rgb, grey, cmyk, ycck } colours = Colours::rgb;
    bool progressive = false;
    bool halfColourResolution = true; // 4:2:0, as cameras write
    bool optimisedCoding = false;     // Huffman tables made for the picture: smaller, the same pixels
    // Contents of APP1 segments written after the header (EXIF data starts "Exif\0\0").
    std::vector<std::vector<uint8_t>> app1;
};

struct PngWriting {
    enum class Colours { rgb, rgba, grey, greyAlpha, palette } colours = Colours::rgba;
    int bitDepth = 8; // 8 or 16; a palette is always 8
    bool interlaced = false;
    // tEXt chunks, keyword and text (Latin-1), before the image data.
    std::vector<std::pair<std::string, std::string>> text;
};

// The file's bytes; empty when the picture cannot be written that way (a palette of more than 256
// colours, a size of 0, a side larger than the format allows).
std::vector<uint8_t> encodeJpeg(int width, int height, const PictureRowSource& rows,
                                const JpegWriting& how = {});
std::vector<uint8_t> encodePng(int width, int height, const PictureRowSource& rows,
                               const PngWriting& how = {});
std::vector<uint8_t> encodeJpeg(const Pixmap& pixmap, const JpegWriting& how = {});
std::vector<uint8_t> encodePng(const Pixmap& pixmap, const PngWriting& how = {});

// The tEXt chunks before a PNG's image data; empty for anything else, damaged data included.
std::map<std::string, std::string> readPngText(const std::vector<uint8_t>& bytes);

// An EXIF block for an APP1 segment holding only the orientation (1 to 8, or any value to test how
// others are taken), in big- or little-endian order.
std::vector<uint8_t> exifWithOrientation(int orientation, bool bigEndian);

} // namespace platform
