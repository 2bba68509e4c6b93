// Reading a picture's header without decoding it: the format, the stored size and, for a JPEG, the
// EXIF orientation. Nothing outside platform/ includes this.
#pragma once

#include "platform/PlayerPicture.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform::internal {

// Bytes at any place of a file or a buffer.
class ByteSource {
  public:
    virtual ~ByteSource() = default;
    virtual uint64_t size() const = 0;
    // False when fewer than n bytes are there.
    virtual bool read(uint64_t at, uint8_t* out, size_t n) = 0;
};

class MemorySource : public ByteSource {
  public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    uint64_t size() const override { return size_; }
    bool read(uint64_t at, uint8_t* out, size_t n) override;

  private:
    const uint8_t* data_;
    size_t size_;
};

struct PictureHeader {
    enum class Problem { none, damaged, unsupported };
    PictureFormat format = PictureFormat::none;
    Problem problem = Problem::none;
    int width = 0;
    int height = 0;
    int orientation = 1;
};

PictureHeader readPictureHeader(ByteSource& source);

// The orientation in an APP1 segment's contents: nothing when the segment holds no EXIF data, 1 when
// it does but names no valid orientation, else the value 1 to 8.
std::optional<int> exifOrientation(const uint8_t* data, size_t size);

} // namespace platform::internal
