// PNG (libpng) and JPEG (libjpeg) reading and writing for pixmaps.
#include "platform/Files.h"
#include "platform/PictureEncoders.h"
#include "platform/Pixmap.h"
#include "platform/internal/JpegError.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <png.h>

namespace platform {
namespace {

// libpng's check of the eight-byte PNG signature.
bool isPng(const std::vector<uint8_t>& b) {
    return b.size() >= 8 && png_sig_cmp(b.data(), 0, 8) == 0;
}
bool isJpeg(const std::vector<uint8_t>& b) {
    // The JPEG start-of-image marker followed by the first byte of the next marker.
    return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// Decodes through libpng's simplified API into an ARGB pixmap with alpha kept; null on any
// failure.
PixmapPtr decodePng(const std::vector<uint8_t>& bytes) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return nullptr;
    image.format = PNG_FORMAT_BGRA; // little-endian bytes B,G,R,A are the uint32 0xAARRGGBB
    // Sides of 0 or over 16384 are refused before any pixels are allocated, and the image is freed
    // on each early return.
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return nullptr;
    }
    auto pixmap =
        Pixmap::create(static_cast<int>(image.width), static_cast<int>(image.height), Pixmap::uninitialised);
    // Rows are width * 4 bytes apart, written straight into the pixmap.
    if (!png_image_finish_read(&image, nullptr, pixmap->data(), static_cast<int>(image.width * 4), nullptr)) {
        png_image_free(&image);
        return nullptr;
    }
    pixmap->touch();
    return pixmap;
}

// Decodes to opaque pixels one scanline at a time; any libjpeg error jumps back to the setjmp
// below, which destroys the decoder and returns null.
PixmapPtr decodeJpeg(const std::vector<uint8_t>& bytes) {
    jpeg_decompress_struct info;
    internal::JpegError error;
    info.err = internal::useJpegError(error, true);
    PixmapPtr pixmap;
    std::vector<uint8_t> row;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // Whatever the file's colour space, three bytes per pixel come out.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is known only once decompression has started.
    if (info.output_width > 16384 || info.output_height > 16384) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    pixmap = Pixmap::create(static_cast<int>(info.output_width), static_cast<int>(info.output_height),
                            Pixmap::uninitialised); // every row is written below
    row.resize(static_cast<size_t>(info.output_width) * 3);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW rows[1] = {row.data()};
        jpeg_read_scanlines(&info, rows, 1);
        uint32_t* out = pixmap->data() + static_cast<size_t>(y) * info.output_width;
        for (unsigned x = 0; x < info.output_width; ++x) {
            out[x] = argb(255, row[x * 3], row[x * 3 + 1], row[x * 3 + 2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    pixmap->touch();
    return pixmap;
}

} // namespace

// Chooses the decoder by the leading bytes alone; anything else gives null.
PixmapPtr decodePixmap(const std::vector<uint8_t>& bytes) {
    if (isPng(bytes)) return decodePng(bytes);
    if (isJpeg(bytes)) return decodeJpeg(bytes);
    return nullptr;
}

// An empty path or a file that cannot be read gives null without decoding.
PixmapPtr loadPixmap(const std::string& path) {
    if (path.empty()) return nullptr;
    auto bytes = loadBytes(path);
    if (!bytes) return nullptr;
    return decodePixmap(*bytes);
}

bool savePng(const Pixmap& pixmap, const std::string& path) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixmap.width());
    image.height = static_cast<png_uint_32>(pixmap.height());
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t size = 0;
    // The first call, with no buffer, only measures; the second writes into a buffer of that size,
    // which is then trimmed to what was written.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixmap.data(), 0, nullptr)) return false;
    std::vector<uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixmap.data(), 0, nullptr)) return false;
    bytes.resize(size);
    return saveBytes(path, bytes);
}

bool saveJpeg(const Pixmap& pixmap, const std::string& path, int quality) {
    JpegWriting how;
    how.quality = quality;
    how.halfColourResolution = false; // 4:4:4 keeps fine colour detail crisp
    how.optimisedCoding = true;
    const std::vector<uint8_t> bytes = encodeJpeg(pixmap, how);
    // Empty output counts as failure, so nothing is saved.
    return !bytes.empty() && saveBytes(path, bytes);
}

} // namespace platform
