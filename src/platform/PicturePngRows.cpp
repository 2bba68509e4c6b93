// A PNG decoded a row at a time with libpng, every colour type and depth made 8-bit ARGB; an
// interlaced one is handed on pass by pass, never put together whole.
#include "platform/internal/PictureDecoders.h"

#include <cstring>
#include <new>
#include <png.h>
#include <vector>

namespace platform::internal {
namespace {

struct Reader {
    const uint8_t* data;
    size_t size;
    size_t at;
};

void readData(png_structp png, png_bytep out, size_t n) {
    auto* reader = static_cast<Reader*>(png_get_io_ptr(png));
    if (n > reader->size - reader->at) png_error(png, "cut short");
    std::memcpy(out, reader->data + reader->at, n);
    reader->at += n;
}

void jumpBack(png_structp png, png_const_charp) {
    png_longjmp(png, 1);
}

// Warnings concern chunks the picture can do without.
void ignore(png_structp, png_const_charp) {}

// Chunks the game has no use for: skipped unread, so that none of them (a compressed text or colour
// profile, say) costs memory or time.
const png_byte unusedChunks[] = "iCCP\0iTXt\0tEXt\0zTXt\0sPLT\0eXIf\0hIST\0";
constexpr int unusedChunkCount = 7;

} // namespace

DecodeOutcome decodePngRows(const uint8_t* data, size_t size, PictureRows& rows) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    if (!png) return DecodeOutcome::outOfMemory;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return DecodeOutcome::outOfMemory;
    }
    Reader reader{data, size, 0};
    std::vector<uint32_t> row;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeOutcome::damaged;
    }
    png_set_read_fn(png, &reader, readData);
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_chunk_malloc_max(png, 8 << 20);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, 0);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, unusedChunks, unusedChunkCount);
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info), height = png_get_image_height(png, info);
    const bool interlaced = png_get_interlace_type(png, info) == PNG_INTERLACE_ADAM7;
    png_set_expand(png); // palettes and small depths to 8 bits, tRNS to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_bgr(png); // BGRA bytes are the uint32 0xAARRGGBB
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected layout");
    try {
        if (!rows.begin(static_cast<int>(width), static_cast<int>(height))) {
            png_destroy_read_struct(&png, &info, nullptr);
            return DecodeOutcome::refused;
        }
        row.resize(width);
    } catch (const std::bad_alloc&) {
        png_destroy_read_struct(&png, &info, nullptr);
        return DecodeOutcome::outOfMemory;
    }
    auto* target = reinterpret_cast<png_bytep>(row.data());
    if (interlaced) {
        // Libpng skips the passes that are empty for this size, as this loop does.
        for (int pass = 0; pass < 7; ++pass) {
            const png_uint_32 columns = PNG_PASS_COLS(width, pass), passRows = PNG_PASS_ROWS(height, pass);
            if (columns == 0 || passRows == 0) continue;
            for (png_uint_32 j = 0; j < passRows; ++j) {
                png_read_row(png, target, nullptr);
                rows.row(static_cast<int>(PNG_ROW_FROM_PASS_ROW(j, pass)), row.data(),
                         static_cast<int>(columns), static_cast<int>(PNG_PASS_START_COL(pass)),
                         1 << PNG_PASS_COL_SHIFT(pass));
            }
        }
    } else {
        for (png_uint_32 y = 0; y < height; ++y) {
            png_read_row(png, target, nullptr);
            rows.row(static_cast<int>(y), row.data(), static_cast<int>(width), 0, 1);
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return DecodeOutcome::done;
}

} // namespace platform::internal
