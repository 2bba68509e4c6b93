// Drawing on the canvas with the current colour, alpha, blend mode, scale and rotation.
#include "platform/Draw.h"
#include "platform/internal/Backend.h"
#include "platform/internal/FontImpl.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace internal {

// One state is shared by every setter and draw call in the process. It is a function-local static,
// so it is built on first use.
DrawState& drawState() {
    static DrawState state;
    return state;
}

namespace {

// Any mode not listed, masked drawing included, falls back to ordinary alpha blending.
SDL_BlendMode sdlBlend(int mode) {
    switch (mode) {
    case blendSolid:
        return SDL_BLENDMODE_NONE;
    case blendAdditive:
        return SDL_BLENDMODE_ADD;
    case blendMultiply:
        return SDL_BLENDMODE_MUL;
    default:
        return SDL_BLENDMODE_BLEND;
    }
}

// Rounded to the nearest byte, so an alpha of 0.5 gives lround(127.5) = 128.
Uint8 alphaByte() {
    const auto& s = drawState();
    // Masked drawing shows the image's own pixels as they are, whatever the global alpha.
    if (s.blend == blendMasked || s.blend == blendSolid) return 255;
    return static_cast<Uint8>(std::lround(std::clamp(s.alpha, 0.0f, 1.0f) * 255.0f));
}

SDL_Renderer* renderer() {
    return graphics().renderer;
}

// A command carrying the colour, alpha and blend mode of the drawing state.
DrawCommand withState(DrawCommand::Kind kind) {
    const auto& s = drawState();
    DrawCommand c;
    c.kind = kind;
    c.blend = sdlBlend(s.blend);
    c.red = static_cast<Uint8>(s.red);
    c.green = static_cast<Uint8>(s.green);
    c.blue = static_cast<Uint8>(s.blue);
    c.alpha = alphaByte();
    return c;
}

// The texture's revision is stored with the command, so operator== treats two copies of the same
// texture as different once its contents have changed.
DrawCommand copyOf(const std::shared_ptr<TextureHolder>& texture, const SDL_Rect& source,
                   const SDL_FRect& target) {
    DrawCommand c = withState(DrawCommand::copy);
    c.texture = texture;
    c.revision = texture->revision;
    c.source = source;
    c.target = target;
    return c;
}

} // namespace

PixmapPtr readTarget(const SDL_Rect& rect) {
    auto pixmap = Pixmap::create(rect.w, rect.h);
    // The pitch is four bytes per pixel in ARGB8888, with rows packed tightly into the pixmap.
    SDL_RenderReadPixels(renderer(), &rect, SDL_PIXELFORMAT_ARGB8888, pixmap->data(), rect.w * 4);
    for (int i = 0; i < rect.w * rect.h; ++i) pixmap->data()[i] |= 0xFF000000u; // the screen is opaque
    pixmap->touch();
    return pixmap;
}

} // namespace internal

using internal::drawState;

void setColour(int red, int green, int blue) {
    auto& s = drawState();
    // Clamping here keeps the Uint8 casts in withState from wrapping; 300 would otherwise become
    // 44.
    s.red = std::clamp(red, 0, 255);
    s.green = std::clamp(green, 0, 255);
    s.blue = std::clamp(blue, 0, 255);
}

void getColour(int& red, int& green, int& blue) {
    red = drawState().red;
    green = drawState().green;
    blue = drawState().blue;
}

void setAlpha(float alpha) {
    drawState().alpha = std::clamp(alpha, 0.0f, 1.0f);
}
float getAlpha() {
    return drawState().alpha;
}
void setBlend(int mode) {
    drawState().blend = mode;
}
int getBlend() {
    return drawState().blend;
}
// Negative factors are allowed. drawImage turns the sign into a flip, while lines and rectangles
// multiply by it directly.
void setScale(float sx, float sy) {
    drawState().scaleX = sx;
    drawState().scaleY = sy;
}
float getScaleX() {
    return drawState().scaleX;
}
float getScaleY() {
    return drawState().scaleY;
}
void setRotation(float degrees) {
    drawState().rotation = degrees;
}
float getRotation() {
    return drawState().rotation;
}
void setClearColour(int red, int green, int blue) {
    drawState().clearRed = std::clamp(red, 0, 255);
    drawState().clearGreen = std::clamp(green, 0, 255);
    drawState().clearBlue = std::clamp(blue, 0, 255);
}

void setImageFont(const ImageFontPtr& font) {
    drawState().font = font;
}
const ImageFontPtr& getImageFont() {
    return drawState().font;
}
// With no font set, text measures 0 rather than failing.
int textWidth(const std::string& text) {
    return drawState().font ? drawState().font->textWidth(text) : 0;
}
int textHeight() {
    return drawState().font ? drawState().font->textHeight() : 0;
}

// The clear colour is recorded without alpha or blend, and DrawCommand::draw always paints it
// opaque.
void cls() {
    if (!internal::renderer()) return;
    const auto& s = drawState();
    internal::DrawCommand c;
    c.kind = internal::DrawCommand::clear;
    c.red = static_cast<Uint8>(s.clearRed);
    c.green = static_cast<Uint8>(s.clearGreen);
    c.blue = static_cast<Uint8>(s.clearBlue);
    internal::record(std::move(c));
}

void drawImage(const ImagePtr& image, float x, float y, int frame) {
    if (image) drawImage(*image, x, y, frame);
}

void drawImage(const Image& image, float x, float y, int frame) {
    // Nothing is recorded when there is no renderer, when the image is empty, or when the frame
    // lies outside [0, frames()).
    if (!internal::renderer() || image.width() <= 0 || image.height() <= 0 || frame < 0 ||
        frame >= image.frames())
        return;
    const auto& s = drawState();
    // When tinting, the colour is baked into the texture's pixels, so the colour modulation is
    // reset to white below; otherwise the colour would be applied twice.
    const bool tint = internal::worthTinting(image);
    auto texture = tint ? internal::tintedTextureFor(image, s.red, s.green, s.blue)
                        : internal::textureFor(image.texture, *image.pixmap());
    if (!texture) return;
    const SDL_Rect src{image.frameLeft(frame), image.frameTop(frame), image.width(), image.height()};
    // The magnitude sizes the destination and the handle offset. With handle 8 and scale 2, the
    // image starts 16 pixels left of x. The sign is used only for the flip further down.
    const float sx = std::fabs(s.scaleX), sy = std::fabs(s.scaleY);
    SDL_FRect dst{x - image.handleX() * sx, y - image.handleY() * sy, image.width() * sx,
                  image.height() * sy};
    // The plain copy is used only when nothing is scaled or rotated; every other case goes through
    // copyEx.
    if (sx == 1.0f && sy == 1.0f && s.rotation == 0.0f) {
        // Unscaled images land on whole pixels so they stay crisp on every renderer.
        dst.x = std::trunc(dst.x);
        dst.y = std::trunc(dst.y);
        auto c = internal::copyOf(texture, src, dst);
        if (tint) c.red = c.green = c.blue = 255; // the colour is in the pixels
        internal::record(std::move(c));
        return;
    }
    auto c = internal::copyOf(texture, src, dst);
    if (tint) c.red = c.green = c.blue = 255;
    c.kind = internal::DrawCommand::copyEx;
    c.angle = s.rotation;
    // The centre is relative to the destination's top-left corner, so rotation turns about the
    // image's handle point, which lands at (x, y).
    c.centre = {image.handleX() * sx, image.handleY() * sy};
    c.flip = static_cast<SDL_RendererFlip>((s.scaleX < 0 ? SDL_FLIP_HORIZONTAL : 0) |
                                           (s.scaleY < 0 ? SDL_FLIP_VERTICAL : 0));
    internal::record(std::move(c));
}

void drawPixmap(Pixmap& pixmap, int x, int y) {
    if (!internal::renderer()) return;
    auto texture = internal::textureFor(pixmap.texture, pixmap);
    if (!texture) return;
    const SDL_Rect src{0, 0, pixmap.width(), pixmap.height()};
    const SDL_FRect dst{static_cast<float>(x), static_cast<float>(y), static_cast<float>(pixmap.width()),
                        static_cast<float>(pixmap.height())};
    internal::record(internal::copyOf(texture, src, dst));
}

void drawLine(float x1, float y1, float x2, float y2) {
    if (!internal::renderer()) return;
    const auto& s = drawState();
    auto c = internal::withState(internal::DrawCommand::line);
    // The second endpoint is stored in target.w and target.h, not a width and height; bounds() and
    // draw() read them back that way. It is scaled relative to the first point, so (0,0)-(10,5) at
    // scale 2 ends at (20,10).
    c.target = {x1, y1, x1 + (x2 - x1) * s.scaleX, y1 + (y2 - y1) * s.scaleY};
    internal::record(std::move(c));
}

void drawRect(float x, float y, float width, float height) {
    if (!internal::renderer()) return;
    const auto& s = drawState();
    auto c = internal::withState(internal::DrawCommand::fill);
    // Width and height are scaled from the top-left corner, which stays at (x, y).
    c.target = {x, y, width * s.scaleX, height * s.scaleY};
    internal::record(std::move(c));
}

void drawText(const std::string& text, float x, float y) {
    const ImageFontPtr& font = drawState().font;
    if (!internal::renderer() || !font || text.empty()) return;
    auto& impl = font->impl();
    const std::u32string codes = decodeUtf8(text);
    // The texture is taken from the atlas only after every code has been looked up, so glyphs
    // added by this text are part of it.
    for (char32_t c : codes) impl.glyph(c); // grow the atlas before uploading it
    auto texture = internal::textureFor(impl.texture, *impl.atlas);
    if (!texture) return;
    const auto& s = drawState();
    // Only unscaled text is snapped to whole pixels, like unscaled images.
    const bool unscaled = s.scaleX == 1.0f && s.scaleY == 1.0f;
    if (unscaled) {
        x = std::trunc(x);
        y = std::trunc(y);
    }
    // The callback runs once per glyph with its pen position. Glyphs with no pixels, such as
    // spaces, add nothing, and each glyph is placed at x + (pen + left) * scaleX.
    impl.layout(codes, [&](const Glyph& g, int pen) {
        if (g.width <= 0 || g.height <= 0) return;
        const SDL_Rect src{g.atlasX, g.atlasY, g.width, g.height};
        const SDL_FRect dst{x + static_cast<float>(pen + g.left) * s.scaleX, y + g.top * s.scaleY,
                            g.width * s.scaleX, g.height * s.scaleY};
        internal::record(internal::copyOf(texture, src, dst));
    });
}

PixmapPtr grabPixmap(int x, int y, int width, int height) {
    // Without a renderer or with no area, a pixmap of the requested size is returned without
    // reading anything.
    if (!internal::renderer() || width <= 0 || height <= 0) return Pixmap::create(width, height);
    // Drawing is recorded rather than issued immediately, so pending commands are drawn first and
    // the read sees everything drawn before this call.
    internal::drawPending();
    return internal::readTarget({x, y, width, height});
}

} // namespace platform
