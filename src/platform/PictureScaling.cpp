// Making pictures smaller by area averaging and larger by interpolation, both in linear light (sRGB
// decoded through a table, encoded back through a finer one), and standing them upright.
#include "platform/internal/PictureRows.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform::internal {
namespace {

// Fine enough that every 8-bit value comes back as itself after the round trip (a test checks it).
constexpr int linearSteps = 16383;

// The 256 sRGB byte values decoded to linear light, built once on the first call.
const std::array<float, 256>& toLinear() {
    static const std::array<float, 256> table = [] {
        std::array<float, 256> t{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            // The sRGB curve: a straight segment up to 0.04045, the 2.4 power above it; 0 maps to
            // 0 and 255 to 1.
            t[i] = static_cast<float>(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return t;
    }();
    return table;
}

// 16384 evenly spaced linear values encoded to sRGB bytes, entry i standing for i / 16383, built
// once on the first call.
const std::vector<uint8_t>& toSrgb() {
    static const std::vector<uint8_t> table = [] {
        std::vector<uint8_t> t(linearSteps + 1);
        for (int i = 0; i <= linearSteps; ++i) {
            const double l = static_cast<double>(i) / linearSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            t[i] = static_cast<uint8_t>(std::clamp(std::lround(c * 255), 0L, 255L));
        }
        return t;
    }();
    return table;
}

// Lays a pixel on the backdrop by its alpha, in sRGB bytes rather than linear light, and makes it
// opaque; alpha 0 gives the backdrop's colour exactly.
uint32_t composite(uint32_t p, uint32_t backdrop) {
    const uint32_t a = alphaOf(p);
    if (a == 255) return p;
    // Adding 127 rounds to nearest: c = 255, b = 0, a = 128 gives (32640 + 127) / 255 = 128.
    auto mix = [&](uint32_t c, uint32_t b) { return (c * a + b * (255 - a) + 127) / 255; };
    return argb(255, mix(redOf(p), redOf(backdrop)), mix(greenOf(p), greenOf(backdrop)),
                mix(blueOf(p), blueOf(backdrop)));
}

} // namespace

float linearOf(uint8_t srgb) {
    return toLinear()[srgb];
}

// Adding a half and truncating picks the nearest table step, so linear 0.5 gives 8192; values at
// or below 0 take the first entry, and values that round past the end take the last.
uint8_t srgbOf(float linear) {
    const float scaled = linear * linearSteps + 0.5f;
    const int i = scaled <= 0 ? 0 : scaled >= linearSteps ? linearSteps : static_cast<int>(scaled);
    return toSrgb()[static_cast<size_t>(i)];
}

AreaShrinker::AreaShrinker(int width, int height, uint32_t backdrop)
    : width_(std::max(1, width)), height_(std::max(1, height)), backdrop_(backdrop) {}

// For each source pixel along one side, shrinking from pixels to to: the cell it starts in, its
// weight there and its spill into the next cell. Each cell's weights add up to 1: from = 5, to = 2
// gives pixels 0 and 1 weight 0.4 in cell 0, pixel 2 0.2 in each cell, and pixels 3 and 4 0.4 in
// cell 1.
std::vector<AreaShrinker::Span> AreaShrinker::spans(int from, int to) {
    // In units of 1/from of a cell of the result, source pixel i covers [i * to, (i + 1) * to): never
    // more than one cell, as to <= from, so it reaches into the next one at most.
    std::vector<Span> result(static_cast<size_t>(from));
    const uint64_t n = static_cast<uint64_t>(from), m = static_cast<uint64_t>(to);
    const float unit = 1.0f / static_cast<float>(from);
    for (uint64_t i = 0; i < n; ++i) {
        const uint64_t a = i * m, b = a + m;
        // Floor division gives the starting cell; boundary is where the next cell starts, in the
        // same units.
        const uint64_t cell = a / n, boundary = (cell + 1) * n;
        Span& s = result[i];
        s.cell = static_cast<int>(cell);
        if (b <= boundary) {
            s.first = static_cast<float>(m) * unit;
            s.second = 0;
        } else {
            s.first = static_cast<float>(boundary - a) * unit;
            s.second = static_cast<float>(b - boundary) * unit;
        }
    }
    return result;
}

// False, changing nothing, when the source is smaller than the result on either side, as spans
// needs to <= from; each success starts the sums over.
bool AreaShrinker::begin(int width, int height) {
    if (width < width_ || height < height_) return false;
    across_ = spans(width, width_);
    down_ = spans(height, height_);
    sums_.assign(static_cast<size_t>(width_) * height_ * 3, 0.0f);
    // The three spare floats take the last cell's spill.
    rowSums_.assign(static_cast<size_t>(width_) * 3 + 3, 0.0f);
    begun_ = true;
    return true;
}

// Adds source row y, its count pixels at columns first, first + step and so on; calls out of range
// or before begin do nothing. A row given twice counts twice, and one never given leaves its share
// at zero.
void AreaShrinker::row(int y, const uint32_t* pixels, int count, int first, int step) {
    if (!begun_ || y < 0 || static_cast<size_t>(y) >= down_.size() || count <= 0 || first < 0 || step < 1)
        return;
    if (static_cast<size_t>(first) + static_cast<size_t>(count - 1) * static_cast<size_t>(step) >=
        across_.size())
        return;
    const auto& lin = toLinear();
    std::fill(rowSums_.begin(), rowSums_.end(), 0.0f);
    float* sums = rowSums_.data();
    for (int k = 0, x = first; k < count; ++k, x += step) {
        // Transparency is resolved on the backdrop first, then the colour is decoded to linear
        // light for averaging.
        const uint32_t p = composite(pixels[k], backdrop_);
        const float r = lin[redOf(p)], g = lin[greenOf(p)], b = lin[blueOf(p)];
        const Span& s = across_[static_cast<size_t>(x)];
        float* cell = sums + static_cast<size_t>(s.cell) * 3;
        cell[0] += s.first * r;
        cell[1] += s.first * g;
        cell[2] += s.first * b;
        // The slot after the last cell absorbs nothing but zeros: the last pixel never spills over.
        cell[3] += s.second * r;
        cell[4] += s.second * g;
        cell[5] += s.second * b;
    }
    // The row's sums go into result row v.cell by its first weight and into the next row by its
    // spill.
    const Span& v = down_[static_cast<size_t>(y)];
    const size_t rowLength = static_cast<size_t>(width_) * 3;
    float* into = sums_.data() + static_cast<size_t>(v.cell) * rowLength;
    for (size_t i = 0; i < rowLength; ++i) into[i] += v.first * sums[i];
    // Past the last result row the spill is always zero by the span arithmetic, so nothing is lost
    // there.
    if (v.second > 0 && v.cell + 1 < height_) {
        into += rowLength;
        for (size_t i = 0; i < rowLength; ++i) into[i] += v.second * sums[i];
    }
}

// Null until begin has succeeded; the sums are left as they are, so it can be called again.
PixmapPtr AreaShrinker::finish() const {
    if (!begun_) return nullptr;
    auto result = Pixmap::create(width_, height_, Pixmap::uninitialised);
    uint32_t* out = result->data();
    const float* s = sums_.data();
    const size_t n = static_cast<size_t>(width_) * height_;
    for (size_t i = 0; i < n; ++i, s += 3) out[i] = argb(255, srgbOf(s[0]), srgbOf(s[1]), srgbOf(s[2]));
    result->touch();
    return result;
}

// Orientations outside 2 to 8, 1 among them, give a plain copy; 5 to 8 swap the sides.
PixmapPtr turnUpright(const Pixmap& stored, int orientation) {
    const int w = stored.width(), h = stored.height();
    if (orientation < 2 || orientation > 8) return stored.copy();
    const bool swapped = orientation >= 5;
    const int uw = swapped ? h : w, uh = swapped ? w : h;
    auto upright = Pixmap::create(uw, uh, Pixmap::uninitialised);
    uint32_t* out = upright->data();
    const uint32_t* in = stored.data();
    for (int y = 0; y < uh; ++y) {
        for (int x = 0; x < uw; ++x) {
            // Where the pixel shown at (x, y) is stored.
            int sx = x, sy = y;
            switch (orientation) {
            case 2:
                sx = w - 1 - x;
                break;
            case 3:
                sx = w - 1 - x;
                sy = h - 1 - y;
                break;
            case 4:
                sy = h - 1 - y;
                break;
            case 5:
                sx = y;
                sy = x;
                break;
            // A stored 4 x 3 picture shows as 3 x 4, and its shown (0, 0) comes from stored (0,
            // 2), the bottom-left corner.
            case 6:
                sx = y;
                sy = h - 1 - x;
                break;
            case 7:
                sx = w - 1 - y;
                sy = h - 1 - x;
                break;
            case 8:
                sx = w - 1 - y;
                sy = x;
                break;
            default:
                break;
            }
            out[static_cast<size_t>(y) * uw + x] = in[static_cast<size_t>(sy) * w + sx];
        }
    }
    upright->touch();
    return upright;
}

// Bilinear interpolation in linear light; the same size gives a copy. The result is opaque, with
// the source's alpha dropped.
PixmapPtr enlarge(const Pixmap& picture, int width, int height) {
    const int w = picture.width(), h = picture.height();
    if (w == width && h == height) return picture.copy();
    // For each column (and row) of the result: the two pixels it lies between and the weight of the
    // second, pixel centres matched to pixel centres.
    struct Tap {
        int a, b;
        float t;
    };
    // from = 2 and to = 4 give taps (0, 1, 0), (0, 1, 0.25), (0, 1, 0.75) and (1, 1, 0): the ends
    // are clamped, so edge pixels repeat rather than blend with nothing.
    auto taps = [](int from, int to) {
        std::vector<Tap> result(static_cast<size_t>(to));
        for (int i = 0; i < to; ++i) {
            const float at = std::clamp(
                (static_cast<float>(i) + 0.5f) * static_cast<float>(from) / static_cast<float>(to) - 0.5f,
                0.0f, static_cast<float>(from - 1));
            const int a = static_cast<int>(at);
            result[static_cast<size_t>(i)] = {a, std::min(a + 1, from - 1), at - static_cast<float>(a)};
        }
        return result;
    };
    const auto across = taps(w, width), down = taps(h, height);
    // Each source pixel is decoded to three linear floats once, however often it is read.
    std::vector<float> linear(static_cast<size_t>(w) * h * 3);
    for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) {
        const uint32_t p = picture.data()[i];
        linear[i * 3] = linearOf(static_cast<uint8_t>(redOf(p)));
        linear[i * 3 + 1] = linearOf(static_cast<uint8_t>(greenOf(p)));
        linear[i * 3 + 2] = linearOf(static_cast<uint8_t>(blueOf(p)));
    }
    auto result = Pixmap::create(width, height, Pixmap::uninitialised);
    for (int y = 0; y < height; ++y) {
        const Tap& v = down[static_cast<size_t>(y)];
        const float* top = linear.data() + static_cast<size_t>(v.a) * w * 3;
        const float* bottom = linear.data() + static_cast<size_t>(v.b) * w * 3;
        uint32_t* out = result->data() + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const Tap& u = across[static_cast<size_t>(x)];
            float c[3];
            for (int k = 0; k < 3; ++k) {
                // Blended along the row on both neighbouring rows, then between those two by the
                // vertical weight.
                const float upper = top[u.a * 3 + k] + u.t * (top[u.b * 3 + k] - top[u.a * 3 + k]);
                const float lower = bottom[u.a * 3 + k] + u.t * (bottom[u.b * 3 + k] - bottom[u.a * 3 + k]);
                c[k] = upper + v.t * (lower - upper);
            }
            out[x] = argb(255, srgbOf(c[0]), srgbOf(c[1]), srgbOf(c[2]));
        }
    }
    result->touch();
    return result;
}

} // namespace platform::internal
