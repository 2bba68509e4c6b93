// Choosing between the software renderer and OpenGL without making a window or an OpenGL context
// first: the clues are the display's graphics devices and whether the X server renders directly.
#include "platform/internal/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <optional>

namespace platform::internal {
namespace {

bool set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::string(value) != "0" && std::string(value) != "false";
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

bool isSoftwareRasteriser(const std::string& glRenderer) {
    const std::string name = lower(glRenderer);
    for (const char* known : {"llvmpipe", "softpipe", "software rasterizer", "swrast"}) {
        if (name.find(known) != std::string::npos) return true;
    }
    return false;
}

// A kernel graphics device that can render (Mesa's hardware drivers), or NVIDIA's own driver.
bool hasGraphicsDevice() {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", error)) {
        if (entry.path().filename().string().rfind("renderD", 0) == 0) return true;
    }
    return std::filesystem::exists("/dev/nvidiactl", error);
}

// Whether the X server offers direct rendering (DRI3, DRI2, or NVIDIA's GLX); without it OpenGL runs
// on a software rasteriser. Asked through the X library that SDL already loaded; empty when unknown.
std::optional<bool> xServerRendersDirectly() {
    void* x11 = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
    if (!x11) return std::nullopt;
    using OpenDisplay = void* (*)(const char*);
    using QueryExtension = int (*)(void*, const char*, int*, int*, int*);
    using CloseDisplay = int (*)(void*);
    const auto open = reinterpret_cast<OpenDisplay>(dlsym(x11, "XOpenDisplay"));
    const auto query = reinterpret_cast<QueryExtension>(dlsym(x11, "XQueryExtension"));
    const auto close = reinterpret_cast<CloseDisplay>(dlsym(x11, "XCloseDisplay"));
    std::optional<bool> direct;
    if (open && query && close) {
        if (void* display = open(nullptr)) {
            int opcode = 0, event = 0, error = 0;
            direct = false;
            for (const char* extension : {"DRI3", "DRI2", "NV-GLX"}) {
                if (query(display, extension, &opcode, &event, &error)) direct = true;
            }
            close(display);
        }
    }
    dlclose(x11);
    return direct;
}

// Why OpenGL would be only a software rasteriser here; empty when graphics hardware is behind it.
std::string whyOpenGLIsSoftware(const std::string& video) {
    if (set("LIBGL_ALWAYS_SOFTWARE")) return "LIBGL_ALWAYS_SOFTWARE is set";
    if (const char* gallium = std::getenv("GALLIUM_DRIVER"); gallium && isSoftwareRasteriser(gallium))
        return std::string("GALLIUM_DRIVER is ") + gallium;
    if (!hasGraphicsDevice()) return "no graphics device, so OpenGL would be a software rasteriser";
    if (video == "x11" && xServerRendersDirectly() == false)
        return "the X server has no direct rendering, so OpenGL would be a software rasteriser";
    return {};
}

int driverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && info.name && name == info.name) return i;
    }
    return -1;
}

std::string glRendererName() {
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned glRenderer = 0x1F01;
    const auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = get ? get(glRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* makeSoftware(SDL_Window* window) {
    // Show the software renderer's frames straight through the window system, not through OpenGL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    return SDL_CreateRenderer(window, driverIndex("software"),
                              SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

// The renderers this SDL can make, for a message.
std::string knownDrivers() {
    std::string names;
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) != 0 || !info.name) continue;
        names += (names.empty() ? "" : ", ") + std::string(info.name);
    }
    return names;
}

RendererChoice automaticChoice(const std::string& videoDriver) {
    if (videoDriver == "dummy" || videoDriver == "offscreen") return {"software", "no display", true};
    if (std::string why = whyOpenGLIsSoftware(videoDriver); !why.empty()) return {"software", why, true};
    return {"opengl", "graphics hardware", true};
}

} // namespace

bool RendererChoice::openGL() const {
    return driver.rfind("opengl", 0) == 0;
}

RendererChoice chooseRenderer() {
    const char* video = SDL_GetCurrentVideoDriver();
    RendererChoice choice;
    const char* forced = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    if (forced && *forced && driverIndex(lower(forced)) >= 0) {
        choice = {lower(forced), "set by SDL_RENDER_DRIVER", false};
    } else {
        choice = automaticChoice(video ? video : "");
        // A name no renderer has must not pass for the reason of the choice.
        if (forced && *forced) {
            choice.reason = std::string("SDL_RENDER_DRIVER=") + forced + " names no renderer known here (" +
                            knownDrivers() + "); chosen instead: " + choice.reason;
        }
    }
    if (choice.driver == "opengles2" || choice.driver == "opengles") {
        // The window is made for the OpenGL ES context the renderer asks for, so it is not made again.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, choice.driver == "opengles2" ? 2 : 1);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, choice.driver == "opengles2" ? 0 : 1);
    }
    return choice;
}

SDL_Renderer* createRenderer(SDL_Window* window, RendererChoice& choice) {
    if (choice.driver == "software") return makeSoftware(window);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, driverIndex(choice.driver),
                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer && choice.automatic && choice.openGL()) {
        // The clues said hardware; the OpenGL driver has the last word.
        const std::string name = glRendererName();
        if (isSoftwareRasteriser(name)) {
            SDL_DestroyRenderer(renderer);
            choice = {"software", "OpenGL here is " + name + ", a software rasteriser", true};
            return makeSoftware(window);
        }
    }
    if (!renderer) {
        choice.reason = "the " + choice.driver + " renderer did not start (" + SDL_GetError() + ")";
        choice.driver = "software";
        renderer = makeSoftware(window);
    }
    return renderer;
}

} // namespace platform::internal
