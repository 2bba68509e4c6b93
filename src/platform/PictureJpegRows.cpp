// A JPEG decoded a row at a time, scaled down by libjpeg itself where the result allows, in any of
// its colour spaces.
#include "platform/internal/JpegError.h"
#include "platform/internal/PictureDecoders.h"

#include <new>
#include <vector>

// The codes of libjpeg's messages; after jpeglib.h.
#include <jerror.h>

namespace platform::internal {
namespace {

// Real progressive files have a dozen scans or so; a file with thousands of tiny ones could keep the
// decoder busy for minutes.
constexpr int maxScans = 100;
constexpr int tooManyScans = -1;
// Large enough for the coefficients of a progressive photo of some 60 megapixels; baseline files
// need only a few rows at any size.
constexpr long maxMemory = 200L << 20;

void limitScans(j_common_ptr common) {
    const auto* info = reinterpret_cast<j_decompress_ptr>(common);
    if (info->input_scan_number <= maxScans) return;
    auto* error = reinterpret_cast<JpegError*>(common->err);
    error->code = tooManyScans;
    longjmp(error->jump, 1);
}

DecodeOutcome outcomeOf(int code) {
    switch (code) {
    case JERR_OUT_OF_MEMORY:
    case JERR_NO_BACKING_STORE:
    case JERR_TFILE_CREATE:
    case JERR_TFILE_READ:
    case JERR_TFILE_WRITE:
    case JERR_TFILE_SEEK:
        return DecodeOutcome::outOfMemory;
    case JERR_BAD_PRECISION:
    case JERR_NOT_COMPILED:
    case JERR_ARITH_NOTIMPL:
    case JERR_CONVERSION_NOTIMPL:
    case JERR_EMPTY_IMAGE:
    case JERR_IMAGE_TOO_BIG:
    case JERR_WIDTH_OVERFLOW:
        return DecodeOutcome::unsupported;
    default:
        return DecodeOutcome::damaged;
    }
}

// CMYK with the Adobe marker is stored inverted (as Photoshop writes it): the values are how much of
// the paper shows, not how much ink there is.
void cmykToArgb(const uint8_t* cmyk, uint32_t* out, size_t count, bool inverted) {
    for (size_t i = 0; i < count; ++i, cmyk += 4) {
        uint32_t c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        out[i] = argb(255, (c * k + 127) / 255, (m * k + 127) / 255, (y * k + 127) / 255);
    }
}

} // namespace

DecodeOutcome decodeJpegRows(const uint8_t* data, size_t size, int atLeastWidth, int atLeastHeight,
                             PictureRows& rows) {
    jpeg_decompress_struct info;
    JpegError error;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = limitScans;
    std::vector<uint32_t> row;
    std::vector<uint8_t> cmyk;
    info.err = useJpegError(error, true);
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return outcomeOf(error.code);
    }
    jpeg_create_decompress(&info);
    info.mem->max_memory_to_use = maxMemory;
    info.progress = &progress;
    jpeg_mem_src(&info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&info, TRUE);
    const bool inks = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = inks ? JCS_CMYK : JCS_EXT_BGRA; // BGRA bytes are the uint32 0xAARRGGBB
    // The smallest scale the decoder offers that still gives the pixels asked for.
    for (const unsigned denominator : {8u, 4u, 2u, 1u}) {
        info.scale_num = 1;
        info.scale_denom = denominator;
        jpeg_calc_output_dimensions(&info);
        if (info.output_width >= static_cast<JDIMENSION>(atLeastWidth) &&
            info.output_height >= static_cast<JDIMENSION>(atLeastHeight))
            break;
    }
    jpeg_start_decompress(&info);
    const size_t width = info.output_width;
    try {
        if (!rows.begin(static_cast<int>(width), static_cast<int>(info.output_height))) {
            jpeg_destroy_decompress(&info);
            return DecodeOutcome::refused;
        }
        row.resize(width);
        if (inks) cmyk.resize(width * 4);
    } catch (const std::bad_alloc&) {
        jpeg_destroy_decompress(&info);
        return DecodeOutcome::outOfMemory;
    }
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW target = inks ? cmyk.data() : reinterpret_cast<JSAMPROW>(row.data());
        if (jpeg_read_scanlines(&info, &target, 1) != 1) break;
        if (inks) cmykToArgb(cmyk.data(), row.data(), width, info.saw_Adobe_marker);
        rows.row(y, row.data(), static_cast<int>(width), 0, 1);
    }
    const bool complete = info.output_scanline == info.output_height;
    if (complete) jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return complete ? DecodeOutcome::done : DecodeOutcome::damaged;
}

} // namespace platform::internal
