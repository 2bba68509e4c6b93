// Looking at the present from tests and benchmarks: counts, the window's picture, the plain drawing.
#include "platform/FrameCheck.h"
#include "platform/internal/Backend.h"

namespace platform::headless {

using internal::frameRecord;
using internal::graphics;

// The record's calls counter is reported as drawCalls.
FrameCounts frameCounts() {
    const auto& f = frameRecord();
    return {f.whole, f.partial, f.skipped, f.calls};
}

// Once this frame has started drawing (drawn > 0), the target no longer holds the last presented
// picture, so the result is null. prepareTarget makes the read come from the window or the canvas,
// whichever the frame goes to.
PixmapPtr shownFrame() {
    const auto& g = graphics();
    if (!g.renderer || frameRecord().drawn > 0) return nullptr;
    internal::prepareTarget();
    return internal::readTarget({0, 0, g.width, g.height});
}

PixmapPtr windowPicture() {
    const auto& g = graphics();
    if (!g.renderer || frameRecord().drawn > 0) return nullptr;
    // The default target is selected only to read the window's own pixels and size. The previous
    // target is put back afterwards, so drawing of the frame carries on where it was.
    SDL_Texture* target = SDL_GetRenderTarget(g.renderer);
    SDL_SetRenderTarget(g.renderer, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(g.renderer, &w, &h);
    PixmapPtr pixmap = internal::readTarget({0, 0, w, h});
    SDL_SetRenderTarget(g.renderer, target);
    return pixmap;
}

// Every recorded call is replayed unclipped onto black in a scratch texture. The previous target
// is restored and the scratch texture destroyed, while the record's counters and drawn count are
// left as they were.
PixmapPtr plainFrame() {
    const auto& g = graphics();
    if (!g.renderer) return nullptr;
    SDL_Texture* scratch =
        SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, g.width, g.height);
    if (!scratch) return nullptr;
    SDL_Texture* target = SDL_GetRenderTarget(g.renderer);
    SDL_SetRenderTarget(g.renderer, scratch);
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    for (const auto& command : frameRecord().current) command.draw(g.renderer, nullptr);
    PixmapPtr pixmap = internal::readTarget({0, 0, g.width, g.height});
    SDL_SetRenderTarget(g.renderer, target);
    SDL_DestroyTexture(scratch);
    return pixmap;
}

} // namespace platform::headless
