// Drawing the board: background, ghost, clock and toolbar, the pieces in their order, the carried item
// on top, the picture at the end, the rubber band, sparks, the end-of-game window and the fade. Drawing
// numbers the pieces (drawOrder) as they are drawn: the model picks the topmost by it.
#include "play/TPuzzelGame.h"

#include "core/Fonts.h"
#include "core/Screen.h"
#include "platform/Draw.h"
#include "play/TSpark.h"

#include <cstdio>

namespace {

// The members of a group in order, numbered from `first`; returns the next number.
int drawGroup(const TSpasowanePuzle& group, float scale, int first) {
    platform::setAlpha(1.0f);
    for (const auto& m : group.members) {
        m->draw(scale, 0, 0);
        m->drawOrder = first++;
    }
    return first;
}

} // namespace

void TPuzzelGame::draw() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    platform::drawImage(background, 0, 0);
    if (ghostShown) drawGhost();
    platform::setAlpha(1.0f);
    rysujBelke();
    if (model.state == TBoardState::sortingUp) {
        drawDonePuzzels();
    } else {
        drawPuzzels();
    }
    if (model.held) drawPuzel();
    if (endWindow.pictureAlpha > 0) drawimg();
    if (model.bandX != -1) {
        platform::setAlpha(0.3f);
        platform::setColour(0, 0, 0);
        platform::drawRect(static_cast<float>(model.bandX), static_cast<float>(model.bandY),
                           static_cast<float>(model.bandWidth), static_cast<float>(model.bandHeight));
    }
    TSpark::UpdateAll();
    platform::setBlend(platform::blendAlpha);
    platform::setScale(1, 1);
    if (endWindow.inInfoState()) drawWinInfo();
    notice.draw();
    platform::setColour(0, 0, 0);
    platform::setAlpha(fadeAlpha);
    platform::setScale(1, 1);
    platform::drawRect(0, 0, static_cast<float>(screenX), static_cast<float>(screenY));
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
}

void TPuzzelGame::drawPuzzels() {
    int order = 0;
    const TPuzelPtr carried = model.held.piece();
    for (const auto& item : model.boardItems) {
        if (const auto& piece = item.piece()) {
            if (piece != carried) piece->drawShadow(model.scale, 0, 0);
            piece->draw(model.scale, 0, 0);
            piece->drawOrder = order;
        } else {
            order = drawGroup(*item.group(), model.scale, order);
        }
        ++order;
    }
}

void TPuzzelGame::drawDonePuzzels() {
    for (const auto& item : model.boardItems) {
        if (const auto& piece = item.piece()) piece->drawCurve(model.scale, 0, 0);
    }
}

void TPuzzelGame::drawPuzel() {
    if (const auto piece = model.held.piece()) {
        piece->drawShadow(model.scale, 0, 0);
        piece->draw(model.scale, 0, 0);
    } else if (const auto group = model.held.group()) {
        // Numbered above every resting piece, so it hovers over them in the next frame.
        for (const auto& m : group->members) m->drawShadow(model.scale, 0, 0);
        drawGroup(*group, model.scale, 15000);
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

void TPuzzelGame::drawGhost() {
    if (!picture) return;
    platform::setAlpha(0.5f);
    platform::setColour(255, 255, 255);
    platform::setScale(model.scale, model.scale);
    const float x = static_cast<float>(screenX / 2) - static_cast<float>(picture->width()) * model.scale / 2;
    const float y = static_cast<float>(screenY / 2) - static_cast<float>(picture->height()) * model.scale / 2;
    platform::drawImage(picture, x, y);
}
