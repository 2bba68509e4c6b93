// Recorded drawing calls: comparing, bounding and issuing them.
#include "platform/internal/DrawCommand.h"
#include "platform/internal/Backend.h"

#include <algorithm>
#include <cmath>

namespace platform::internal {

TextureHolder::~TextureHolder() {
    // Only a texture made by the current renderer generation, while a renderer exists, is
    // destroyed here; textures from an earlier generation are not passed to SDL_DestroyTexture.
    if (texture && generation == graphics().generation && graphics().renderer) SDL_DestroyTexture(texture);
}

namespace {

bool same(const SDL_FRect& a, const SDL_FRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

bool integral(float v) {
    // True for whole values: 3.0 passes, 3.5 does not.
    return v == std::trunc(v);
}

// The box of the points, grown by `margin` pixels and kept inside the canvas.
SDL_Rect box(const float* xs, const float* ys, int count, int margin, int width, int height) {
    // Callers always pass at least two points, so reading index 0 is in range.
    float left = xs[0], right = xs[0], top = ys[0], bottom = ys[0];
    for (int i = 1; i < count; ++i) {
        left = std::min(left, xs[i]);
        right = std::max(right, xs[i]);
        top = std::min(top, ys[i]);
        bottom = std::max(bottom, ys[i]);
    }
    // Far outside the canvas (or not a number): the whole canvas, never an overflow.
    const float limit = 1e6f;
    // Written as a negated test so NaN, where every comparison is false, also takes the
    // whole-canvas path.
    if (!(left > -limit && right < limit && top > -limit && bottom < limit)) return {0, 0, width, height};
    const int x0 = std::max(0, static_cast<int>(std::floor(left)) - margin);
    const int y0 = std::max(0, static_cast<int>(std::floor(top)) - margin);
    // The +1 covers the pixel containing the right edge. For x from 2.3 to 5.7 with margin 1, x0 =
    // 1 and x1 = 8, giving a width of 7 before clamping to the canvas.
    const int x1 = std::min(width, static_cast<int>(std::ceil(right)) + margin + 1);
    const int y1 = std::min(height, static_cast<int>(std::ceil(bottom)) + margin + 1);
    // A box lying wholly off the canvas collapses to an empty rectangle.
    if (x1 <= x0 || y1 <= y0) return {0, 0, 0, 0};
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

bool DrawCommand::operator==(const DrawCommand& o) const {
    // Only the fields a kind uses are compared. Clears compare colour and alpha; fills and lines
    // add blend and target; copies add texture, revision and source; copyEx adds angle, centre and
    // flip.
    if (kind != o.kind || red != o.red || green != o.green || blue != o.blue || alpha != o.alpha)
        return false;
    if (kind == clear) return true;
    if (blend != o.blend || !same(target, o.target)) return false;
    if (kind == fill || kind == line) return true;
    return texture == o.texture && revision == o.revision && same(source, o.source) &&
           (kind == copy ||
            (angle == o.angle && centre.x == o.centre.x && centre.y == o.centre.y && flip == o.flip));
}

SDL_Rect DrawCommand::bounds(int width, int height) const {
    switch (kind) {
    case clear:
        return {0, 0, width, height};
    case line: {
        const float xs[] = {target.x, target.w}, ys[] = {target.y, target.h};
        return box(xs, ys, 2, 1, width, height);
    }
    case fill:
    case copy: {
        const float xs[] = {target.x, target.x + target.w}, ys[] = {target.y, target.y + target.h};
        return box(xs, ys, 2, 1, width, height);
    }
    case copyEx: {
        // The corners turned about the centre, as the renderer turns them.
        const double radians = angle * M_PI / 180.0, c = std::cos(radians), s = std::sin(radians);
        const float cx = target.x + centre.x, cy = target.y + centre.y;
        float xs[4], ys[4];
        const float cornerX[] = {target.x, target.x + target.w, target.x, target.x + target.w};
        const float cornerY[] = {target.y, target.y, target.y + target.h, target.y + target.h};
        for (int i = 0; i < 4; ++i) {
            const double dx = cornerX[i] - cx, dy = cornerY[i] - cy;
            xs[i] = static_cast<float>(cx + dx * c - dy * s);
            ys[i] = static_cast<float>(cy + dx * s + dy * c);
        }
        return box(xs, ys, 4, 2, width, height);
    }
    }
    return {0, 0, width, height};
}

bool DrawCommand::exactWhenClipped() const {
    switch (kind) {
    case clear:
    case fill:
        return true;
    case copy:
        // A copy is exact only at whole-pixel positions and the source's own size, one texel per
        // pixel, so clipping cannot change how neighbouring pixels are sampled.
        return integral(target.x) && integral(target.y) && target.w == static_cast<float>(source.w) &&
               target.h == static_cast<float>(source.h);
    default:
        return false;
    }
}

bool DrawCommand::invisible() const {
    // With zero alpha, blend and add modes leave the target unchanged. Clears never count, and
    // modes without alpha blending, such as solid or multiply, are not treated as invisible.
    return kind != clear && alpha == 0 && (blend == SDL_BLENDMODE_BLEND || blend == SDL_BLENDMODE_ADD);
}

void DrawCommand::draw(SDL_Renderer* r, const SDL_Rect* clip) const {
    switch (kind) {
    case clear:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, red, green, blue, 255);
        // When clipped, only the clip rectangle is painted with the clear colour; otherwise the
        // whole target is cleared.
        if (clip) {
            SDL_RenderFillRect(r, clip);
        } else {
            SDL_RenderClear(r);
        }
        return;
    case fill:
    case line:
        SDL_SetRenderDrawBlendMode(r, blend);
        SDL_SetRenderDrawColor(r, red, green, blue, alpha);
        if (kind == fill) {
            SDL_RenderFillRectF(r, &target);
        } else {
            // The line runs from (target.x, target.y) to (target.w, target.h), the endpoints
            // stored by drawLine.
            SDL_RenderDrawLineF(r, target.x, target.y, target.w, target.h);
        }
        return;
    case copy:
    case copyEx:
        if (!texture || !texture->texture) return;
        // Colour, alpha and blend are set on the texture before each copy, because several
        // commands may share one texture with different state.
        SDL_SetTextureColorMod(texture->texture, red, green, blue);
        SDL_SetTextureAlphaMod(texture->texture, alpha);
        SDL_SetTextureBlendMode(texture->texture, blend);
        if (kind == copy) {
            SDL_RenderCopyF(r, texture->texture, &source, &target);
        } else {
            SDL_RenderCopyExF(r, texture->texture, &source, &target, angle, &centre, flip);
        }
        return;
    }
}

} // namespace platform::internal
