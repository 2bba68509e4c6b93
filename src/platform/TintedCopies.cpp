// Tinted copies of images for the software renderer. It draws an image tinted by the drawing colour
// through a generic per-pixel loop about two and a half times slower than its plain alpha blend, and a
// hovered group tints every piece of the puzzle; an image drawn tinted keeps a copy of its pixels with
// the colour multiplied in (as the renderer multiplies it, c x m / 255), drawn plain.
#include "platform/Draw.h"
#include "platform/internal/Backend.h"
#include "platform/internal/DrawCommand.h"

namespace platform::internal {

namespace {

struct TintedCopy {
    PixmapPtr pixels;
    uint64_t sourceRevision = 0;
    const Pixmap* source = nullptr;
    int red = -1, green = -1, blue = -1;
    std::shared_ptr<void> texture;
};

// Below this size the copy is not worth its memory: sparks, glyphs, small buttons.
constexpr int smallestTinted = 32 * 32;

} // namespace

bool worthTinting(const Image& image) {
    const auto& s = drawState();
    const bool white = s.red == 255 && s.green == 255 && s.blue == 255;
    // Only a fully opaque alpha blend takes the fast plain path once the colour is in the pixels.
    return graphics().software && !white && s.blend == blendAlpha && s.alpha >= 1.0f &&
           image.width() * image.height() >= smallestTinted;
}

std::shared_ptr<TextureHolder> tintedTextureFor(const Image& image, int red, int green, int blue) {
    const Pixmap& source = *image.pixmap();
    auto copy = std::static_pointer_cast<TintedCopy>(image.tinted);
    if (!copy) {
        copy = std::make_shared<TintedCopy>();
        image.tinted = copy;
    }
    if (!copy->pixels || copy->pixels->width() != source.width() || copy->pixels->height() != source.height()) {
        copy->pixels = Pixmap::create(source.width(), source.height());
        copy->source = nullptr;
    }
    if (copy->source != &source || copy->sourceRevision != source.revision() || copy->red != red ||
        copy->green != green || copy->blue != blue) {
        const uint32_t* in = source.data();
        uint32_t* out = copy->pixels->data();
        const size_t n = static_cast<size_t>(source.width()) * static_cast<size_t>(source.height());
        for (size_t i = 0; i < n; ++i) {
            const uint32_t p = in[i];
            const uint32_t r = ((p >> 16) & 0xFF) * static_cast<uint32_t>(red) / 255;
            const uint32_t g = ((p >> 8) & 0xFF) * static_cast<uint32_t>(green) / 255;
            const uint32_t b = (p & 0xFF) * static_cast<uint32_t>(blue) / 255;
            out[i] = (p & 0xFF000000u) | (r << 16) | (g << 8) | b;
        }
        copy->pixels->touch();
        copy->source = &source;
        copy->sourceRevision = source.revision();
        copy->red = red;
        copy->green = green;
        copy->blue = blue;
    }
    return textureFor(copy->texture, *copy->pixels);
}

} // namespace platform::internal
