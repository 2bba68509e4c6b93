// Pictures for the tests, made through the platform's writers.
#include "TestPictures.h"

#include <algorithm>
#include <fstream>

namespace testing_support {
namespace {

// The CRC-32 of PNG chunks, bit by bit: a few bytes only.
uint32_t crc32Of(const uint8_t* data, size_t size) {
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xFFFFFFFFu;
}

} // namespace

platform::PictureRowSource Quarters::rows(int width, int height) const {
    // Two runs a row: quick enough for a picture of a hundred megapixels in a sanitized build.
    return [width, height, copy = *this](int y, uint32_t* row) {
        const int half = width / 2;
        std::fill_n(row, half, copy.at(0, y, width, height));
        std::fill_n(row + half, width - half, copy.at(width - 1, y, width, height));
    };
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::vector<uint8_t> pngHeaderOnly(uint32_t width, uint32_t height) {
    std::vector<uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    for (const uint32_t v : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(v >> shift));
    }
    for (const uint8_t v : {8, 6, 0, 0, 0}) b.push_back(v); // 8-bit RGBA, not interlaced
    const uint32_t crc = crc32Of(b.data() + 12, 17);
    for (int shift = 24; shift >= 0; shift -= 8) b.push_back(static_cast<uint8_t>(crc >> shift));
    return b;
}

} // namespace testing_support
