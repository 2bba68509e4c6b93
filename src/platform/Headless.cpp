// The test seams: virtual clock, scripted input, frame hook and frame capture.
#include "platform/Headless.h"
#include "platform/Draw.h"
#include "platform/Graphics.h"
#include "platform/internal/Backend.h"

namespace platform {
namespace internal {

// One state for all the seams and the platform code that reads them, made on the first call, so
// code that runs during static initialisation can already reach it.
HeadlessState& headlessState() {
    static HeadlessState state;
    return state;
}

} // namespace internal

namespace headless {

using internal::headlessState;
using internal::ScriptedEvent;

void useVirtualClock(bool on) {
    headlessState().virtualClock = on;
}
bool virtualClock() {
    return headlessState().virtualClock;
}
// Moves the virtual time whether or not the virtual clock is on; a negative `ms` moves it back.
void advanceClock(int64_t ms) {
    headlessState().virtualMs += ms;
}
// The two steps that presents add in turn; reset gives back 16 and 17.
void setFrameTime(int firstMs, int secondMs) {
    headlessState().frameTimes[0] = firstMs;
    headlessState().frameTimes[1] = secondMs;
}
void fixSeed(std::optional<uint64_t> seed) {
    headlessState().fixedSeed = seed;
}
void setFrameHook(FrameHook hook) {
    headlessState().hook = std::move(hook);
}
void setPollHook(PollHook hook) {
    headlessState().pollHook = std::move(hook);
}

// The point is taken as canvas coordinates as it stands: applyScripted copies it to the mouse
// without the letterbox mapping that moveTo gives a system event.
void queueMouseMove(int x, int y) {
    ScriptedEvent e{ScriptedEvent::move};
    e.x = x;
    e.y = y;
    internal::input().queue.push_back(e);
}
void queueMouseDown() {
    internal::input().queue.push_back(ScriptedEvent{ScriptedEvent::down});
}
void queueMouseUp() {
    internal::input().queue.push_back(ScriptedEvent{ScriptedEvent::up});
}
void queueKey(Key key) {
    ScriptedEvent e{ScriptedEvent::key};
    e.keyCode = key;
    internal::input().queue.push_back(e);
}
void queueDrop(const std::string& path) {
    ScriptedEvent e{ScriptedEvent::drop};
    e.path = path;
    internal::input().queue.push_back(e);
}
void queueQuit() {
    internal::input().queue.push_back(ScriptedEvent{ScriptedEvent::quit});
}
// Does nothing without an open window; the resize comes back as a window event at the next pump,
// like one made by the player.
void resizeWindow(int width, int height) {
    if (SDL_Window* window = internal::graphics().window) SDL_SetWindowSize(window, width, height);
}
// Pushes a real SDL motion event in window coordinates, so the next pump maps it through moveTo's
// letterbox just as it maps a real pointer.
void movePointerInWindow(int x, int y) {
    SDL_Window* window = internal::graphics().window;
    if (!window) return;
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = SDL_GetWindowID(window);
    event.motion.x = x;
    event.motion.y = y;
    SDL_PushEvent(&event);
}
void clearQueue() {
    internal::input().queue.clear();
}

const std::vector<Shown>& messagesShown() {
    return headlessState().messages;
}
const std::vector<Shown>& urlsOpened() {
    return headlessState().urls;
}
const std::vector<Rest>& rests() {
    return headlessState().rests;
}

// Grabs the whole canvas; false when the graphics are closed or savePng fails.
bool saveFrame(const std::string& path) {
    if (!graphicsOpen()) return false;
    return savePng(*grabPixmap(0, 0, canvasWidth(), canvasHeight()), path);
}

// frameTimeIndex back to 0 makes the next present add the first step (16) again. flushInput clears
// pending hits and the held button, but not the dropped files or the pointer, so those are cleared
// by hand.
void reset() {
    auto& h = headlessState();
    h.virtualMs = 0;
    h.frameTimeIndex = 0;
    h.frameTimes[0] = 16;
    h.frameTimes[1] = 17;
    h.hook = nullptr;
    h.pollHook = nullptr;
    h.fixedSeed.reset();
    h.messages.clear();
    h.urls.clear();
    h.rests.clear();
    clearQueue();
    flushInput();
    internal::input().dropped.clear();
    internal::input().mouseX = 0;
    internal::input().mouseY = 0;
}

} // namespace headless
} // namespace platform
