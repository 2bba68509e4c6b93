// The event pump: mouse and keys from system events and from scripted test input.
#include "platform/Input.h"

#include <utility>
#include "platform/System.h"
#include "platform/internal/Backend.h"

#include <algorithm>

namespace platform {
namespace internal {

// The one input state shared by the pump, the scripted queue and the getters, made on the first
// call.
InputState& input() {
    static InputState state;
    return state;
}

namespace {

// The keys the game listens to; every other key is ignored.
constexpr struct {
    SDL_Keycode code;
    Key key;
} gameKeys[] = {{SDLK_ESCAPE, Key::Escape}, {SDLK_SPACE, Key::Space}, {SDLK_s, Key::S}, {SDLK_h, Key::H}};

// The count is read and cleared by leftHits; the held flag lasts until a button-up or flushInput.
void pressLeft(InputState& in) {
    ++in.leftHits;
    in.leftDown = true;
}

// The key's enum value is its index in keyHits.
void hitKey(InputState& in, Key key) {
    ++in.keyHits[static_cast<int>(key)];
}

// Window coordinates to canvas coordinates, through the letterbox of the window's size now: a
// pointer event that follows a resize in the same pump already lands where the next frame shows.
void moveTo(InputState& in, int windowX, int windowY) {
    auto& g = graphics();
    float px = static_cast<float>(windowX), py = static_cast<float>(windowY);
    // Without a window and renderer the point passes through unscaled.
    if (g.window && g.renderer) {
        int winW = 1, winH = 1, outW = 1, outH = 1;
        SDL_GetWindowSize(g.window, &winW, &winH);
        // In pixels, as the letterbox is. Not the renderer's output size: between frames that is the
        // canvas (the render target), which mapped a full-screen pointer twice.
        SDL_GetWindowSizeInPixels(g.window, &outW, &outH);
        // Points to pixels; std::max guards against a zero window size. Worked case: a
        // 1000-point-wide window of 2000 pixels doubles x, so 400 becomes 800; if letterboxIn then
        // gave x = 100 and w = 1800 for the 800-wide canvas, (800 - 100) * 800 / 1800 gives 311.1.
        px *= static_cast<float>(outW) / std::max(1, winW);
        py *= static_cast<float>(outH) / std::max(1, winH);
        const SDL_FRect letterbox = letterboxIn(std::max(1, outW), std::max(1, outH));
        px = (px - letterbox.x) * g.width / letterbox.w;
        py = (py - letterbox.y) * g.height / letterbox.h;
    }
    // Truncation toward zero, with no clamping: a pointer in the letterbox's bars gives a point
    // outside the canvas, negative on the left or top.
    in.mouseX = static_cast<int>(px);
    in.mouseY = static_cast<int>(py);
}

// Every queued event is applied, in order, before any system event of the same pump, and each
// counts toward eventsPumped.
void applyScripted(InputState& in) {
    while (!in.queue.empty()) {
        // Copied, because pop_front destroys the front element.
        const ScriptedEvent e = in.queue.front();
        in.queue.pop_front();
        ++in.events;
        switch (e.kind) {
        case ScriptedEvent::quit:
            // Events queued after the quit are dropped rather than applied at a later pump.
            in.queue.clear();
            throw QuitRequested{};
        case ScriptedEvent::move:
            in.mouseX = e.x;
            in.mouseY = e.y;
            break;
        case ScriptedEvent::down:
            pressLeft(in);
            break;
        case ScriptedEvent::up:
            in.leftDown = false;
            break;
        case ScriptedEvent::key:
            hitKey(in, e.keyCode);
            break;
        case ScriptedEvent::drop:
            in.dropped.push_back(e.path);
            break;
        }
    }
}

} // namespace
} // namespace internal

// Without SDL's event subsystem only scripted input is applied, so tests that never open the
// graphics still get their input.
void pumpEvents() {
    auto& in = internal::input();
    internal::applyScripted(in);
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        ++in.events;
        switch (event.type) {
        case SDL_QUIT:
            // The events still waiting in SDL's queue stay there for a later pump.
            throw QuitRequested{};
        case SDL_MOUSEMOTION:
            internal::moveTo(in, event.motion.x, event.motion.y);
            break;
        case SDL_DROPFILE:
            // The path is copied into the list before SDL_free releases SDL's string.
            if (event.drop.file) {
                in.dropped.emplace_back(event.drop.file);
                SDL_free(event.drop.file);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The pointer moves to the press first, so the click lands where it was made even with
            // no motion event before it.
            if (event.button.button == SDL_BUTTON_LEFT) {
                internal::moveTo(in, event.button.x, event.button.y);
                internal::pressLeft(in);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) in.leftDown = false;
            break;
        case SDL_KEYDOWN:
            // Key repeats are ignored, so a held key counts as one hit.
            if (event.key.repeat) break;
            for (const auto& k : internal::gameKeys) {
                if (k.code == event.key.keysym.sym) internal::hitKey(in, k.key);
            }
            break;
        case SDL_WINDOWEVENT:
            // The window's picture was lost or moved to other pixels: show the next frame whole.
            switch (event.window.event) {
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // A size change is recorded before the whole frame is asked for.
                internal::noteWindowSize(event.window.event);
                internal::wholeFrameNeeded();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED:
                internal::wholeFrameNeeded();
                break;
            default:
                break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
            internal::wholeFrameNeeded();
            break;
        case SDL_RENDER_DEVICE_RESET:
            // The device lost its textures, so the canvas is made anew rather than only redrawn.
            internal::recreateCanvas();
            break;
        default:
            break;
        }
    }
}

// The poll hook runs at every call under the virtual clock, even when the pump is then skipped, so
// long work keeps advancing virtual time.
void pollSystem() {
    auto& headless = internal::headlessState();
    if (headless.virtualClock && headless.pollHook) headless.pollHook();
    static int lastPump = 0;
    static bool pumped = false;
    const int now = millisecs();
    const int since = msBetween(lastPump, now);
    // The first call always pumps. After a pump at 100 ms, a call at 103 ms is skipped and one at
    // 104 ms pumps; a clock that went back (since < 0) pumps too.
    if (pumped && since >= 0 && since < 4) return;
    pumped = true;
    lastPump = now;
    pumpEvents();
}

long eventsPumped() {
    return internal::input().events;
}

int mouseX() {
    return internal::input().mouseX;
}
int mouseY() {
    return internal::input().mouseY;
}
bool leftDown() {
    return internal::input().leftDown;
}

// Read and cleared in one step, so each press is reported once.
int leftHits() {
    auto& in = internal::input();
    const int hits = in.leftHits;
    in.leftHits = 0;
    return hits;
}

int keyHits(Key key) {
    auto& in = internal::input();
    const int hits = in.keyHits[static_cast<int>(key)];
    in.keyHits[static_cast<int>(key)] = 0;
    return hits;
}

void forgetHits() {
    auto& in = internal::input();
    in.leftHits = 0;
    std::fill(std::begin(in.keyHits), std::end(in.keyHits), 0);
}

std::vector<std::string> takeDroppedFiles() {
    // Returns the list and leaves it empty.
    return std::exchange(internal::input().dropped, {});
}

// The pointer and the dropped files are kept.
void flushInput() {
    forgetHits();
    internal::input().leftDown = false;
}

} // namespace platform
