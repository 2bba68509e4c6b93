// The credits screen's pieces, loop and drawing.
#include "app/TCredits.h"

#include "app/TGame.h"
#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "core/TMouse.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "play/TSpark.h"
#include "storage/TSCError.h"
#include "storage/TSCFunctions.h"
#include "storage/TSCNumber.h"

#include <string>

std::shared_ptr<TCredits> autorzy;

namespace {

constexpr const char* creditsFile = "dane/credits.tsc";
constexpr const char* creditsGroup = "puzle";

// Where a piece starts, in eight cases: a range for x and one for y just beyond a side or a corner
// of the screen (or on its border), and the screen corner its curve bends toward.
constexpr struct {
    int xLow, xHigh, yLow, yHigh;
    float controlX, controlY;
} startCases[8] = {
    {-100, 0, -100, 0, 0, 600},  {0, 800, -100, 0, 0, 600},    {800, 900, -100, 0, 800, 600},
    {-100, 0, 0, 600, 800, 600}, {800, 900, 0, 600, 0, 0},     {-100, 0, 600, 700, 0, 0},
    {0, 800, 600, 700, 0, 0},    {800, 900, 600, 700, 800, 0},
};

// A piece whose home lies off the screen would leave a hole in the card: the file is damaged.
void checkOnScreen(const TPuzelek& piece, const std::string& key) {
    const int w = piece.image ? piece.image->width() : 0, h = piece.image ? piece.image->height() : 0;
    auto inside = [](float v, int limit) { return v >= 0 && v <= static_cast<float>(limit); };
    if (inside(piece.homeX, screenX - w) && inside(piece.homeY, screenY - h)) return;
    throw TSCError("The key " + std::string(creditsGroup) + "::" + key + " of " + creditsFile +
                   " places its piece off the screen (" + FormatTSCNumber(piece.homeX) + ", " +
                   FormatTSCNumber(piece.homeY) + ")");
}

} // namespace

void TCredits::setup() {
    setUp = true;
    auto file = CreateTSCFile();
    LoadTSCFile(file, creditsFile);
    pieces.clear();
    for (int i = 0; i < pieceCount; ++i) {
        auto piece = std::make_shared<TPuzelek>();
        const std::string name = std::string("p").append(std::to_string(i));
        piece->image = FLoadImage(std::string("gfx/credits/") + name + ".png");
        piece->homeX = GetTSCNumberKey(file, creditsGroup, name, 0);
        piece->homeY = GetTSCNumberKey(file, creditsGroup, name, 1);
        checkOnScreen(*piece, name);
        pieces.push_back(piece);
    }
    losujPuzelki();
}

void TCredits::ensureSetUp() {
    if (!setUp) setup();
}

void TCredits::losujPuzelki() {
    for (const auto& p : pieces) {
        const auto& c = startCases[platform::Rand(0, 7)];
        p->startX = static_cast<float>(platform::Rand(c.xLow, c.xHigh)); // x is drawn before y
        p->startY = static_cast<float>(platform::Rand(c.yLow, c.yHigh));
        p->controlX = c.controlX;
        p->controlY = c.controlY;
        p->t = 0.000000001f; // started, so that the screen cannot close before the first click
        p->alpha = 0;
        p->alphaTarget = 1;
        p->direction = 1;
    }
}

void TCredits::update() {
    for (const auto& p : pieces) p->update();
}

void TCredits::draw() {
    platform::setColour(255, 255, 255);
    platform::setScale(1, 1);
    platform::setBlend(platform::blendAlpha);
    platform::setAlpha(1.0f);
    if (game) game->draw();
    for (const auto& p : pieces) p->draw();
    TSpark::UpdateAll();
}

void TCredits::start() {
    ensureSetUp();
    losujPuzelki();
    quit = 0;
    // The keyboard is not read here; keys pressed meanwhile (Escape above all) end with the screen.
    runScreenLoop({
        .name = "credits",
        .running = [&] { return quit == 0; },
        .update = [&] { update(); },
        .draw = [&] { draw(); },
        .act =
            [&] {
                if (mouse->leftHit) exitCredits();
                if (pieces.empty() || (pieces.front()->t == 0 && pieces.back()->t == 0)) quit = 1;
            },
        .music = TMusicStep::afterPresent,
    });
}

void TCredits::exitCredits() {
    for (const auto& p : pieces) {
        p->direction = -1;
        p->alphaTarget = 0;
    }
}
