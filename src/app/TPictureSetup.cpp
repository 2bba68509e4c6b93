// The set-up of a puzzle of the player's own picture.
#include "app/TPictureSetup.h"

#include "app/PlayerPictures.h"
#include "app/TGameSettings.h"
#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Input.h"
#include "platform/PlayerPicture.h"

#include <algorithm>
#include <cstdlib>

std::shared_ptr<TPictureSetup> pictureSetup;

namespace {

// The preview of the picture, under the title; the rows of choices below it.
constexpr int previewTop = 96, previewWidth = 400, previewHeight = 300;
constexpr int countsY = 420, stylesY = 462, buttonsY = 545, gap = 6;
constexpr int countWidth = 58, styleWidth = 112;

std::string ownButton(const std::string& file) {
    return "gfx/gui/own/" + file + ".png";
}

} // namespace

// Loads what every visit shares: the background, Back and Start, one button per piece-count step
// and one per style. Each count and style button also gets its highlighted look in chosenLooks
// under the same code, which draw compares with the current choice.
void TPictureSetup::setup() {
    setUp = true;
    background = FLoadImage(std::string("gfx/menu-screen2c.jpg"));
    menu = std::make_shared<TMenu>();
    menu->AddItem(CreateAnimButton(backButton, ownButton("p_back"), {0, 1}, CreateDim(250, buttonsY, 0, 0, 0, 1, 1, 0), 1));
    menu->AddItem(
        CreateAnimButton(startButton, ownButton("p_start"), {0, 1}, CreateDim(440, buttonsY, 0, 0, 0, 1, 1, 0), 1));
    const auto& steps = pieceCountSteps();
    for (size_t i = 0; i < steps.size(); ++i) {
        // Count buttons are coded by their step's place, so the third step is pieceCode + 2; they
        // start at x 0 because _showChoices places them once the picture's allowed counts are
        // known.
        const int code = pieceCode + static_cast<int>(i);
        const std::string file = "p_pieces_" + std::to_string(steps[i]);
        menu->AddItem(CreateAnimButton(code, ownButton(file), {0, 1}, CreateDim(0, countsY, 0, 0, 0, 1, 1, 0), 1));
        chosenLooks[code] = FLoadImage(ownButton(file + "02"));
    }
    // The width of the whole style row: six styles give 6 × (112 + 6) − 6 = 702 pixels, so the
    // first button starts 351 pixels left of the screen's centre.
    const int styleRow = static_cast<int>(std::size(styles)) * (styleWidth + gap) - gap;
    for (size_t i = 0; i < std::size(styles); ++i) {
        // Coded by the style's value, not its place, so random (10) is styleCode + 10; _choose and
        // draw both rely on this.
        const int code = styleCode + styles[i];
        const std::string file = "p_cut_" + std::to_string(styles[i]);
        const float x = static_cast<float>(screenX / 2 - styleRow / 2 + static_cast<int>(i) * (styleWidth + gap));
        menu->AddItem(CreateAnimButton(code, ownButton(file), {0, 1}, CreateDim(x, stylesY, 0, 0, 0, 1, 1, 0), 1));
        chosenLooks[code] = FLoadImage(ownButton(file + "02"));
    }
}

// setUp is never cleared by release, so the buttons and looks are loaded once and kept across
// visits.
void TPictureSetup::ensureSetUp() {
    if (!setUp) setup();
}

std::optional<TPuzzleChoice> TPictureSetup::run(const std::string& pictureName, std::string& why) {
    ensureSetUp();
    name = pictureName;
    // A null result ends the run at once; `why` is left as fittedOwnPicture set it.
    fitted = fittedOwnPicture(name, why);
    if (!fitted) return std::nullopt;
    preview = platform::Image::fromPixmap(fitted);
    offered = offeredPieceCounts(fitted->width(), fitted->height());
    if (offered.empty()) {
        why = platform::nameForSentence(name) + " is too long and thin to be cut into pieces one could pick up.";
        release();
        return std::nullopt;
    }
    // The last choice again: the count nearest to it among those this picture allows.
    const int wanted = settings ? settings->ownPieces : 48;
    // The allowed count nearest the wanted one (48 with no settings); on a tie min_element keeps
    // the earlier entry of offered, so with 40 and 56 offered and 48 wanted, 40 is chosen.
    pieces = *std::min_element(offered.begin(), offered.end(),
                               [&](int a, int b) { return std::abs(a - wanted) < std::abs(b - wanted); });
    style = settings ? settings->ownStyle : 10;
    // Must run before the first frame: it sets the grid and lays out the count buttons that draw
    // uses.
    _showChoices();
    // Each visit starts black and fades in toward 0, with nothing pending from a previous visit.
    fadeAlpha = 1.0f;
    fadeTarget = 0;
    fadeAction = 0;
    quit = 0;
    notice.hide();
    notice.bottom = 532; // above the buttons
    int code = 0;
    std::optional<TPuzzleChoice> chosen;
    runScreenLoop({
        .name = "picture set-up",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                update();
                // Read after update each frame, so act sees this frame's click; 0 when there is no
                // menu.
                code = menu ? menu->State() : 0;
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                // A picture dropped here joins the others; this one stays on the panel.
                if (const auto added = takeDroppedPictures(); !added.said.empty()) notice.show(added.said);
                // Clicks count only while nothing is pending, so nothing can be chosen during
                // Back's fade-out.
                if (fadeAction == 0) {
                    if (code == backButton || platform::keyHits(platform::Key::Escape) > 0) {
                        fadeTarget = 1.0f;
                        fadeAction = -1;
                    } else if (code == startButton) {
                        // Straight to the cut: the loading screen and the board's fade-in are the
                        // way there, and the board is up within a few frames of the click.
                        fadeAction = 1;
                        // Start leaves at once, without a fade; fadeAction 1 is what tells the
                        // code after the loop to cut the puzzle.
                        quit = 1;
                    } else {
                        // Every other code, 0 included, goes to _choose, which ignores codes
                        // outside the count and style ranges.
                        _choose(code);
                    }
                }
                // After Back, the loop ends only once the screen is fully black.
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f) quit = 1;
            },
        .music = TMusicStep::afterActing,
    });
    // Only Start keeps the choice in the settings and cuts the puzzle, with the grid _showChoices
    // last set; the choice is kept even when ownPuzzle returns false, which leaves chosen empty.
    if (fadeAction == 1) {
        if (settings) settings->keepOwnChoice(pieces, style);
        TPuzzleChoice choice;
        if (ownPuzzle(name, fitted, grid, style, choice, why)) chosen = std::move(choice);
    }
    // Every way out of a run that got past the fitting lets go of the picture.
    release();
    return chosen;
}

void TPictureSetup::_choose(int code) {
    const auto& steps = pieceCountSteps();
    // Count codes map back to their step, so code 102 picks the third step.
    if (code >= pieceCode && code < pieceCode + static_cast<int>(steps.size())) {
        pieces = steps[static_cast<size_t>(code - pieceCode)];
    } else if (code >= styleCode && code <= styleCode + 10) {
        style = code - styleCode;
    } else {
        return;
    }
    // Any change rebuilds the grid from the new count.
    _showChoices();
}

void TPictureSetup::_showChoices() {
    // Needs fitted, which run has set before any call.
    grid = gridFor(fitted->width(), fitted->height(), pieces);
    // Only the counts this picture allows, in one row under the preview.
    const auto& steps = pieceCountSteps();
    // Only the allowed buttons are packed into a centred row: five of them span 5 × 64 − 6 = 314
    // pixels, the first 157 left of centre.
    const int row = static_cast<int>(offered.size()) * (countWidth + gap) - gap;
    int shown = 0;
    for (size_t i = 0; i < steps.size(); ++i) {
        const auto button = menu->GetItem(pieceCode + static_cast<int>(i));
        if (!button) continue;
        const bool allowed = std::find(offered.begin(), offered.end(), steps[i]) != offered.end();
        // A step this picture does not allow is switched off and keeps its old x.
        button->SetState(allowed, allowed);
        if (allowed) {
            button->dim->x = static_cast<float>(screenX / 2 - row / 2 + shown * (countWidth + gap));
            ++shown;
        }
    }
}

void TPictureSetup::update() {
    // 0.05 per frame, so a full fade takes 20 frames.
    moveToward(fadeAlpha, fadeTarget, 0.05f);
    notice.update();
}

float TPictureSetup::_previewScale() const {
    if (!fitted) return 1.0f;
    // The preview fits 400 × 300 and keeps its shape: 640 × 480 gives min(0.625, 0.625) = 0.625,
    // exactly 400 × 300.
    return std::min(static_cast<float>(previewWidth) / static_cast<float>(fitted->width()),
                    static_cast<float>(previewHeight) / static_cast<float>(fitted->height()));
}

int TPictureSetup::_previewX() const {
    return fitted ? screenX / 2 - static_cast<int>(static_cast<float>(fitted->width()) * _previewScale()) / 2 : 0;
}

int TPictureSetup::_previewY() const {
    // Centred vertically in the 300-pixel box under previewTop: 640 × 360 is drawn 225 high at y =
    // 96 + 75 / 2 = 133.
    return fitted ? previewTop + (previewHeight - static_cast<int>(static_cast<float>(fitted->height()) *
                                                                     _previewScale())) / 2
                  : previewTop;
}

void TPictureSetup::draw() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::drawImage(background, 0, 0);
    if (fitted) {
        const float s = _previewScale();
        const float x = static_cast<float>(_previewX()), y = static_cast<float>(_previewY());
        const float w = static_cast<float>(fitted->width()) * s, h = static_cast<float>(fitted->height()) * s;
        // The preview is drawn scaled; the scale is reset to 1 before the grid, whose coordinates
        // are scaled by hand.
        platform::setScale(s, s);
        platform::setColour(0, 0, 0);
        platform::setAlpha(0.4f);
        platform::drawImage(preview, x + 5, y + 5);
        platform::setColour(255, 255, 255);
        platform::setAlpha(1.0f);
        platform::drawImage(preview, x, y);
        platform::setScale(1, 1);
        // The grid over it, where the pieces will be cut (the trim left out at its sides).
        const int pw = pieceWidthOf(fitted->width(), grid), ph = pieceHeightOf(fitted->height(), grid);
        // Half the leftover pixels lie before the first column: 640 wide in 7 columns of 91 leaves
        // 3, so the lines start 1 pixel in.
        const float left = x + static_cast<float>((fitted->width() - pw * grid.columns) / 2) * s;
        const float top = y + static_cast<float>((fitted->height() - ph * grid.rows) / 2) * s;
        platform::setColour(255, 255, 255);
        platform::setAlpha(0.55f);
        // Only the inner lines are drawn, from 1 to columns − 1; no line marks the outer edge or
        // the trim.
        for (int c = 1; c < grid.columns; ++c) {
            const float lx = left + static_cast<float>(c * pw) * s;
            platform::drawLine(lx, y, lx, y + h);
        }
        for (int r = 1; r < grid.rows; ++r) {
            const float ly = top + static_cast<float>(r * ph) * s;
            platform::drawLine(x, ly, x + w, ly);
        }
        platform::setAlpha(1.0f);
    }
    // The menu comes first so that the highlighted looks cover their buttons.
    if (menu) menu->Draw(1.0f);
    // The chosen count and style in their highlighted look.
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    const auto& steps = pieceCountSteps();
    for (const auto& [code, look] : chosenLooks) {
        // Codes from pieceCode to below styleCode are counts, matched by their step; the others
        // are styles, matched by value.
        const bool chosen = (code >= styleCode && code - styleCode == style) ||
                            (code >= pieceCode && code < styleCode &&
                             steps[static_cast<size_t>(code - pieceCode)] == pieces);
        const auto button = menu ? menu->GetItem(code) : nullptr;
        // A hidden count button gets no highlight, even if its step is the current count.
        if (chosen && button && button->visible) platform::drawImage(look, button->dim->x, button->dim->y);
    }
    platform::setImageFont(font);
    // For example "48 pieces, 8 x 6".
    const std::string line = std::to_string(grid.pieces()) + " pieces, " + std::to_string(grid.columns) + " x " +
                             std::to_string(grid.rows);
    platform::setColour(0, 0, 0);
    // A black copy one pixel down and right, under the white line, as its shadow.
    platform::drawText(line, static_cast<float>(screenX / 2 - platform::textWidth(line) / 2 + 1), 505);
    platform::setColour(255, 255, 255);
    platform::drawText(line, static_cast<float>(screenX / 2 - platform::textWidth(line) / 2), 504);
    notice.draw();
    platform::setAlpha(fadeAlpha);
    platform::setColour(0, 0, 0);
    // The fade covers everything at fadeAlpha; at 0 it leaves the screen as it is.
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
    platform::setAlpha(1.0f);
    // Leaves white at full alpha for whatever draws next.
    platform::setColour(255, 255, 255);
}

// Only the picture is let go; the background, the menu and the looks stay for the next run.
void TPictureSetup::release() {
    fitted = nullptr;
    preview = nullptr;
}
