// The selection screen's sets, loop and drawing.
#include "app/TWyborZestawu.h"

#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/Screen.h"
#include "core/TMouse.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "app/PlayerPictures.h"
#include "app/TGallery.h"
#include "platform/Draw.h"

std::shared_ptr<TWyborZestawu> wyborZestawu;

namespace {

// The four offers, in the order they are drawn and hit-tested.
constexpr struct {
    const char* picture;
    int columns, rows, style, x, y;
} offers[] = {
    {"gfx/puzzle/obr1.jpg", 4, 3, 1, 210, 210},
    {"gfx/puzzle/obr4.jpg", 8, 6, 0, 590, 210},
    {"gfx/puzzle/obr3.jpg", 6, 5, 2, 210, 420},
    {"gfx/puzzle/obr2.jpg", 10, 8, 4, 590, 420},
};

} // namespace

void TWyborZestawu::setup() {
    setUp = true;
    // The button is made once: it keeps its state from one visit to the next, as the sets do.
    if (!menu) {
        menu = std::make_shared<TMenu>();
        menu->AddItem(CreateAnimButton(cancelButton, std::string("gfx/GUI/p_cancel.png"), {0, 1},
                                       CreateDim(static_cast<float>(screenX / 2 - 35), 540, 0, 0, 0, 1, 1, 0), 1));
        // Under the right-hand pictures, beside Cancel.
        menu->AddItem(CreateAnimButton(ownPicturesButton, std::string("gfx/gui/own/p_your_pictures.png"), {0, 1},
                                       CreateDim(515, 540, 0, 0, 0, 1, 1, 0), 1));
    }
    background = FLoadImage(std::string("gfx/menu-screen2c.jpg"));
    stworzZestawy();
}

void TWyborZestawu::stworzZestawy() {
    for (size_t i = 0; i < sets.size(); ++i) {
        // A set made on an earlier visit keeps its look (the one chosen last shows shaded); only its
        // picture is loaded again.
        auto set = sets[i] ? sets[i] : std::make_shared<TZestaw>();
        set->pixmap = FLoadPixmap(std::string(offers[i].picture));
        set->path = offers[i].picture;
        if (set->pixmap) {
            set->image = platform::Image::fromPixmap(set->pixmap);
            set->pictureHeight = set->pixmap->height();
            set->pictureWidth = set->pixmap->width();
        }
        set->rows = offers[i].rows;
        set->columns = offers[i].columns;
        set->x = offers[i].x;
        set->y = offers[i].y;
        set->style = offers[i].style;
        sets[i] = set;
    }
}

std::optional<TPuzzleChoice> TWyborZestawu::offeredPuzzle(const std::string& path) {
    for (const auto& offer : offers) {
        if (path != offer.picture) continue;
        TPuzzleChoice choice;
        choice.path = offer.picture;
        choice.picture = FLoadPixmap(std::string(offer.picture));
        choice.columns = offer.columns;
        choice.rows = offer.rows;
        choice.style = offer.style;
        return choice;
    }
    return std::nullopt;
}

void TWyborZestawu::ensureSetUp() {
    if (!setUp) setup();
}

void TWyborZestawu::start() {
    ensureSetUp();
    fadeAlpha = 1.0f;
    fadeTarget = 0;
    quit = 0;
    fadeAction = 0;
    mouse->leftHit = false;
    mouse->leftDown = false;
    chosen = nullptr;
    ownChoice.reset();
    notice.hide();
    notice.bottom = 532; // above the buttons
    platform::setImageFont(titleFont);
}

std::optional<TPuzzleChoice> TWyborZestawu::mainLoop() {
    int code = 0;           // the button clicked in this frame
    bool handOver = false;  // faded out with a choice
    runScreenLoop({
        .name = "picture sets",
        .running = [&] { return quit == 0 && !handOver; },
        .update =
            [&] {
                update();
                code = menu ? menu->State() : 0;
            },
        .draw = [&] { draw(); },
        .act =
            [&] {
                // A picture dropped here is offered at once: the gallery opens on it.
                if (const auto added = takeDroppedPictures(); !added.said.empty()) {
                    if (!added.names.empty() && !chosen && fadeAction == 0) {
                        goToGallery(added.names.front());
                    } else {
                        notice.show(added.said);
                    }
                }
                if (code == cancelButton && !chosen) zakoncz();
                if (code == ownPicturesButton && !chosen && fadeAction == 0) goToGallery();
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == -1) quit = 1;
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 1) handOver = true;
                if (fadeAlpha == 1.0f && fadeTarget == 1.0f && fadeAction == 2) {
                    ownChoice = gallery->run(galleryShows);
                    platform::setImageFont(titleFont);
                    if (ownChoice) {
                        handOver = true;
                    } else {
                        fadeTarget = 0; // back from the gallery: the pictures fade in again
                        fadeAction = 0;
                    }
                }
            },
        .music = TMusicStep::none,
    });
    std::optional<TPuzzleChoice> choice;
    if (handOver && ownChoice) {
        choice = std::move(ownChoice);
    } else if (handOver && chosen) {
        choice = chosen->choice();
    }
    release();
    return choice;
}

void TWyborZestawu::release() {
    for (const auto& set : sets) {
        if (!set) continue;
        set->pixmap = nullptr;
        set->image = nullptr;
    }
    chosen = nullptr;
    background = nullptr;
    setUp = false;
}

void TWyborZestawu::goToGallery(const std::string& picture) {
    galleryShows = picture;
    fadeTarget = 1.0f;
    fadeAction = 2;
}

void TWyborZestawu::zakoncz() {
    fadeTarget = 1.0f;
    fadeAction = -1;
}

void TWyborZestawu::update() {
    moveToward(fadeAlpha, fadeTarget, 0.05f);
    notice.update();
    // The pictures answer only once the screen has faded in.
    if (!chosen && fadeAlpha == 0) {
        const TPointer pointer = mouse->pointer();
        for (const auto& set : sets) {
            // A thumbnail says it was chosen; a later one chosen in the same frame wins.
            if (set && set->update(pointer)) chosen = set;
        }
    }
    if (chosen) {
        fadeTarget = 1.0f;
        fadeAction = 1;
    }
}

void TWyborZestawu::draw() {
    platform::setColour(255, 255, 255);
    platform::drawImage(background, 0, 0);
    // The lines of a hovered set go over every thumbnail: under a top picture they would fall behind
    // the picture below it.
    for (const auto& set : sets) {
        if (set) set->draw(false);
    }
    for (const auto& set : sets) {
        if (set && set->hover) set->drawData();
    }
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255); // a shaded thumbnail must not tint the button
    if (menu) menu->Draw(1.0f);
    notice.draw();
    platform::setImageFont(titleFont); // the notice's font; the sets' lines are in the title font
    platform::setAlpha(fadeAlpha);
    platform::setColour(0, 0, 0);
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
}
