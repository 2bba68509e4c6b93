// Small pictures made by the tests themselves, in any of the file kinds the game reads.
#pragma once

#include "platform/PictureEncoders.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// Four flat quarters, top-left, top-right, bottom-left, bottom-right: an asymmetric picture whose
// turns and flips can be told apart, and whose colours survive JPEG well away from the seams.
struct Quarters {
    std::array<uint32_t, 4> colours = {0xFFE02020, 0xFF20C040, 0xFF2040E0, 0xFFF0F0F0};
    uint32_t at(int x, int y, int width, int height) const {
        return colours[(y >= height / 2 ? 2 : 0) + (x >= width / 2 ? 1 : 0)];
    }
    platform::PictureRowSource rows(int width, int height) const;
};

// Writes the bytes to a file; false when that failed.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

// A PNG whose header claims width x height but which holds no image data: enough for a check that reads
// only the header.
std::vector<uint8_t> pngHeaderOnly(uint32_t width, uint32_t height);

} // namespace testing_support
