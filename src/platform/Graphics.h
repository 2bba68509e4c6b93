// The graphics mode: one window (or desktop full screen) showing the 800 x 600 canvas scaled with
// letterboxing, and the paced present. Switching between window and full screen keeps the same
// window and renderer, so every image stays valid.
#pragma once

#include "platform/Pixmap.h"
#include "platform/WindowSize.h"

#include <string>

namespace platform {

// Opens the mode, or switches the open one between window and full screen. False when no window
// could be made, with the reason in `why` (or on stderr without it); drawing then does nothing. With
// no display the game does not run unseen: SDL's dummy and offscreen drivers are used only when
// SDL_VIDEODRIVER names them. The renderer is chosen before the window is made (and said on stdout):
// OpenGL where graphics hardware is behind it, otherwise SDL's software renderer; SDL_RENDER_DRIVER
// chooses instead when it names a renderer.
bool openGraphics(int width, int height, bool fullScreen, std::string* why = nullptr);
void closeGraphics();
bool graphicsOpen();
bool isFullScreen();
int canvasWidth();
int canvasHeight();

// The window's size when it is neither full screen nor maximised, and whether it is maximised. Set
// before openGraphics, the window opens so (fitted to the display, see fitWindowSize); set while a
// window is open, that window takes it. The player's resizing changes it, and leaving full screen
// gives it back.
void setWindowSize(WindowSize size);
WindowSize windowSize();

// The picture that the desktop shows for the window (taskbar, window list); kept for a window
// opened later.
void setWindowIcon(const PixmapPtr& icon);

void setWindowTitle(const std::string& title);
std::string windowTitle();
void showSystemCursor(bool visible);
bool systemCursorVisible();

// Presents the frame, paced to 60 frames a second without busy-waiting (vsync where the display gives
// it, a sleeping limiter otherwise; under the virtual clock, no waiting at all). A frame identical to
// the one on screen is not drawn again, and a changed one is drawn only where it changed; to the game
// every flip is a present all the same.
void flip();
// Frames presented since start.
long framesPresented();
// The latest flip's frame was identical to the one on screen, so nothing was drawn or shown.
bool frameUnchanged();

// Sleeps until the system has an event for the game (input, the window exposed, closed...) or until
// `ms` milliseconds have passed (never, for a negative `ms`): for a screen on which nothing can change
// before then. The event stays queued for the next pump. Under the virtual clock nothing is waited
// for: the wish is only noted (headless::rests), so a test runs the same frames either way. True when
// it really waited.
bool waitForEvent(int ms);

// Name of the renderer in use ("software", "opengl", ...); empty when closed.
std::string rendererName();

} // namespace platform
