// The Orientation tag (0x0112) of an EXIF block's first image directory. Every offset comes from the
// file and is checked against the block before it is followed.
#include "platform/internal/PictureHeader.h"

#include <cstring>

namespace platform::internal {
namespace {

class Tiff {
  public:
    Tiff(const uint8_t* data, size_t size, bool bigEndian) : data_(data), size_(size), big_(bigEndian) {}
    bool has(size_t at, size_t n) const { return at <= size_ && n <= size_ - at; }
    uint32_t u16(size_t at) const {
        const uint32_t a = data_[at], b = data_[at + 1];
        return big_ ? (a << 8 | b) : (b << 8 | a);
    }
    uint32_t u32(size_t at) const {
        return big_ ? (u16(at) << 16 | u16(at + 2)) : (u16(at + 2) << 16 | u16(at));
    }

  private:
    const uint8_t* data_;
    size_t size_;
    bool big_;
};

constexpr uint32_t orientationTag = 0x0112;
constexpr uint32_t typeShort = 3, typeLong = 4;

} // namespace

std::optional<int> exifOrientation(const uint8_t* data, size_t size) {
    static const uint8_t exifId[6] = {'E', 'x', 'i', 'f', 0, 0};
    if (size < sizeof exifId || std::memcmp(data, exifId, sizeof exifId) != 0) return std::nullopt;
    data += sizeof exifId;
    size -= sizeof exifId;
    if (size < 8) return 1;
    bool big;
    if (data[0] == 'M' && data[1] == 'M')
        big = true;
    else if (data[0] == 'I' && data[1] == 'I')
        big = false;
    else
        return 1;
    const Tiff tiff(data, size, big);
    if (tiff.u16(2) != 42) return 1;
    const size_t directory = tiff.u32(4);
    if (!tiff.has(directory, 2)) return 1;
    const size_t entries = tiff.u16(directory);
    for (size_t i = 0; i < entries; ++i) {
        const size_t entry = directory + 2 + 12 * i;
        if (!tiff.has(entry, 12)) return 1;
        if (tiff.u16(entry) != orientationTag) continue;
        const uint32_t type = tiff.u16(entry + 2);
        if (tiff.u32(entry + 4) < 1) return 1;
        // A value that fits in four bytes is stored in the entry itself, from its first byte on.
        const uint32_t value = type == typeShort  ? tiff.u16(entry + 8)
                               : type == typeLong ? tiff.u32(entry + 8)
                                                  : 0;
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

} // namespace platform::internal
