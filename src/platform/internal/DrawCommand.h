// One recorded drawing call: what it draws, with every piece of state that decides its pixels, so two
// frames can be compared and a frame drawn again later (whole, or only inside a changed rectangle).
#pragma once

#include <SDL.h>
#include <cstdint>
#include <memory>

namespace platform::internal {

// A renderer texture made from a pixmap; commands hold it so it lives as long as they may be drawn.
struct TextureHolder {
    SDL_Texture* texture = nullptr;
    uint64_t generation = 0;
    uint64_t revision = 0;
    int width = 0, height = 0;
    uint64_t lastUse = 0; // serial of the last command that drew it
    ~TextureHolder();
};

struct DrawCommand {
    enum Kind : uint8_t { clear, copy, copyEx, fill, line };
    Kind kind = clear;
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    // Draw colour (clear, fill, line) or colour and alpha modulation (copies).
    uint8_t red = 0, green = 0, blue = 0, alpha = 255;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    std::shared_ptr<TextureHolder> texture;
    uint64_t revision = 0; // of the pixels the texture held when this was recorded
    SDL_Rect source{0, 0, 0, 0};
    // copy, copyEx, fill: where it lands; line: the two end points (x, y) and (w, h).
    SDL_FRect target{0, 0, 0, 0};
    double angle = 0;
    SDL_FPoint centre{0, 0};

    bool operator==(const DrawCommand& other) const;

    // Every pixel the command may change, a little generous, within a canvas of the given size.
    SDL_Rect bounds(int canvasWidth, int canvasHeight) const;
    // True when drawing it clipped to a rectangle gives, inside that rectangle, exactly the pixels of
    // drawing it whole. Scaled and rotated copies and lines are sampled from the clipped area and can
    // land a pixel differently.
    bool exactWhenClipped() const;
    // Changes nothing on the canvas (alpha 0 where alpha blends).
    bool invisible() const;

    // Issues the command to the renderer. With `clip`, a clear fills only the clip rectangle (SDL's
    // clear ignores clipping).
    void draw(SDL_Renderer* renderer, const SDL_Rect* clip) const;
};

} // namespace platform::internal
