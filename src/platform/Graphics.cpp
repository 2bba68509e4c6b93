// The window, the renderer, the 800 x 600 canvas texture and the paced present.
#include "platform/Graphics.h"
#include "platform/System.h"
#include "platform/internal/Backend.h"
#include "platform/internal/RendererChoice.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace platform {
namespace internal {

GraphicsState& graphics() {
    static auto* state = new GraphicsState; // outlives every image that may still hold a texture
    return *state;
}

namespace {


double nowMs() {
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

bool makeCanvas() {
    auto& g = graphics();
    if (g.canvas) SDL_DestroyTexture(g.canvas);
    g.canvas =
        SDL_CreateTexture(g.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, g.width, g.height);
    if (!g.canvas) return false;
    SDL_SetTextureScaleMode(g.canvas, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(g.renderer, g.canvas);
    SDL_SetRenderDrawColor(g.renderer, 0, 0, 0, 255);
    SDL_RenderClear(g.renderer);
    return true;
}

// Waits until the next frame is due on a fixed 60 Hz schedule. With vsync the present then waits for
// the display as well; because the schedule is absolute, a frame that just misses a refresh costs one
// refresh of latency, never a halved frame rate, and a faster display is still capped at 60.
void pace() {
    auto& g = graphics();
    auto& headless = headlessState();
    if (headless.virtualClock) {
        headless.virtualMs += headless.frameTimes[headless.frameTimeIndex++ % 2];
        return;
    }
    const double period = 1000.0 / 60.0;
    double now = nowMs();
    if (g.nextPresentMs - now > 0.2) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(g.nextPresentMs - now));
        now = nowMs();
    }
    // Fell more than a frame behind (a long load): start counting again instead of racing to catch up.
    g.nextPresentMs = now - g.nextPresentMs > period ? now + period : g.nextPresentMs + period;
}

} // namespace

SDL_FRect letterboxIn(int outW, int outH) {
    const auto& g = graphics();
    const float scale = std::min(static_cast<float>(outW) / g.width, static_cast<float>(outH) / g.height);
    const float w = g.width * scale, h = g.height * scale;
    return {(outW - w) / 2.0f, (outH - h) / 2.0f, w, h};
}

void noteWindowSize(Uint8 windowEvent) {
    auto& g = graphics();
    if (!g.window || g.fullScreen) return;
    const Uint32 flags = SDL_GetWindowFlags(g.window);
    if (flags & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED)) return;
    if (flags & SDL_WINDOW_MAXIMIZED) {
        int w = 0, h = 0;
        SDL_GetWindowSize(g.window, &w, &h);
        // The maximised size came in before the news of being maximised: the size before it is the
        // one to restore.
        if (windowEvent == SDL_WINDOWEVENT_MAXIMIZED && g.windowed.width == w && g.windowed.height == h)
            g.windowed = g.previousWindowed;
        g.windowed.maximised = true;
        return;
    }
    WindowSize now;
    SDL_GetWindowSize(g.window, &now.width, &now.height);
    if (now == g.windowed) return;
    g.previousWindowed = g.windowed;
    g.windowed = now;
}

void recreateCanvas() {
    auto& g = graphics();
    ++g.generation;
    makeCanvas();
    // The lost textures are made again as they are drawn; the frame's earlier drawing is lost with them.
    g.direct = false;
    forgetFrames();
}

} // namespace internal

using internal::graphics;

namespace {

// The game reads keys, never typed text, so X's table of composed characters is of no use to it; its
// input method reads the locale's whole table (thousands of lines) while the display is opened, a
// third of the time before the first frame, or at the first key pressed. A table the player names in
// XCOMPOSEFILE is read as ever, and programs the game starts get the player's environment back
// (openUrl).
void skipComposeTable() {
    if (std::getenv("XCOMPOSEFILE")) return;
    setenv("XCOMPOSEFILE", "/dev/null", 1);
    internal::graphics().composeTableSkipped = true;
}

// A hang-up (the desktop session ending, the terminal closed) ends the game as SIGTERM does, which SDL
// turns into the window being closed: the game in progress is saved on the way out. raise() may be
// called from a signal handler.
void onHangUp(int) {
    std::raise(SIGTERM);
}

// Unless the hang-up is ignored (nohup) or someone else handles it.
void endOnHangUp() {
    struct sigaction current {};
    if (::sigaction(SIGHUP, nullptr, &current) != 0 || current.sa_handler != SIG_DFL) return;
    struct sigaction handler {};
    handler.sa_handler = onHangUp;
    sigemptyset(&handler.sa_mask);
    ::sigaction(SIGHUP, &handler, nullptr);
}

// The kept window size fitted to the display the window is on (or the first one).
WindowSize fittedWindowSize() {
    const auto& g = graphics();
    const int display = g.window ? std::max(0, SDL_GetWindowDisplayIndex(g.window)) : 0;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 0, 0};
    return fitWindowSize(g.windowed, g.width, g.height, usable.w, usable.h);
}

void applyIcon() {
    auto& g = graphics();
    if (!g.window || !g.icon) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        g.icon->data(), g.icon->width(), g.icon->height(), 32, g.icon->width() * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) return;
    SDL_SetWindowIcon(g.window, surface);
    SDL_FreeSurface(surface);
}

// Back from full screen: the size the window had before, maximised again if it was.
void restoreWindowed() {
    auto& g = graphics();
    const WindowSize size = fittedWindowSize();
    g.windowed = size;
    SDL_SetWindowSize(g.window, size.width, size.height);
    SDL_SetWindowPosition(g.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    if (size.maximised) SDL_MaximizeWindow(g.window);
}

bool offscreenDriver(const std::string& driver) {
    return driver == "dummy" || driver == "offscreen";
}

// SDL falls back to a driver that draws nowhere when no display can be opened; those are only for
// runs that ask for them by name (the tests, benchmarks).
bool videoDriverAskedFor(const std::string& driver) {
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if (!asked) return false;
    std::string list = asked;
    size_t start = 0;
    while (start <= list.size()) {
        const size_t end = std::min(list.find(',', start), list.size());
        if (SDL_strcasecmp(list.substr(start, end - start).c_str(), driver.c_str()) == 0) return true;
        start = end + 1;
    }
    return false;
}

} // namespace

void setWindowSize(WindowSize size) {
    auto& g = graphics();
    g.windowed = size;
    g.previousWindowed = size;
    if (!g.window || g.fullScreen) return;
    // An open window takes the size at once (a test that runs the game again in the same process).
    if (SDL_GetWindowFlags(g.window) & SDL_WINDOW_MAXIMIZED) SDL_RestoreWindow(g.window);
    restoreWindowed();
}

WindowSize windowSize() {
    const auto& g = graphics();
    WindowSize size = g.windowed;
    if (size.width <= 0 || size.height <= 0) size = {g.width, g.height, size.maximised};
    return size;
}

void setWindowIcon(const PixmapPtr& icon) {
    graphics().icon = icon ? icon->copy() : nullptr;
    applyIcon();
}

bool openGraphics(int width, int height, bool fullScreen, std::string* why) {
    auto fail = [&](const std::string& what) {
        if (why) {
            *why = what;
        } else {
            std::fprintf(stderr, "%s\n", what.c_str());
        }
        return false;
    };
    auto& g = graphics();
    if (g.window) {
        if (g.fullScreen != fullScreen) {
            SDL_SetWindowFullscreen(g.window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
            g.fullScreen = fullScreen;
            if (!fullScreen) restoreWindowed();
            internal::wholeFrameNeeded();
        }
        showSystemCursor(false);
        return true;
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO)) {
        endOnHangUp();
        skipComposeTable();
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        return fail(std::string("There is no display to show the game's window on: ") + SDL_GetError());
    }
    if (const char* video = SDL_GetCurrentVideoDriver();
        video && offscreenDriver(video) && !videoDriverAskedFor(video)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // Nothing else of SDL runs yet: this also ends what probing the displays started (D-Bus).
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
        const char* display = SDL_getenv("DISPLAY");
        const std::string which = display && *display
                                      ? std::string("the display ") + display + " cannot be opened"
                                      : std::string("DISPLAY is not set");
        return fail("There is no display to show the game's window on: " + which + ".");
    }
    g.width = width;
    g.height = height;
    // Chosen before the window is made, so the window is made (and shown) once.
    internal::RendererChoice choice = internal::chooseRenderer();
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (choice.openGL()) flags |= SDL_WINDOW_OPENGL;
    if (fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const WindowSize size = fittedWindowSize();
    g.windowed = g.previousWindowed = {size.width, size.height, size.maximised};
    if (size.maximised && !fullScreen) flags |= SDL_WINDOW_MAXIMIZED;
    g.window = SDL_CreateWindow(g.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                size.height, flags);
    if (!g.window) return fail(std::string("Cannot open a window: ") + SDL_GetError());
    SDL_SetWindowMinimumSize(g.window, width / 2, height / 2);
    applyIcon();
    g.renderer = internal::createRenderer(g.window, choice);
    if (!g.renderer) {
        const std::string error = SDL_GetError();
        SDL_DestroyWindow(g.window);
        g.window = nullptr;
        return fail("Cannot start a renderer: " + error);
    }
    SDL_RendererInfo info;
    g.software = SDL_GetRendererInfo(g.renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    std::printf("renderer: %s (%s)\n", rendererName().c_str(), choice.reason.c_str());
    std::fflush(stdout);
    ++g.generation;
    if (!internal::makeCanvas()) {
        const std::string error = SDL_GetError();
        closeGraphics();
        return fail("Cannot make the drawing canvas: " + error);
    }
    g.direct = false;
    internal::forgetFrames();
    g.fullScreen = fullScreen;
    g.nextPresentMs = 0;
    showSystemCursor(false);
    return true;
}

void closeGraphics() {
    auto& g = graphics();
    internal::forgetFrames();
    ++g.generation; // textures die with the renderer
    if (g.canvas) SDL_DestroyTexture(g.canvas);
    if (g.renderer) SDL_DestroyRenderer(g.renderer);
    if (g.window) SDL_DestroyWindow(g.window);
    g.canvas = nullptr;
    g.renderer = nullptr;
    g.window = nullptr;
    SDL_ShowCursor(SDL_ENABLE);
    g.cursorVisible = true;
}

bool graphicsOpen() {
    return graphics().renderer != nullptr;
}
bool isFullScreen() {
    return graphics().fullScreen;
}
int canvasWidth() {
    return graphics().width;
}
int canvasHeight() {
    return graphics().height;
}

void setWindowTitle(const std::string& title) {
    graphics().title = title;
    if (graphics().window) SDL_SetWindowTitle(graphics().window, title.c_str());
}

std::string windowTitle() {
    return graphics().title;
}

void showSystemCursor(bool visible) {
    graphics().cursorVisible = visible;
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool systemCursorVisible() {
    return graphics().cursorVisible;
}

void flip() {
    auto& g = graphics();
    auto& headless = internal::headlessState();
    ++g.presented;
    if (headless.hook && !headless.inFrameHook) {
        headless.inFrameHook = true;
        try {
            headless.hook(g.presented);
        } catch (...) {
            headless.inFrameHook = false;
            throw;
        }
        headless.inFrameHook = false;
    }
    internal::pace();
    g.unchanged = false;
    if (!g.renderer) return;
    const bool shown = internal::presentFrame();
    g.unchanged = !shown;
    if (shown && !g.firstFrameReported) {
        g.firstFrameReported = true;
        // For the start-up benchmark: when the first picture reached the window, in wall-clock time,
        // and the processor time spent until then, which other work on the machine does not lengthen.
        if (std::getenv("TESSARO_REPORT_FIRST_FRAME")) {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            std::printf(
                "first frame %lld cpu %.0f\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                1000.0 * static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
            std::fflush(stdout);
        }
    }
}

long framesPresented() {
    return graphics().presented;
}

bool frameUnchanged() {
    return graphics().unchanged;
}

bool waitForEvent(int ms) {
    auto& headless = internal::headlessState();
    if (headless.virtualClock) {
        headless.rests.push_back({millisecs(), ms < 0 ? -1 : ms, graphics().presented});
        return false;
    }
    if (ms == 0 || !SDL_WasInit(SDL_INIT_EVENTS)) return false;
    // SDL sleeps on the display's connection here; with no event pointer the event stays queued.
    SDL_WaitEventTimeout(nullptr, ms < 0 ? -1 : ms);
    return true;
}

std::string rendererName() {
    if (!graphics().renderer) return {};
    SDL_RendererInfo info;
    SDL_GetRendererInfo(graphics().renderer, &info);
    return info.name ? info.name : "";
}

} // namespace platform
