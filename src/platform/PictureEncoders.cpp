// JPEG (libjpeg) and PNG (libpng) writers that take the picture a row at a time, in every colour
// layout the readers must handle; and the few header pieces the tests and thumbnails need.
#include "platform/PictureEncoders.h"

#include "platform/internal/JpegError.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <png.h>

namespace platform {
namespace {

// The naive separation into inks, stored inverted with the Adobe marker as Photoshop does.
void inksOf(uint32_t p, uint8_t* out) {
    // Worked example: r=200, g=100, b=0 gives most=200 and k=55. The colour inks are 0, 127 and
    // 255, stored inverted as 255, 128 and 0. Black is stored as 200.
    const int r = static_cast<int>(redOf(p)), g = static_cast<int>(greenOf(p)),
              b = static_cast<int>(blueOf(p));
    const int most = std::max({r, g, b});
    // Black ink is what the brightest channel lacks of 255, so pure white gets k=0 and pure black
    // gets k=255.
    const int k = 255 - most;
    // Each colour ink is the share of the brightest channel that v lacks. A black pixel (most 0)
    // gets no colour ink at all, since all of it is carried by k.
    auto ink = [&](int v) { return most == 0 ? 0 : (most - v) * 255 / most; };
    // Storing 255 minus each ink gives the inverted values that go with the Adobe marker libjpeg
    // writes for CMYK and YCCK.
    out[0] = static_cast<uint8_t>(255 - ink(r));
    out[1] = static_cast<uint8_t>(255 - ink(g));
    out[2] = static_cast<uint8_t>(255 - ink(b));
    out[3] = static_cast<uint8_t>(255 - k);
}

uint8_t lumaOf(uint32_t p) {
    // These are the BT.601 luma weights, in thousandths. Adding 500 rounds to the nearest value
    // instead of truncating. Example: pure red 255 gives (76245+500)/1000 = 76.
    return static_cast<uint8_t>((299 * redOf(p) + 587 * greenOf(p) + 114 * blueOf(p) + 500) / 1000);
}

void appendData(png_structp png, png_bytep data, size_t n) {
    // The io pointer is the vector that encodePng passes to png_set_write_fn. Each call appends,
    // so the vector ends up holding the whole file in order.
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}
// Everything goes straight into the vector, so there is nothing buffered to flush.
void noFlush(png_structp) {}
// libpng's error handler must not return. It jumps back to the setjmp in encodePng or readPngText,
// which destroys the structs and returns an empty result.
void jumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}
// Warnings are dropped; only errors stop the work.
void ignore(png_structp, png_const_charp) {}

// The read cursor for readPngText; readData keeps at no greater than the size of bytes.
struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t at;
};
void readData(png_structp png, png_bytep out, size_t n) {
    auto* reader = static_cast<MemoryReader*>(png_get_io_ptr(png));
    // Comparing n with the bytes left, rather than at+n with the size, cannot overflow. A request
    // past the end raises png_error, which leaves through jumpBack.
    if (n > reader->bytes->size() - reader->at) png_error(png, "cut short");
    std::memcpy(out, reader->bytes->data() + reader->at, n);
    reader->at += n;
}

// The colours of the whole picture as a palette with their alphas; false past 256 of them.
bool gatherPalette(int width, int height, const PictureRowSource& rows, std::vector<uint32_t>& palette) {
    // One row is reused for every y. The row source is read through here once, and again in
    // writePng, so it must give the same rows both times.
    std::vector<uint32_t> row(static_cast<size_t>(width));
    for (int y = 0; y < height; ++y) {
        rows(y, row.data());
        for (const uint32_t p : row) {
            // Colours keep the order they are first seen in, which becomes their palette index.
            // Entries are full ARGB values, so the same RGB with two alphas takes two entries.
            if (std::find(palette.begin(), palette.end(), p) != palette.end()) continue;
            // The check runs only for a colour not yet present, so exactly 256 distinct colours
            // pass. The 257th fails.
            if (palette.size() == 256) return false;
            palette.push_back(p);
        }
    }
    return true;
}

} // namespace

namespace {

using JpegColours = JpegWriting::Colours;
using PngColours = PngWriting::Colours;

int componentsOf(JpegColours colours) {
    // Grey gives 1, rgb gives 3, and both cmyk and ycck give 4, since both take CMYK input.
    return colours == JpegColours::grey ? 1 : colours == JpegColours::rgb ? 3 : 4;
}

// The libjpeg side of encodeJpeg, apart from the setjmp so that no local of the caller lives across
// it; an error jumps out of here. `row` holds one row of the layout being written.
[[gnu::noinline]] void compressJpeg(jpeg_compress_struct& info, int width, int height,
                                    const PictureRowSource& rows, const JpegWriting& how,
                                    std::vector<uint32_t>& pixels, std::vector<uint8_t>& row) {
    const bool inks = componentsOf(how.colours) == 4;
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = componentsOf(how.colours);
    // Both ink layouts are fed to libjpeg as CMYK; ycck is chosen below as the colour space stored
    // in the file.
    info.in_color_space = how.colours == JpegColours::grey ? JCS_GRAYSCALE : inks ? JCS_CMYK : JCS_RGB;
    // jpeg_set_defaults picks the file's colour space from in_color_space and resets quality and
    // sampling. So it must follow the fields above and come before every setting below.
    jpeg_set_defaults(&info);
    // jpeg_set_colorspace also sets the Adobe marker for CMYK and YCCK; for YCCK, libjpeg converts
    // the CMYK input itself.
    if (how.colours == JpegColours::cmyk) jpeg_set_colorspace(&info, JCS_CMYK);
    if (how.colours == JpegColours::ycck) jpeg_set_colorspace(&info, JCS_YCCK);
    // TRUE limits the quantisation tables to baseline values (at most 255).
    jpeg_set_quality(&info, how.quality, TRUE);
    // The defaults sample component 0 at 2×2, which gives 4:2:0 for colour. Setting it to 1×1
    // keeps every component at full resolution.
    if (!how.halfColourResolution) {
        info.comp_info[0].h_samp_factor = 1;
        info.comp_info[0].v_samp_factor = 1;
    }
    // This must follow jpeg_set_colorspace, because the scan script depends on the components
    // chosen.
    if (how.progressive) jpeg_simple_progression(&info);
    if (how.optimisedCoding) info.optimize_coding = TRUE;
    // Markers can only be written after jpeg_start_compress and before the first scanline, so the
    // APP1 segments come right after it.
    jpeg_start_compress(&info, TRUE);
    for (const auto& segment : how.app1)
        jpeg_write_marker(&info, JPEG_APP0 + 1, segment.data(), static_cast<unsigned>(segment.size()));
    // next_scanline advances by one with each written row, so the source is asked for rows 0 to
    // height-1 in order, once each.
    while (info.next_scanline < info.image_height) {
        rows(static_cast<int>(info.next_scanline), pixels.data());
        for (size_t x = 0; x < pixels.size(); ++x) {
            const uint32_t p = pixels[x];
            if (how.colours == JpegColours::grey) {
                row[x] = lumaOf(p);
            } else if (inks) {
                inksOf(p, &row[x * 4]);
            } else {
                row[x * 3] = static_cast<uint8_t>(redOf(p));
                row[x * 3 + 1] = static_cast<uint8_t>(greenOf(p));
                row[x * 3 + 2] = static_cast<uint8_t>(blueOf(p));
            }
        }
        // One row per call; libjpeg buffers the rows it needs for subsampling.
        JSAMPROW rowPointer = row.data();
        jpeg_write_scanlines(&info, &rowPointer, 1);
    }
    // This completes the file in the memory destination, setting buffer and size in encodeJpeg.
    jpeg_finish_compress(&info);
}

struct PngLayout {
    int type;
    int channels;
    int depth;
};

PngLayout pngLayoutOf(const PngWriting& how) {
    // Any bitDepth other than 16 gives 8, and a palette gives 8 even when 16 is asked for.
    // Example: rgb with bitDepth 4 is written at 8.
    const int depth = how.colours == PngColours::palette || how.bitDepth != 16 ? 8 : 16;
    switch (how.colours) {
    case PngColours::rgb:
        return {PNG_COLOR_TYPE_RGB, 3, depth};
    case PngColours::grey:
        return {PNG_COLOR_TYPE_GRAY, 1, depth};
    case PngColours::greyAlpha:
        return {PNG_COLOR_TYPE_GRAY_ALPHA, 2, depth};
    case PngColours::palette:
        return {PNG_COLOR_TYPE_PALETTE, 1, depth};
    case PngColours::rgba:
        break;
    }
    // rgba, and any value not listed above, is written as RGBA.
    return {PNG_COLOR_TYPE_RGB_ALPHA, 4, depth};
}

// One row in the PNG's layout.
void packPngRow(const std::vector<uint32_t>& pixels, const PngWriting& how,
                const std::vector<uint32_t>& palette, int depth, std::vector<uint8_t>& row) {
    uint8_t* o = row.data();
    auto put = [&](uint32_t v) {
        if (depth == 16) *o++ = static_cast<uint8_t>(v); // v * 257: the same value in both bytes
        *o++ = static_cast<uint8_t>(v);
    };
    for (const uint32_t p : pixels) {
        switch (how.colours) {
        case PngColours::palette:
            // gatherPalette already holds every colour of the picture, so the find always
            // succeeds. The index is below 256, and a palette is always depth 8, so it fills one
            // byte.
            put(static_cast<uint32_t>(std::find(palette.begin(), palette.end(), p) - palette.begin()));
            break;
        case PngColours::grey:
            put(lumaOf(p));
            break;
        case PngColours::greyAlpha:
            put(lumaOf(p));
            put(alphaOf(p));
            break;
        case PngColours::rgb:
        case PngColours::rgba:
            put(redOf(p));
            put(greenOf(p));
            put(blueOf(p));
            if (how.colours == PngColours::rgba) put(alphaOf(p));
            break;
        }
    }
}

// What libpng is given to keep until the file is written.
struct PngParts {
    // ARGB colours in first-seen order, filled only for palette output.
    std::vector<uint32_t> palette;
    std::vector<png_color> colours;
    std::vector<png_byte> alphas;
    // These entries point into the strings of how.text, so how must outlive writing.
    std::vector<png_text> texts;
    std::vector<uint32_t> pixels;
    // Packed bytes of one row, sized by encodePng from the same layout.
    std::vector<uint8_t> row;
};

// The libpng side of encodePng, apart from the setjmp (see compressJpeg); an error jumps out of here.
[[gnu::noinline]] void writePng(png_structp png, png_infop info, int width, int height,
                                const PictureRowSource& rows, const PngWriting& how, PngParts& parts) {
    const PngLayout layout = pngLayoutOf(how);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), layout.depth,
                 layout.type, how.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (how.colours == PngColours::palette) {
        for (const uint32_t p : parts.palette) {
            parts.colours.push_back({static_cast<png_byte>(redOf(p)), static_cast<png_byte>(greenOf(p)),
                                     static_cast<png_byte>(blueOf(p))});
            parts.alphas.push_back(static_cast<png_byte>(alphaOf(p)));
        }
        png_set_PLTE(png, info, parts.colours.data(), static_cast<int>(parts.colours.size()));
        // A tRNS chunk is written only if some entry is not fully opaque.
        if (std::any_of(parts.alphas.begin(), parts.alphas.end(), [](png_byte a) { return a != 255; }))
            png_set_tRNS(png, info, parts.alphas.data(), static_cast<int>(parts.alphas.size()), nullptr);
    }
    for (const auto& [key, text] : how.text) {
        png_text t{};
        t.compression = PNG_TEXT_COMPRESSION_NONE;
        // libpng's png_text takes char*, so the const is cast away from how.text's own strings.
        t.key = const_cast<char*>(key.c_str());
        t.text = const_cast<char*>(text.c_str());
        t.text_length = text.size();
        parts.texts.push_back(t);
    }
    if (!parts.texts.empty())
        png_set_text(png, info, parts.texts.data(), static_cast<int>(parts.texts.size()));
    // This writes the signature, IHDR, PLTE, tRNS and the tEXt chunks, all before any image data.
    png_write_info(png, info);
    // Libpng interlaces by itself when it is given every row once per pass.
    const int passes = how.interlaced ? png_set_interlace_handling(png) : 1;
    // With Adam7, libpng asks for seven passes. Each full row is packed and handed over in every
    // pass, so the source is called 7×height times.
    for (int pass = 0; pass < passes; ++pass) {
        for (int y = 0; y < height; ++y) {
            rows(y, parts.pixels.data());
            packPngRow(parts.pixels, how, parts.palette, layout.depth, parts.row);
            png_write_row(png, parts.row.data());
        }
    }
    // Writes IEND; nullptr because no chunks follow the image.
    png_write_end(png, nullptr);
}

} // namespace

std::vector<uint8_t> encodeJpeg(int width, int height, const PictureRowSource& rows, const JpegWriting& how) {
    // Sides above 65500 are refused here, before libjpeg is involved.
    if (width < 1 || height < 1 || width > 65500 || height > 65500) return {};
    jpeg_compress_struct info;
    internal::JpegError error;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    std::vector<uint32_t> pixels(static_cast<size_t>(width));
    std::vector<uint8_t> row(static_cast<size_t>(width) * static_cast<size_t>(componentsOf(how.colours)));
    info.err = internal::useJpegError(error, false);
    // An error inside compressJpeg lands here. Whatever libjpeg grew in buffer through
    // jpeg_mem_dest is freed with std::free, as on success.
    if (setjmp(error.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    compressJpeg(info, width, height, rows, how, pixels, row);
    // The bytes are copied out before the struct is destroyed and the buffer freed.
    std::vector<uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

std::vector<uint8_t> encodePng(int width, int height, const PictureRowSource& rows, const PngWriting& how) {
    // Only sides below 1 are refused here; libpng's own checks raise errors through jumpBack.
    if (width < 1 || height < 1) return {};
    PngParts parts;
    // The palette is gathered before libpng is set up, reading every row once. More than 256
    // colours gives an empty result.
    if (how.colours == PngColours::palette && !gatherPalette(width, height, rows, parts.palette)) return {};
    const PngLayout layout = pngLayoutOf(how);
    parts.pixels.resize(static_cast<size_t>(width));
    // Example: 100 pixels of 16-bit RGBA give 100 × 4 × 16 / 8 = 800 bytes.
    parts.row.resize(static_cast<size_t>(width) * static_cast<size_t>(layout.channels * layout.depth / 8));
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return {};
    }
    // An error in writePng lands here, and any bytes already appended to out are dropped.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return {};
    }
    png_set_write_fn(png, &out, appendData, noFlush);
    writePng(png, info, width, height, rows, how, parts);
    png_destroy_write_struct(&png, &info);
    return out;
}

namespace {

// The rows of a pixmap, for the encoders.
PictureRowSource rowsOf(const Pixmap& pixmap) {
    // The source holds pixmap by reference, so it is only valid while the pixmap lives. It is used
    // within the encode call. Row y starts at y × width, which assumes rows are packed without
    // padding.
    return [&pixmap](int y, uint32_t* row) {
        const auto width = static_cast<size_t>(pixmap.width());
        std::copy_n(pixmap.data() + static_cast<size_t>(y) * width, width, row);
    };
}

} // namespace

std::vector<uint8_t> encodeJpeg(const Pixmap& pixmap, const JpegWriting& how) {
    return encodeJpeg(pixmap.width(), pixmap.height(), rowsOf(pixmap), how);
}

std::vector<uint8_t> encodePng(const Pixmap& pixmap, const PngWriting& how) {
    return encodePng(pixmap.width(), pixmap.height(), rowsOf(pixmap), how);
}

std::map<std::string, std::string> readPngText(const std::vector<uint8_t>& bytes) {
    std::map<std::string, std::string> result;
    // Data without the 8-byte PNG signature is turned away before libpng is created.
    if (bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return result;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    if (!png) return result;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return result;
    }
    MemoryReader reader{&bytes, 0};
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return {};
    }
    png_set_read_fn(png, &reader, readData);
    // Any chunk needing more than 1 MiB raises an error, which makes the result empty.
    png_set_chunk_malloc_max(png, 1 << 20);
    // png_read_info stops at the first image data, so only text chunks before it are seen.
    png_read_info(png, info);
    png_textp texts = nullptr;
    const int count = png_get_text(png, info, &texts, nullptr);
    for (int i = 0; i < count; ++i) {
        // Entries lacking a key or text are skipped. text_length bounds the copy, and a repeated
        // key keeps its last text.
        if (texts[i].key && texts[i].text)
            result[texts[i].key] = std::string(texts[i].text, texts[i].text_length);
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return result;
}

std::vector<uint8_t> exifWithOrientation(int orientation, bool bigEndian) {
    std::vector<uint8_t> e = {'E', 'x', 'i', 'f', 0, 0};
    // This writes in the order the header declares: high byte first for big-endian.
    auto u16 = [&](unsigned v) {
        const uint8_t hi = static_cast<uint8_t>(v >> 8), lo = static_cast<uint8_t>(v);
        e.push_back(bigEndian ? hi : lo);
        e.push_back(bigEndian ? lo : hi);
    };
    // Example: u32(8) gives 00 00 00 08 big-endian and 08 00 00 00 little-endian.
    auto u32 = [&](unsigned v) {
        u16(bigEndian ? v >> 16 : v & 0xFFFF);
        u16(bigEndian ? v & 0xFFFF : v >> 16);
    };
    // "MM" or "II" declares the byte order of everything after it.
    e.push_back(bigEndian ? 'M' : 'I');
    e.push_back(bigEndian ? 'M' : 'I');
    // 42 is the TIFF marker that follows the byte order.
    u16(42);
    u32(8); // the first directory follows the header
    u16(1); // one entry
    // 0x0112 is the EXIF orientation tag; its type and count of one follow.
    u16(0x0112);
    u16(3); // SHORT
    u32(1);
    // The value fills the first two bytes of the 4-byte value field, and the next line pads the
    // rest. Only the low 16 bits of orientation are kept.
    u16(static_cast<unsigned>(orientation));
    u16(0);
    u32(0); // no next directory
    return e;
}

} // namespace platform
