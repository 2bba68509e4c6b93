// FreeType rasterising of image fonts into a growing glyph atlas.
#include "platform/Files.h"
#include "platform/internal/FontImpl.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Creates the FreeType library once, on the first call, and gives every later caller the same one;
// it is null when initialisation failed, which makes every ImageFont::load fail.
FT_Library library() {
    static FT_Library lib = [] {
        FT_Library l = nullptr;
        return FT_Init_FreeType(&l) == 0 ? l : nullptr;
    }();
    return lib;
}

} // namespace

// Each lead byte sets how many continuation bytes follow (0 to 3). A stray continuation byte, a
// byte of 0xF8 or above, a sequence cut off by the end, or a bad follower each give one U+FFFD and
// move on by one byte, so the bytes after it are decoded afresh. Example: 0xC3 0xA9 gives extra 1,
// then (0xC3 & 0x1F) = 3, and (3 << 6) | 0x29 = U+00E9.
std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        // Keeps only the payload bits of the lead byte: the mask is 0x1F for two-byte, 0x0F for
        // three-byte and 0x07 for four-byte sequences.
        char32_t code = extra == 0 ? c : c & (0x3F >> extra);
        bool valid = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) valid = false;
            code = (code << 6) | (next & 0x3F);
        }
        if (!valid) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(code);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

// Glyphs are cached by code point, so each one is rasterised only on its first request. Bitmaps
// are packed on shelves: left to right with a one-pixel gap, and a new shelf starts below the
// tallest glyph of the current one. A glyph that fails to load, or has an empty bitmap such as a
// space, is still cached, with no atlas space.
const Glyph& ImageFont::Impl::glyph(char32_t code) {
    if (auto it = glyphs.find(code); it != glyphs.end()) return it->second;
    Glyph g;
    g.index = FT_Get_Char_Index(face, code);
    const FT_Int32 flags = FT_LOAD_RENDER | (smooth ? FT_LOAD_TARGET_LIGHT : FT_LOAD_TARGET_MONO);
    if (FT_Load_Glyph(face, g.index, flags) == 0) {
        const FT_GlyphSlot slot = face->glyph;
        const FT_Bitmap& bitmap = slot->bitmap;
        g.width = static_cast<int>(bitmap.width);
        g.height = static_cast<int>(bitmap.rows);
        g.left = slot->bitmap_left;
        // FreeType measures bitmap_top upward from the baseline, and this turns it into a distance
        // down from the top of the line.
        g.top = ascent - slot->bitmap_top;
        // The advance is in 26.6 fixed point, and adding 32 rounds it to the nearest pixel: 650
        // (10.16 px) gives 682 >> 6 = 10.
        g.advance = static_cast<int>((slot->advance.x + 32) >> 6);
        if (g.width > 0 && g.height > 0) {
            if (shelfX + g.width + 1 > atlas->width()) {
                shelfX = 1;
                shelfY += shelfHeight + 1;
                shelfHeight = 0;
            }
            // The atlas only grows in height, by doubling or by just enough for this glyph. Its
            // width stays the same, so a straight copy keeps the atlasX and atlasY of every
            // earlier glyph valid.
            if (shelfY + g.height + 1 > atlas->height()) {
                auto bigger = Pixmap::create(
                    atlas->width(), std::max(atlas->height() * 2, shelfY + g.height + 2), 0x00FFFFFF);
                std::memcpy(bigger->data(), atlas->data(),
                            sizeof(uint32_t) * static_cast<size_t>(atlas->width()) * atlas->height());
                atlas = bigger;
            }
            g.atlasX = shelfX;
            g.atlasY = shelfY;
            for (int row = 0; row < g.height; ++row) {
                for (int col = 0; col < g.width; ++col) {
                    unsigned coverage;
                    // A mono bitmap holds one bit per pixel, most significant bit first, so column
                    // col is bit 7 - col % 8 of byte col / 8. Other modes hold one coverage byte
                    // per pixel.
                    if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
                        coverage =
                            (bitmap.buffer[row * bitmap.pitch + col / 8] >> (7 - col % 8)) & 1 ? 255 : 0;
                    } else {
                        coverage = bitmap.buffer[row * bitmap.pitch + col];
                    }
                    // The atlas stores coverage as alpha over white, so renderInto can apply any
                    // colour later.
                    atlas->data()[static_cast<size_t>(g.atlasY + row) * atlas->width() + g.atlasX + col] =
                        (coverage << 24) | 0xFFFFFF;
                }
            }
            atlas->touch();
            shelfX += g.width + 1;
            shelfHeight = std::max(shelfHeight, g.height);
        }
    }
    return glyphs.emplace(code, g).first->second;
}

// Kerning is converted from 26.6 fixed point to whole pixels. It is 0 when the face has no kerning
// or FreeType reports an error.
int ImageFont::Impl::kern(const Glyph& left, const Glyph& right) const {
    if (!kerning) return 0;
    FT_Vector delta;
    if (FT_Get_Kerning(face, left.index, right.index, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return static_cast<int>(delta.x >> 6);
}

ImageFont::ImageFont(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// The face must be freed before impl_ and its fileBytes go, because a memory face reads from that
// buffer.
ImageFont::~ImageFont() {
    if (impl_ && impl_->face) FT_Done_Face(impl_->face);
}

ImageFontPtr ImageFont::load(const std::string& path, int size, bool smooth) {
    if (!library() || size <= 0) return nullptr;
    auto bytes = loadBytes(path);
    if (!bytes || bytes->empty()) return nullptr;
    auto impl = std::make_unique<Impl>();
    // FreeType does not copy the buffer of a memory face, so the bytes are kept in impl for the
    // face's whole life.
    impl->fileBytes = std::move(*bytes);
    if (FT_New_Memory_Face(library(), impl->fileBytes.data(), static_cast<FT_Long>(impl->fileBytes.size()), 0,
                           &impl->face) != 0) {
        return nullptr;
    }
    // A width of 0 tells FreeType to use the same value as the height.
    if (FT_Set_Pixel_Sizes(impl->face, 0, static_cast<FT_UInt>(size)) != 0) {
        FT_Done_Face(impl->face);
        return nullptr;
    }
    impl->size = size;
    impl->smooth = smooth;
    // Adding 63 rounds the 26.6 metrics up, so lines never clip: an ascender of 700 (10.94 px)
    // gives 763 >> 6 = 11. The descender is negative, which is why it is negated.
    impl->ascent = static_cast<int>((impl->face->size->metrics.ascender + 63) >> 6);
    const int descent = static_cast<int>((-impl->face->size->metrics.descender + 63) >> 6);
    impl->lineHeight = impl->ascent + descent;
    impl->kerning = FT_HAS_KERNING(impl->face);
    // Glyphs are rasterised as texts first need them: start-up draws only "Loading..." before the
    // first frame.
    impl->atlas = Pixmap::create(512, 128, 0x00FFFFFF);
    return ImageFontPtr(new ImageFont(std::move(impl)));
}

int ImageFont::size() const {
    return impl_->size;
}
int ImageFont::textHeight() const {
    return impl_->lineHeight;
}
int ImageFont::ascent() const {
    return impl_->ascent;
}

int ImageFont::textWidth(const std::string& text) {
    // The callback draws nothing, so only the width that layout returns is used.
    return impl_->layout(decodeUtf8(text), [](const Glyph&, int) {});
}

void ImageFont::renderInto(Pixmap& target, const std::string& text, int x, int y, uint32_t colour) {
    impl_->layout(decodeUtf8(text), [&](const Glyph& g, int pen) {
        for (int row = 0; row < g.height; ++row) {
            for (int col = 0; col < g.width; ++col) {
                const int tx = x + pen + g.left + col, ty = y + g.top + row;
                if (!target.contains(tx, ty)) continue;
                const uint32_t coverage = impl_->atlas->read(g.atlasX + col, g.atlasY + row) >> 24;
                // Atlas coverage scales the colour's own alpha: coverage 128 with alpha 255 gives
                // a = 128.
                const uint32_t a = coverage * alphaOf(colour) / 255;
                if (a == 0) continue;
                const uint32_t dst = target.read(tx, ty);
                const uint32_t da = alphaOf(dst);
                // "over" compositing on straight (non-premultiplied) alpha
                const uint32_t outA = a + da * (255 - a) / 255;
                auto mix = [&](uint32_t s, uint32_t d) {
                    return outA == 0 ? 0u : (s * a + d * da * (255 - a) / 255) / outA;
                };
                target.write(tx, ty,
                             argb(outA, mix(redOf(colour), redOf(dst)), mix(greenOf(colour), greenOf(dst)),
                                  mix(blueOf(colour), blueOf(dst))));
            }
        }
    });
}

} // namespace platform
