// Pictures passed on a row at a time as they are decoded, and made smaller on the way, so that a large
// picture never has to be held whole. Nothing outside platform/ includes this.
#pragma once

#include "platform/Pixmap.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform::internal {

class PictureRows {
  public:
    virtual ~PictureRows() = default;
    // Once, before any row: the size of the picture as decoded. False stops the decoding.
    virtual bool begin(int width, int height) = 0;
    // `count` pixels (0xAARRGGBB) of row y, at x = first, first + step, ...: a whole row, or the part
    // of it that one pass of an interlaced PNG carries. Each pixel of the picture comes exactly once.
    virtual void row(int y, const uint32_t* pixels, int count, int first, int step) = 0;
};

// Averages a picture down to width x height: each pixel of the result is the mean, in linear light,
// of the area of the picture it covers (pixels on its border count with the part that lies inside).
// Transparent pixels are laid on `backdrop` first, as an image viewer shows them. The result is
// never larger than the picture on either side; begin refuses a picture smaller than the result.
class AreaShrinker : public PictureRows {
  public:
    AreaShrinker(int width, int height, uint32_t backdrop);
    bool begin(int width, int height) override;
    void row(int y, const uint32_t* pixels, int count, int first, int step) override;
    // The result, opaque; null before begin succeeded.
    PixmapPtr finish() const;

  private:
    // Where a pixel of the picture lands along one side: the first cell of the result it covers and
    // the part of it in that cell; the rest (1 - share of the source pixel's extent) goes to the next.
    struct Span {
        int cell;
        float first;  // the part of the result's cell covered, in the first cell
        float second; // and in the next one (0 when it lies in one cell)
    };
    static std::vector<Span> spans(int from, int to);
    int width_, height_;
    uint32_t backdrop_;
    bool begun_ = false;
    std::vector<Span> across_, down_;
    std::vector<float> sums_; // linear red, green, blue of each pixel of the result
    std::vector<float> rowSums_;
};

// sRGB values to linear light and back, through tables.
float linearOf(uint8_t srgb);
uint8_t srgbOf(float linear);

// The pixels of an EXIF orientation 1 to 8 stood upright (sides swapped for 5 to 8).
PixmapPtr turnUpright(const Pixmap& stored, int orientation);
// A picture made larger (or kept) by interpolating between its pixels in linear light.
PixmapPtr enlarge(const Pixmap& picture, int width, int height);

} // namespace platform::internal
