// The completion test and the finished puzzle laid where its picture will appear.
#include "play/TBoard.h"

#include "core/Screen.h"

void TBoard::sprawdzCzyUlozone() {
    if (boardItems.size() == 1) _wygrana();
}

void TBoard::_centrePicture() {
    pictureX = screenX / 2 - pictureWidth() / 2;
    pictureY = screenY / 2 - pictureHeight() / 2;
}

void TBoard::_wygrana() {
    const TBoardItem finished = boardItems.front();
    state = TBoardState::finished;
    _centrePicture();
    auto placeHome = [&](TPuzel& piece) {
        piece.x = piece.homeX + static_cast<float>(pictureX);
        piece.y = piece.homeY + static_cast<float>(pictureY);
    };
    if (const auto& group = finished.group()) {
        group->x = 0;
        group->y = 0;
        for (const auto& m : group->members) placeHome(*m);
    } else {
        // A puzzle of a single piece is finished by its first drop: the piece goes to its place too.
        placeHome(*finished.piece());
    }
    // Every level of a chained drop runs the test: each start of the end tells it again.
    if (events) events->completed(false);
}
