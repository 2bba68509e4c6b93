// The game state dump, screen by screen; the board's section is in BoardDump.cpp.
#include "GameState.h"

#include "app/TGame.h"
#include "core/FrameLoop.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "cutting/TRozcinacz.h"
#include "platform/System.h"
#include "play/TSpark.h"

#include <cstdio>

namespace testing_support {

std::string fixed2(float value) {
    char text[32];
    // snprintf truncates rather than overrunning the buffer; 0.5 is written as "0.50".
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

namespace {

std::string screensLine() {
    std::string line = "screens:";
    if (runningScreens().empty()) line += " (none)";
    // Screens are listed in the order runningScreens gives them, joined by " > ": two screens a
    // and b give "screens: a > b".
    for (size_t i = 0; i < runningScreens().size(); ++i) line += (i ? " > " : " ") + runningScreens()[i];
    return line + "\n";
}

std::string mouseLine() {
    // Each section checks its global first and prints "(none)" when it is null, so a dump can be
    // taken at any point of a run.
    if (!mouse) return "mouse: (none)\n";
    return "mouse: (" + std::to_string(mouse->x) + ", " + std::to_string(mouse->y) + ")" +
           (mouse->leftDown ? " held" : " up") + (mouse->leftHit ? ", hit" : "") + "\n";
}

std::string menuSection() {
    if (!game) return "menu: (none)\n";
    return "menu: quit " + std::to_string(game->quit) + ", fade " + fixed2(game->fadeAlpha) + " -> " +
           fixed2(game->fadeTarget) + ", action " + std::to_string(game->fadeAction) + "\n";
}

std::string loadingSection() {
    if (!rozcinacz) return "loading: (none)\n";
    std::string text = "loading: " + std::to_string(rozcinacz->pieces.size()) + " pieces cut";
    // The clock frame is added only when the clock exists, whether or not there is a cutter.
    if (zegar) text += ", clock frame " + std::to_string(zegar->frame);
    return text + "\n";
}

} // namespace

std::string dumpGameState() {
    // The sections always come in the same order and end with the board, so two dumps can be
    // diffed line by line; the delta is written only when the delta-time object exists.
    std::string text = "time " + std::to_string(platform::millisecs()) + " ms";
    if (deltatime) text += ", delta " + fixed2(delta);
    text += "\n" + screensLine() + mouseLine() + menuSection() + loadingSection();
    text += "sparks: " + std::to_string(SparkList.size()) + "\n";
    return text + dumpBoard();
}

} // namespace testing_support
