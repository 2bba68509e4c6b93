// The frame's recorded drawing: drawn on demand, compared with the frame on screen at the present, and
// then shown whole, shown only where it changed, or not drawn at all.
#include "platform/internal/Backend.h"

#include <algorithm>

namespace platform {
namespace internal {

FrameRecord& frameRecord() {
    static auto* record = new FrameRecord; // holds textures, so it outlives every image
    return *record;
}

namespace {

// A frame that runs long without a present (tools, tests) is drawn as it goes instead of kept.
constexpr size_t maxKept = 65536;

bool empty(const SDL_Rect& r) {
    return r.w <= 0 || r.h <= 0;
}

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    if (empty(a)) return b;
    if (empty(b)) return a;
    SDL_Rect out;
    SDL_UnionRect(&a, &b, &out);
    return out;
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return !empty(a) && !empty(b) && SDL_HasIntersection(&a, &b);
}

bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

bool startsWithClear(const std::vector<DrawCommand>& commands) {
    return !commands.empty() && commands.front().kind == DrawCommand::clear;
}

// Where the window's pixels differ between the two frames, both of which begin with a clear. Their
// common first and last calls draw the same pixels in both, so outside the calls between them every
// pixel is the same. Calls that do not clip exactly are drawn whole, so the area grows to hold them.
SDL_Rect changedArea(const std::vector<DrawCommand>& before, const std::vector<DrawCommand>& after, int width,
                     int height) {
    const size_t shorter = std::min(before.size(), after.size());
    size_t head = 0;
    while (head < shorter && before[head] == after[head]) ++head;
    size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    SDL_Rect area{0, 0, 0, 0};
    for (size_t i = head; i < before.size() - tail; ++i) area = unite(area, before[i].bounds(width, height));
    for (size_t i = head; i < after.size() - tail; ++i) area = unite(area, after[i].bounds(width, height));
    for (bool grown = true; grown && !empty(area);) {
        grown = false;
        for (const auto& command : after) {
            if (command.exactWhenClipped()) continue;
            const SDL_Rect box = command.bounds(width, height);
            if (overlaps(box, area) && !inside(box, area)) {
                area = unite(area, box);
                grown = true;
            }
        }
    }
    return area;
}

void drawRest() {
    auto& f = frameRecord();
    SDL_Renderer* r = graphics().renderer;
    for (size_t i = f.drawn; i < f.current.size(); ++i) f.current[i].draw(r, nullptr);
    f.calls += static_cast<long>(f.current.size() - f.drawn);
    f.drawn = f.current.size();
    f.firstPendingSerial = f.serial + 1;
}

void drawInside(const SDL_Rect& area) {
    auto& f = frameRecord();
    SDL_Renderer* r = graphics().renderer;
    const int w = graphics().width, h = graphics().height;
    SDL_RenderSetClipRect(r, &area);
    for (const auto& command : f.current) {
        if (overlaps(command.bounds(w, h), area)) {
            command.draw(r, &area);
            ++f.calls;
        }
    }
    SDL_RenderSetClipRect(r, nullptr);
    f.drawn = f.current.size();
    f.firstPendingSerial = f.serial + 1;
}

// Shows the canvas scaled into the window with black bars.
void showCanvas() {
    auto& g = graphics();
    SDL_SetRenderTarget(g.renderer, nullptr);
    int outW = g.width, outH = g.height;
    SDL_GetRendererOutputSize(g.renderer, &outW, &outH);
    const SDL_FRect letterbox = letterboxIn(outW, outH);
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    SDL_RenderCopyF(g.renderer, g.canvas, nullptr, &letterbox);
    SDL_RenderPresent(g.renderer);
    SDL_SetRenderTarget(g.renderer, g.canvas);
}

void showWhole() {
    auto& g = graphics();
    if (g.direct) {
        SDL_RenderPresent(g.renderer);
    } else {
        showCanvas();
    }
}

void showPart(const SDL_Rect& area) {
    auto& g = graphics();
    if (!g.direct) {
        showCanvas();
        return;
    }
    // The software renderer's present shows its whole window surface; only the changed part is needed.
    SDL_RenderFlush(g.renderer);
    SDL_UpdateWindowSurfaceRects(g.window, &area, 1);
}

} // namespace

// Sets where this frame is drawn: straight into a window of exactly the canvas size when the renderer
// keeps the window's pixels between presents, otherwise into the canvas texture.
void prepareTarget() {
    auto& f = frameRecord();
    auto& g = graphics();
    if (f.targetReady || !g.renderer) return;
    f.targetReady = true;
    int outW = 0, outH = 0;
    SDL_GetWindowSizeInPixels(g.window, &outW, &outH);
    const bool direct = g.software && outW == g.width && outH == g.height;
    SDL_SetRenderTarget(g.renderer, direct ? nullptr : g.canvas);
    if (direct != g.direct) {
        // The other target holds an older picture: start this one from black, and draw all of the
        // frame on it.
        g.direct = direct;
        f.wholeFrameNeeded = true;
        f.drawn = 0;
        SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
        SDL_RenderClear(g.renderer);
    }
}

std::shared_ptr<TextureHolder> textureFor(std::shared_ptr<void>& slot, const Pixmap& pixmap) {
    auto& g = graphics();
    if (!g.renderer || pixmap.width() <= 0 || pixmap.height() <= 0) return nullptr;
    auto holder = std::static_pointer_cast<TextureHolder>(slot);
    const bool reusable = holder && holder->generation == g.generation && holder->width == pixmap.width() &&
                          holder->height == pixmap.height();
    if (reusable && holder->revision == pixmap.revision()) return holder;
    if (reusable) {
        // This frame may have drawn the old pixels: draw that first, then change the texture.
        if (holder->lastUse >= frameRecord().firstPendingSerial) drawPending();
    } else {
        holder = std::make_shared<TextureHolder>();
        holder->texture = SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                            pixmap.width(), pixmap.height());
        if (!holder->texture) return nullptr;
        holder->generation = g.generation;
        holder->width = pixmap.width();
        holder->height = pixmap.height();
        SDL_SetTextureBlendMode(holder->texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(holder->texture, SDL_ScaleModeLinear);
        slot = holder;
    }
    SDL_UpdateTexture(holder->texture, nullptr, pixmap.data(), pixmap.width() * 4);
    holder->revision = pixmap.revision();
    return holder;
}

void record(DrawCommand command) {
    auto& f = frameRecord();
    if (command.invisible()) return;
    if (f.current.size() >= maxKept) {
        drawPending();
        f.current.clear();
        f.drawn = 0;
        f.wholeFrameNeeded = true;
    }
    ++f.serial;
    if (command.texture) command.texture->lastUse = f.serial;
    f.current.push_back(std::move(command));
}

void drawPending() {
    if (!graphics().renderer) return;
    prepareTarget();
    drawRest();
}

void wholeFrameNeeded() {
    auto& f = frameRecord();
    f.wholeFrameNeeded = true;
    f.targetReady = false; // the window may have changed size: choose the target again
    // What this frame drew so far may be gone with the window's old pixels; a frame that begins with a
    // clear can simply be drawn again.
    if (startsWithClear(f.current)) f.drawn = 0;
}

void forgetFrames() {
    auto& f = frameRecord();
    f.current.clear();
    f.shown.clear();
    f.drawn = 0;
    f.targetReady = false;
    f.wholeFrameNeeded = true;
    f.firstPendingSerial = f.serial + 1;
}

bool presentFrame() {
    auto& f = frameRecord();
    auto& g = graphics();
    prepareTarget();
    const bool selfContained = startsWithClear(f.current);
    bool shown = true;
    if (!f.wholeFrameNeeded && selfContained && f.current == f.shown) {
        // Something read the canvas mid-frame: finishing the frame puts the shown picture back.
        if (f.drawn > 0) drawRest();
        ++f.skipped;
        shown = false;
    } else if (f.drawn > 0 || f.wholeFrameNeeded || !selfContained) {
        drawRest();
        showWhole();
        ++f.whole;
    } else {
        const SDL_Rect area = changedArea(f.shown, f.current, g.width, g.height);
        if (static_cast<long>(area.w) * area.h * 2 > static_cast<long>(g.width) * g.height) {
            drawRest();
            showWhole();
            ++f.whole;
        } else {
            drawInside(area);
            showPart(area);
            ++f.partial;
        }
    }
    std::swap(f.shown, f.current);
    f.current.clear();
    f.drawn = 0;
    f.targetReady = false;
    f.wholeFrameNeeded = false;
    f.firstPendingSerial = f.serial + 1;
    return shown;
}

} // namespace internal

} // namespace platform
