// The headers of JPEG and PNG files, walked with bounds checks on every read: a JPEG's segments up to
// its frame header (taking the EXIF orientation on the way), a PNG's IHDR chunk.
#include "platform/internal/PictureHeader.h"

#include <cstring>
#include <zlib.h>

namespace platform::internal {
namespace {

using Problem = PictureHeader::Problem;

uint32_t be16(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) << 8 | p[1];
}
uint32_t be32(const uint8_t* p) {
    return be16(p) << 16 | be16(p + 2);
}

// Frame headers (SOF0 to SOF15 but for DHT, JPG and DAC, which share the range).
bool isFrameMarker(uint8_t m) {
    return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
}
// Baseline, extended, progressive, and both with arithmetic coding: the kinds libjpeg decodes.
bool decodableFrame(uint8_t m) {
    return m == 0xC0 || m == 0xC1 || m == 0xC2 || m == 0xC9 || m == 0xCA;
}

PictureHeader damaged(PictureHeader h) {
    h.problem = Problem::damaged;
    return h;
}

PictureHeader readJpeg(ByteSource& source) {
    PictureHeader h;
    h.format = PictureFormat::jpeg;
    bool haveOrientation = false;
    std::vector<uint8_t> segment;
    uint64_t at = 2; // after the start-of-image marker
    for (;;) {
        uint8_t marker[2];
        if (!source.read(at, marker, 2) || marker[0] != 0xFF) return damaged(h);
        // Any number of 0xFF may pad the space before a marker.
        while (marker[1] == 0xFF) {
            ++at;
            if (!source.read(at + 1, marker + 1, 1)) return damaged(h);
        }
        const uint8_t m = marker[1];
        at += 2;
        if ((m >= 0xD0 && m <= 0xD7) || m == 0x01) continue; // markers without contents
        // A second start, the end, or the image data before any frame header: nothing to show.
        if (m == 0x00 || m == 0xD8 || m == 0xD9 || m == 0xDA) return damaged(h);
        uint8_t lengthBytes[2];
        if (!source.read(at, lengthBytes, 2)) return damaged(h);
        const uint32_t length = be16(lengthBytes);
        if (length < 2) return damaged(h);
        if (isFrameMarker(m)) {
            uint8_t frame[6];
            if (length < 8 || !source.read(at + 2, frame, 6)) return damaged(h);
            h.height = static_cast<int>(be16(frame + 1));
            h.width = static_cast<int>(be16(frame + 3));
            const int components = frame[5];
            // A height of 0 promises it later in the data (DNL), which the decoder does not take.
            if (!decodableFrame(m) || frame[0] != 8 || h.height == 0 ||
                (components != 1 && components != 3 && components != 4))
                h.problem = Problem::unsupported;
            if (h.width == 0) h.problem = Problem::damaged;
            return h;
        }
        if (m == 0xE1 && !haveOrientation) {
            segment.resize(length - 2);
            if (!source.read(at + 2, segment.data(), segment.size())) return damaged(h);
            if (const auto orientation = exifOrientation(segment.data(), segment.size())) {
                h.orientation = *orientation;
                haveOrientation = true;
            }
        }
        at += length;
    }
}

bool validPngDepth(int colourType, int depth) {
    switch (colourType) {
    case 0:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
    case 3:
        return depth == 1 || depth == 2 || depth == 4 || depth == 8;
    case 2:
    case 4:
    case 6:
        return depth == 8 || depth == 16;
    default:
        return false;
    }
}

PictureHeader readPng(ByteSource& source) {
    PictureHeader h;
    h.format = PictureFormat::png;
    // The IHDR chunk comes first: length 13, type, contents, CRC.
    uint8_t chunk[25];
    if (!source.read(8, chunk, sizeof chunk)) return damaged(h);
    if (be32(chunk) != 13 || std::memcmp(chunk + 4, "IHDR", 4) != 0) return damaged(h);
    const uint8_t* ihdr = chunk + 8;
    const uint32_t crc = static_cast<uint32_t>(::crc32(0, chunk + 4, 17));
    if (crc != be32(chunk + 21)) return damaged(h);
    const uint32_t width = be32(ihdr), height = be32(ihdr + 4);
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return damaged(h);
    h.width = static_cast<int>(width);
    h.height = static_cast<int>(height);
    if (!validPngDepth(ihdr[9], ihdr[8]) || ihdr[10] != 0 || ihdr[11] != 0 || ihdr[12] > 1) return damaged(h);
    return h;
}

} // namespace

bool MemorySource::read(uint64_t at, uint8_t* out, size_t n) {
    if (at > size_ || n > size_ - at) return false;
    if (n > 0) std::memcpy(out, data_ + at, n);
    return true;
}

PictureHeader readPictureHeader(ByteSource& source) {
    uint8_t start[8];
    static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (source.read(0, start, 8) && std::memcmp(start, pngSignature, 8) == 0) return readPng(source);
    if (source.read(0, start, 3) && start[0] == 0xFF && start[1] == 0xD8 && start[2] == 0xFF)
        return readJpeg(source);
    return {};
}

} // namespace platform::internal
