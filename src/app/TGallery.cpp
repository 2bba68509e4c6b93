// The gallery of the player's own pictures.
#include "app/TGallery.h"

#include "app/PlayerPictures.h"
#include "app/TPictureSetup.h"
#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/NextChange.h"
#include "core/Screen.h"
#include "core/TMouse.h"
#include "gui/ButtonFactory.h"
#include "gui/JustifiedText.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/PlayerPicture.h"

#include <algorithm>

std::shared_ptr<TGallery> gallery;

namespace {

// Thumbnails are shown within 200 x 150, three to a row, two rows, under the title.
constexpr int thumbWidth = 200, thumbHeight = 150;
constexpr int buttonsY = 545;

std::string ownButton(const std::string& file) {
    return "gfx/gui/own/" + file + ".png";
}

// The name as shown under its thumbnail: cut short with "..." when wider than the cell.
std::string shownName(const std::string& name) {
    std::string text = platform::nameForSentence(name);
    if (platform::textWidth(text) <= thumbWidth + 20) return text;
    while (!text.empty() && platform::textWidth(text + "...") > thumbWidth + 20) text.pop_back();
    return text + "...";
}

} // namespace

// Loads the background and builds the three buttons on one row: previous at x 130, back at 360,
// next at 574. Their codes are what menu->State() reports to run. Because release clears setUp,
// every run calls this again and builds a new menu.
void TGallery::setup() {
    setUp = true;
    background = FLoadImage(std::string("gfx/menu-screen2c.jpg"));
    menu = std::make_shared<TMenu>();
    menu->AddItem(
        CreateAnimButton(backButton, ownButton("p_back"), {0, 1}, CreateDim(360, buttonsY, 0, 0, 0, 1, 1, 0), 1));
    menu->AddItem(CreateAnimButton(previousButton, ownButton("p_previous"), {0, 1},
                                   CreateDim(130, buttonsY, 0, 0, 0, 1, 1, 0), 1));
    menu->AddItem(
        CreateAnimButton(nextButton, ownButton("p_next"), {0, 1}, CreateDim(574, buttonsY, 0, 0, 0, 1, 1, 0), 1));
}

void TGallery::ensureSetUp() {
    if (!setUp) setup();
}

int TGallery::pages() const {
    // Ceiling division with a floor of one page. For example, 7 names give (7+5)/6 = 2 pages, and
    // 0 names give 0, raised to 1.
    return std::max(1, (static_cast<int>(names.size()) + perPage - 1) / perPage);
}

// Cells lie three to a row, 240 apart. Place 4, for example, is centred at x 400, y 396.
int TGallery::_cellX(int i) {
    return 160 + 240 * (i % 3);
}

int TGallery::_cellY(int i) {
    return 196 + 200 * (i / 3);
}

// Reads the folder's list again. When `show` is in it, its page becomes the current one, e.g.
// index 13 with six to a page gives page 2. The clamp then keeps the page in range even if the
// list has shrunk.
void TGallery::refresh(const std::string& show) {
    names = pictureFolder ? pictureFolder->list() : std::vector<std::string>{};
    if (const auto at = std::find(names.begin(), names.end(), show); !show.empty() && at != names.end()) {
        page = static_cast<int>(at - names.begin()) / perPage;
    }
    page = std::clamp(page, 0, pages() - 1);
    _showPageButtons();
}

// Both buttons get false as the second argument when there is only one page. The first argument is
// true only when there is a page that way.
void TGallery::_showPageButtons() {
    if (!menu) return;
    const bool several = pages() > 1;
    if (const auto b = menu->GetItem(previousButton)) b->SetState(several && page > 0, several);
    if (const auto b = menu->GetItem(nextButton)) b->SetState(several && page < pages() - 1, several);
}

std::optional<TPuzzleChoice> TGallery::run(const std::string& show) {
    ensureSetUp();
    refresh(show);
    // The gallery opens fully black and fades in from there.
    fadeAlpha = 1.0f;
    fadeTarget = 0;
    fadeAction = 0;
    quit = 0;
    hovered = -1;
    chosenName.clear();
    notice.hide();
    notice.bottom = 532; // above the buttons
    std::optional<TPuzzleChoice> chosen;
    // Set in update from the menu and read in act in the same frame.
    int code = 0;
    runScreenLoop({
        .name = "gallery",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                update();
                code = menu ? menu->State() : 0;
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                // A picture dropped here joins the gallery at once, on its page.
                if (const auto added = takeDroppedPictures(); !added.said.empty()) {
                    notice.show(added.said);
                    if (!added.names.empty()) refresh(added.names.front());
                }
                // Input is taken only while no fade is under way, so clicks and keys during a fade
                // are ignored.
                if (fadeAction == 0) {
                    if (code == backButton || platform::keyHits(platform::Key::Escape) > 0) {
                        fadeTarget = 1.0f;
                        fadeAction = -1;
                    } else if (code == previousButton || code == nextButton) {
                        page = std::clamp(page + (code == nextButton ? 1 : -1), 0, pages() - 1);
                        _showPageButtons();
                    } else if (mouse->leftHit && hovered >= 0) {
                        // update sets hovered only for places on this page that hold a picture,
                        // and only when fully faded in, so the index points into names.
                        chosenName = names[static_cast<size_t>(page * perPage + hovered)];
                        fadeTarget = 1.0f;
                        fadeAction = 1;
                    }
                }
                // Nothing happens until the screen is fully black.
                if (fadeAlpha < 1.0f || fadeTarget < 1.0f) return;
                if (fadeAction == -1) {
                    quit = 1;
                    return;
                }
                // Black: the chosen picture's set-up. Started, the gallery is done; else it comes back.
                std::string why;
                if (auto choice = pictureSetup->run(chosenName, why)) {
                    chosen = std::move(choice);
                    quit = 1;
                    return;
                }
                if (!why.empty()) notice.show(why);
                // On return from the set-up, the folder is read again and the chosen picture's
                // page is shown, then the gallery fades back in.
                refresh(chosenName);
                fadeTarget = 0;
                fadeAction = 0;
            },
        .music = TMusicStep::afterActing,
    });
    // The thumbnails and background are dropped after each run, so the next run makes them again.
    release();
    return chosen;
}

void TGallery::update() {
    // A step of 0.05 a frame takes 20 frames to go from black to clear.
    moveToward(fadeAlpha, fadeTarget, 0.05f);
    notice.update();
    _loadOneThumbnail();
    // The pictures answer once the screen has faded in.
    hovered = -1;
    // Pictures respond to the pointer only when the screen is fully clear and no choice or exit is
    // pending.
    if (fadeAlpha != 0 || fadeAction != 0) return;
    const int first = page * perPage;
    for (int i = 0; i < perPage && first + i < static_cast<int>(names.size()); ++i) {
        const int cx = _cellX(i), cy = _cellY(i);
        // The comparisons are strict, so the cell's edge pixels do not count as over it.
        if (mouse->x > cx - thumbWidth / 2 && mouse->x < cx + thumbWidth / 2 && mouse->y > cy - thumbHeight / 2 &&
            mouse->y < cy + thumbHeight / 2) {
            hovered = i;
        }
    }
}

// Makes at most one missing thumbnail per call, in page order. A picture that cannot be shown is
// stored as nullptr, and because count finds the key, it is not tried again until release clears
// the map.
void TGallery::_loadOneThumbnail() {
    const int first = page * perPage;
    for (int i = 0; i < perPage && first + i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<size_t>(first + i)];
        if (thumbnails.count(name)) continue;
        std::string why;
        const auto pixmap = pictureFolder ? pictureFolder->thumbnail(name, &why) : nullptr;
        thumbnails[name] = pixmap ? platform::Image::fromPixmap(pixmap) : nullptr;
        changingNow(); // the next one on the next frame
        return;        // one a frame: the gallery shows at once, however many are made
    }
}

void TGallery::draw() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setScale(1, 1);
    platform::drawImage(background, 0, 0);
    platform::setImageFont(font);
    // The hint is drawn twice, first in black one pixel down and right as a shadow, then in white.
    if (names.empty()) {
        const std::string folder = pictureFolder ? pictureFolder->folder() : std::string("your pictures folder");
        const std::string text = "Drop a JPEG or PNG picture onto this window, or copy pictures into " + folder + ".";
        platform::setColour(0, 0, 0);
        drawSpecText(text, 141, 271, 520.0f, "CENTER", -1.0f, nullptr, 2);
        platform::setColour(255, 255, 255);
        drawSpecText(text, 140, 270, 520.0f, "CENTER", -1.0f, nullptr, 2);
    }
    const int first = page * perPage;
    for (int i = 0; i < perPage && first + i < static_cast<int>(names.size()); ++i) {
        const std::string& name = names[static_cast<size_t>(first + i)];
        const int cx = _cellX(i), cy = _cellY(i);
        const auto found = thumbnails.find(name);
        const platform::ImagePtr image = found == thumbnails.end() ? nullptr : found->second;
        if (image) {
            // The scale fits the picture inside 200 x 150 and keeps its shape. An 800 x 600
            // picture gives min(0.25, 0.25) = 0.25, drawn 200 x 150; a 400 x 600 picture gives
            // min(0.5, 0.25) = 0.25, drawn 100 x 150 and centred.
            const float s = std::min(static_cast<float>(thumbWidth) / static_cast<float>(image->width()),
                                     static_cast<float>(thumbHeight) / static_cast<float>(image->height()));
            const float w = static_cast<float>(image->width()) * s, h = static_cast<float>(image->height()) * s;
            const float left = static_cast<float>(cx) - w / 2, top = static_cast<float>(cy) - h / 2;
            platform::setScale(s, s);
            platform::setColour(0, 0, 0);
            platform::setAlpha(0.4f);
            // The shadow is the same image tinted black at 0.4 alpha, offset 5 pixels.
            platform::drawImage(image, left + 5, top + 5);
            platform::setAlpha(1.0f);
            // The picture under the pointer is drawn slightly darker.
            if (hovered == i) {
                platform::setColour(200, 200, 200);
            } else {
                platform::setColour(255, 255, 255);
            }
            platform::drawImage(image, left, top);
            platform::setScale(1, 1);
        } else {
            // Not made yet (or a picture that cannot be shown): its place, dimmed.
            platform::setColour(0, 0, 0);
            platform::setAlpha(0.25f);
            platform::drawRect(static_cast<float>(cx - thumbWidth / 2), static_cast<float>(cy - thumbHeight / 2),
                               thumbWidth, thumbHeight);
            platform::setAlpha(1.0f);
        }
        const std::string label = shownName(name);
        // The name is centred under the cell, 8 pixels below its lower edge, with a one-pixel
        // black shadow.
        const float lx = static_cast<float>(cx - platform::textWidth(label) / 2);
        const float ly = static_cast<float>(cy + thumbHeight / 2 + 8);
        platform::setColour(0, 0, 0);
        platform::drawText(label, lx + 1, ly + 1);
        platform::setColour(255, 255, 255);
        platform::drawText(label, lx, ly);
    }
    // The page line shows only when there is more than one page.
    if (pages() > 1) {
        const std::string line = "Page " + std::to_string(page + 1) + " of " + std::to_string(pages());
        platform::setColour(255, 255, 255);
        platform::drawText(line, static_cast<float>(screenX / 2 - platform::textWidth(line) / 2), 514);
    }
    if (menu) menu->Draw(1.0f);
    notice.draw();
    // The fade is a full-screen black rectangle drawn last at fadeAlpha, so it covers the menu and
    // notice too.
    platform::setAlpha(fadeAlpha);
    platform::setColour(0, 0, 0);
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
    platform::setAlpha(1.0f);
    platform::setColour(255, 255, 255);
}

// Clearing setUp makes the next run call setup again.
void TGallery::release() {
    thumbnails.clear();
    background = nullptr;
    setUp = false;
}
