// Drawing the board: background, ghost, clock and toolbar, the pieces in their order, the carried item
// on top, the picture at the end, the rubber band, sparks, the end-of-game window and the fade.
#include "play/TPuzzelGame.h"

#include "core/Fonts.h"
#include "core/Screen.h"
#include "platform/Draw.h"
#include "play/TSpark.h"

#include <cstdio>

void TPuzzelGame::draw() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::drawImage(background, 0, 0);
    if (ghostShown) drawGhost();
    platform::setAlpha(1.0f);
    rysujBelke();
    if (state == "AUTO") {
        drawDonePuzzels();
    } else {
        drawPuzzels();
    }
    if (held) drawPuzel();
    if (pictureAlpha > 0) drawimg();
    if (bandX != -1) {
        platform::setAlpha(0.3f);
        platform::setColour(0, 0, 0);
        platform::drawRect(static_cast<float>(bandX), static_cast<float>(bandY), static_cast<float>(bandWidth),
                           static_cast<float>(bandHeight));
    }
    TSpark::UpdateAll();
    platform::setBlend(platform::blendAlpha);
    platform::setScale(1, 1);
    if (_inInfoState()) drawWinInfo();
    platform::setColour(0, 0, 0);
    platform::setAlpha(fadeAlpha);
    platform::setScale(1, 1);
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
}

void TPuzzelGame::drawPuzzels() {
    int order = 0;
    const TPuzelPtr carried = held.piece();
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) {
            if (piece != carried) piece->drawShadow(scale, 0, 0);
            piece->draw(scale, 0, 0);
            piece->drawOrder = order;
        } else {
            order = item.group()->draw(scale, order);
        }
        ++order;
    }
}

void TPuzzelGame::drawDonePuzzels() {
    for (const auto& item : boardItems) {
        if (const auto& piece = item.piece()) piece->drawCurve(scale, 0, 0);
    }
}

void TPuzzelGame::drawPuzel() {
    if (const auto piece = held.piece()) {
        piece->drawShadow(scale, 0, 0);
        piece->draw(scale, 0, 0);
    } else if (const auto group = held.group()) {
        // Numbered above every resting piece, so it hovers over them in the next frame.
        group->drawShadows(scale);
        group->draw(scale, 15000);
    }
}

void TPuzzelGame::rysujBelke() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::setColour(0, 0, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    platform::setImageFont(font);
    platform::drawText(text, static_cast<float>(screenX - 39 - platform::textWidth(text)), 1);
    platform::setColour(255, 255, 255);
    if (toolbar) toolbar->Draw(1.0f);
}
