// Which renderer serves this machine best, decided before the window is made so that the window is
// made once, with or without OpenGL.
#pragma once

#include <SDL.h>
#include <string>

namespace platform::internal {

struct RendererChoice {
    std::string driver; // an SDL render driver name: "software", "opengl", ...
    std::string reason; // why, for the line the game prints at start-up
    bool automatic = true;
    bool openGL() const;
};

// SDL_RENDER_DRIVER chooses when it names a renderer (a name no renderer has is said in the reason).
// Otherwise the software renderer where OpenGL would only be a software rasteriser (no display
// hardware, or an X server without direct rendering, as under Xvfb or a remote display), and OpenGL
// where the display has graphics hardware behind it. Sets the hints the choice needs; call after the
// video system started and before the window is made.
RendererChoice chooseRenderer();

// Makes the renderer the choice names on a window made for it. An automatic OpenGL choice that turns
// out to run on a software rasteriser is replaced by the software renderer on the same window, and the
// choice is updated to say so. Null when no renderer could be made.
SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice& choice);

} // namespace platform::internal
