// State shared by the platform's own source files: the SDL window and renderer, the drawing state,
// the input state and the headless seams. Nothing outside platform/ includes this.
#pragma once

#include "platform/Font.h"
#include "platform/Headless.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/WindowSize.h"
#include "platform/internal/DrawCommand.h"

#include <SDL.h>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::internal {

struct GraphicsState {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    // Frames are drawn here at 800 x 600 and then scaled into the window, unless they are drawn
    // straight into a window of exactly that size (`direct`).
    SDL_Texture* canvas = nullptr;
    bool software = false; // SDL's software renderer: the window's pixels stay between presents
    bool direct = false;   // this frame draws straight into the window
    int width = 800;
    int height = 600;
    bool fullScreen = false;
    bool cursorVisible = true;
    // The game set XCOMPOSEFILE so that its own input method skips X's compose table (see Graphics.cpp);
    // programs it starts are given the player's environment back.
    bool composeTableSkipped = false;
    std::string title;
    uint64_t generation = 1; // bumped when textures must be made again
    // The window's size when neither full screen nor maximised (what leaving either gives back), and
    // the one before it: a maximised window may report its new size before it reports being maximised.
    WindowSize windowed;
    WindowSize previousWindowed;
    PixmapPtr icon;
    long presented = 0;
    bool unchanged = false; // the latest flip's frame was the one on screen
    double nextPresentMs = 0;
    bool firstFrameReported = false;
};

// The drawing of the frame being made and of the frame on screen. The frame's calls are kept and
// drawn at the present, or earlier when something reads the canvas; a frame identical to the one on
// screen is not drawn at all, and one that differs in a small area is drawn only there.
struct FrameRecord {
    std::vector<DrawCommand> current;
    std::vector<DrawCommand> shown; // the frame the window shows, all of it drawn on the target
    size_t drawn = 0;               // commands of `current` already drawn on the target
    bool targetReady = false;       // the target of this frame is chosen and set
    bool wholeFrameNeeded = true;   // the window lost its picture, or the target changed
    uint64_t serial = 0;            // counts recorded commands
    uint64_t firstPendingSerial = 1;
    long whole = 0, partial = 0, skipped = 0;
    long calls = 0; // recorded calls issued to the renderer
};

struct DrawState {
    int red = 255, green = 255, blue = 255;
    float alpha = 1.0f;
    int blend = 3;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation = 0.0f;
    int clearRed = 0, clearGreen = 0, clearBlue = 0;
    ImageFontPtr font;
};

struct ScriptedEvent {
    enum Kind { move, down, up, key, quit, drop } kind;
    int x = 0, y = 0;
    Key keyCode = Key::Escape;
    std::string path{}; // of a file dropped
};

struct InputState {
    int mouseX = 0, mouseY = 0;
    bool leftDown = false;
    int leftHits = 0;
    int keyHits[4] = {0, 0, 0, 0};
    std::vector<std::string> dropped; // files dropped onto the window, not yet taken
    long events = 0; // events pumped so far, system and scripted
    std::deque<ScriptedEvent> queue;
};

struct HeadlessState {
    bool virtualClock = false;
    std::optional<uint64_t> fixedSeed; // the start seed a test asked for
    bool inFrameHook = false;
    int64_t virtualMs = 0;
    int frameTimes[2] = {16, 17};
    long frameTimeIndex = 0;
    headless::FrameHook hook;
    headless::PollHook pollHook;
    std::function<void(const std::string&, const std::string&)> messageSink;
    std::vector<headless::Shown> messages;
    std::vector<headless::Shown> urls;
    std::vector<headless::Rest> rests;
};

GraphicsState& graphics();
FrameRecord& frameRecord();
DrawState& drawState();
InputState& input();
HeadlessState& headlessState();

// The renderer-side texture of a pixmap, made on first use and made again when the pixmap changed or
// the renderer lost its textures; null without a renderer. Before a texture that this frame already
// drew from takes new pixels, the frame's drawing so far is drawn, so it shows the pixels it had.
std::shared_ptr<TextureHolder> textureFor(std::shared_ptr<void>& slot, const Pixmap& pixmap);
// Whether an image drawn now is better drawn from a copy with the drawing colour in its pixels, and
// that copy's texture (TintedCopies.cpp).
bool worthTinting(const Image& image);
std::shared_ptr<TextureHolder> tintedTextureFor(const Image& image, int red, int green, int blue);
// Adds a drawing call to the frame (FrameRecord.cpp); calls that change nothing are dropped.
void record(DrawCommand command);
// Chooses where this frame is drawn (the window or the canvas) and sets it as the render target.
void prepareTarget();
// Draws the frame's calls not yet drawn onto the target, so the target shows the frame so far.
void drawPending();
// A rectangle of the render target as opaque pixels (Draw.cpp).
PixmapPtr readTarget(const SDL_Rect& rect);
// The window lost its picture (exposed, resized, switched, device reset): the next frame is drawn whole.
void wholeFrameNeeded();
// Shows the frame: whole, only where it differs from the frame on screen, or not at all when it is the
// same; false when nothing had to be shown. The next frame starts empty.
bool presentFrame();
// Drops both frames (the renderer closes).
void forgetFrames();
// Makes the canvas again after the renderer lost its textures (Graphics.cpp).
void recreateCanvas();
// Where the canvas lands, scaled to fit with bars, in a window of outW x outH pixels.
SDL_FRect letterboxIn(int outW, int outH);
// The window changed size, or was maximised or restored: keeps its size for leaving full screen and
// for the next start (Graphics.cpp).
void noteWindowSize(Uint8 windowEvent);

} // namespace platform::internal
