// Home folder, web pages, messages and time.
#include "platform/System.h"
#include "platform/internal/Backend.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <SDL.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <pwd.h>
#include <thread>
#include <unistd.h>

namespace platform {

std::string homeDir() {
    std::string path;
    if (const char* home = std::getenv("HOME"); home && *home) {
        path = home;
    } else {
        struct passwd entry;
        struct passwd* result = nullptr;
        char buffer[4096];
        if (::getpwuid_r(::getuid(), &entry, buffer, sizeof buffer, &result) == 0 && result && result->pw_dir)
            path = result->pw_dir;
    }
    return path.size() <= 1024 ? path : std::string();
}

bool openUrl(const std::string& url) {
    auto& headless = internal::headlessState();
    if (headless.virtualClock) { // tests never start a browser
        headless.urls.push_back({millisecs(), "", url});
        return true;
    }
    // The browser reads the player's compose table, which the game itself skips.
    const bool skipped = internal::graphics().composeTableSkipped;
    if (skipped) unsetenv("XCOMPOSEFILE");
    const bool opened = SDL_OpenURL(url.c_str()) == 0;
    if (skipped) setenv("XCOMPOSEFILE", "/dev/null", 1);
    return opened;
}

void setMessageSink(std::function<void(const std::string&, const std::string&)> sink) {
    internal::headlessState().messageSink = std::move(sink);
}

namespace {

bool headlessDriver(const char* driver) {
    return driver && (SDL_strcmp(driver, "dummy") == 0 || SDL_strcmp(driver, "offscreen") == 0);
}

// Milliseconds as the counter gives them: modulo 2^32, read as a signed int.
int wrapped(int64_t ms) {
    return static_cast<int>(static_cast<uint32_t>(ms));
}

const auto gameStart = std::chrono::steady_clock::now();

} // namespace

void messageBox(const std::string& title, const std::string& text) {
    auto& headless = internal::headlessState();
    if (headless.virtualClock) headless.messages.push_back({millisecs(), title, text});
    if (const auto& sink = headless.messageSink) {
        sink(title, text);
        return;
    }
    std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    auto& g = internal::graphics();
    if (g.window) {
        if (headlessDriver(SDL_GetCurrentVideoDriver())) return;
        const bool cursor = g.cursorVisible;
        SDL_ShowCursor(SDL_ENABLE);
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), g.window);
        SDL_ShowCursor(cursor ? SDL_ENABLE : SDL_DISABLE);
        return;
    }
    // No window yet (an error before the graphics mode opened): a box of its own wherever a display
    // exists; without one SDL refuses at once and stderr has the message.
    if (headlessDriver(SDL_getenv("SDL_VIDEODRIVER"))) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), nullptr);
}

int millisecs() {
    auto& headless = internal::headlessState();
    if (headless.virtualClock) return wrapped(headless.virtualMs);
    const auto elapsed = std::chrono::steady_clock::now() - gameStart;
    return wrapped(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count());
}

int msBetween(int from, int to) {
    return static_cast<int>(static_cast<uint32_t>(to) - static_cast<uint32_t>(from));
}

int msAfter(int time, int ms) {
    return static_cast<int>(static_cast<uint32_t>(time) + static_cast<uint32_t>(ms));
}

void sleepMs(int ms) {
    if (ms <= 0) return;
    auto& headless = internal::headlessState();
    if (headless.virtualClock) {
        headless.virtualMs += ms;
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
