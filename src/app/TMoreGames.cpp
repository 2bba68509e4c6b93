// The more-games screen's columns, loop and drawing, and the addresses of its pages.
#include "app/TMoreGames.h"

#include "app/TGameSettings.h"
#include "audio/TSongManager.h"
#include "core/FrameLoop.h"
#include "core/TMouse.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"

#include <cstdio>

std::shared_ptr<TMoreGames> moreGamesWindow;

namespace {

// The three columns: strict bounds, where the preview goes and the centre of the badge.
constexpr struct {
    int left, right, bottom;
    int previewX;
    int badgeCentreX;
} areas[3] = {
    {0, 266, 537, 0, 133},
    {273, 530, 537, 273, 404},
    {536, 800, 537, 536, 675},
};

// The game's own pages, in the data tree: the home page, then the page of each column.
constexpr const char* pageFiles[4] = {"web/index.html", "web/mountain-lake.html", "web/stone-mosaic.html",
                                      "web/flower-garden.html"};

// A file:// address of an absolute path, with every byte outside the plain set escaped.
std::string fileUrl(const std::string& path) {
    std::string url = "file://";
    for (const unsigned char c : path) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

} // namespace

int TMoreGames::areaAt(int x, int y) {
    for (int i = 0; i < 3; ++i) {
        if (x > areas[i].left && x < areas[i].right && y > 0 && y < areas[i].bottom) return i + 1;
    }
    return 0;
}

void TMoreGames::setup() {
    setUp = true;
    menu = std::make_shared<TMenu>();
    background = FLoadImage(std::string("gfx/moreGames.jpg"));
    menu->AddItem(CreateAnimButton(1, std::string("gfx/gui/go_to.png"), {0, 1},
                                   CreateDim(250, 545, 0, 0, 0, 1, 1, 0), 1));
    auto quitButton = CreateSimpleButton(2, std::string("gfx/gui/quit.png"),
                                         CreateDim(700, 553, 0, 0, 0, 1, 1, 0), true, true, 0);
    quitButton->alpha = 0.5f; // always drawn half transparent
    menu->AddItem(quitButton);
    for (size_t i = 0; i < previews.size(); ++i) {
        previews[i] = FLoadImage("gfx/gui/mg_0" + std::to_string(i + 1) + ".png");
    }
    infoImage = FLoadImage(std::string("gfx/gui/more_info.png"));
    // The data tree is the current folder from start-up on.
    const std::string root = platform::currentFolder();
    for (size_t i = 0; i < webPages.size(); ++i) webPages[i] = fileUrl(root + "/" + pageFiles[i]);
}

void TMoreGames::ensureSetUp() {
    if (!setUp) setup();
}

void TMoreGames::update() {
    moveToward(fadeAlpha, fadeTarget, 0.05f);
    hoverArea = areaAt(mouse->x, mouse->y);
}

void TMoreGames::draw() {
    platform::setScale(1, 1);
    platform::setAlpha(1.0f);
    platform::setColour(255, 255, 255);
    platform::drawImage(background, 0, 0);
    if (menu) menu->Draw(1.0f);
    if (hoverArea >= 1 && hoverArea <= 3) {
        const auto& area = areas[hoverArea - 1];
        platform::drawImage(previews[static_cast<size_t>(hoverArea - 1)], static_cast<float>(area.previewX),
                            0);
        const int half = infoImage ? infoImage->width() / 2 : 0;
        platform::setColour(0, 0, 0);
        platform::setAlpha(0.4f);
        platform::drawImage(infoImage, static_cast<float>(area.badgeCentreX - half + 4), 304);
        platform::setColour(255, 255, 255);
        platform::setAlpha(1.0f);
        platform::drawImage(infoImage, static_cast<float>(area.badgeCentreX - half), 300);
    }
    platform::setColour(0, 0, 0);
    platform::setAlpha(fadeAlpha);
    platform::drawRect(0, 0, 800, 600);
}

void TMoreGames::start() {
    ensureSetUp();
    quit = 0;
    fadeTarget = 0;
    fadeAlpha = 1.0f; // from black
    int code = 0; // the button clicked in this frame
    runScreenLoop({
        .name = "more games",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                code = menu ? menu->State() : 0;
                update();
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                if (code == 1) {
                    testScreen();
                    platform::openUrl(webPages[0]);
                }
                if (code == 2) fadeTarget = 1.0f;
                if (platform::keyHits(platform::Key::Escape) > 0) quit = 1;
                if (fadeTarget == 1.0f && fadeAlpha == 1.0f) quit = 1;
                if (mouse->leftHit && hoverArea >= 1 && hoverArea <= 3) {
                    testScreen();
                    platform::openUrl(webPages[static_cast<size_t>(hoverArea)]);
                }
            },
        .music = TMusicStep::afterPresent,
    });
}

void TMoreGames::testScreen() {
    // The mode in force, not the stored one: once the game has left full screen, later links keep the
    // window.
    if (platform::isFullScreen() && settings) settings->switchScreen();
}
