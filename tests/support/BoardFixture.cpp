// The headless board fixture.
#include "BoardFixture.h"

#include "audio/TGlobalSnd.h"
#include "core/FrameLoop.h"
#include "cutting/TKreatorKlockow.h"

#include <set>
#include <sstream>

namespace testing_support {

const PictureSet pictureSets[4] = {
    {"gfx/puzzle/obr1.jpg", 4, 3, 1},
    {"gfx/puzzle/obr4.jpg", 8, 6, 0},
    {"gfx/puzzle/obr3.jpg", 6, 5, 2},
    {"gfx/puzzle/obr2.jpg", 10, 8, 4},
};

void BoardTest::SetUp() {
    LoadedGameTest::SetUp();
    if (!HasFatalFailure()) resetSounds();
}

RunResult BoardTest::playBoard(GameRun& run) {
    return run.play([] {
        puzzelGame->mainLoop();
        return 0;
    });
}

RunResult BoardTest::playBoard(const Script& script, long budget) {
    GameRun run(script);
    run.budget(budget);
    return playBoard(run);
}

Condition BoardTest::boardFadedIn() {
    return {"the board to fade in", [] { return currentScreen() == "board" && puzzelGame->fadeAlpha == 0; }};
}

void BoardTest::cut(const PictureSet& set) {
    auto pixmap = platform::loadPixmap(set.path);
    ASSERT_TRUE(pixmap) << set.path;
    kreatorKlockow->style = set.style;
    kreatorKlockow->createGrid(static_cast<float>(set.columns), static_cast<float>(set.rows),
                               static_cast<float>(pixmap->width()), static_cast<float>(pixmap->height()), 0,
                               0);
    auto linesA = kreatorKlockow->drawOn(pixmap->width(), pixmap->height());
    auto size = kreatorKlockow->getWH();
    auto linesB = kreatorKlockow->drawOn(pixmap->width(), pixmap->height());
    board().startNewGame(set.path, linesA, linesB, size->x, size->y);
    ASSERT_EQ(board().allPieces.size(), static_cast<size_t>(set.columns * set.rows));
}

TPuzelPtr BoardTest::piece(int id) const {
    for (const auto& p : puzzelGame->allPieces) {
        if (p->id == id) return p;
    }
    return nullptr;
}

TSasiadPtr BoardTest::link(const TPuzelPtr& from, const TPuzelPtr& to) {
    return TSasiad::getByPuzel(to, from);
}

void BoardTest::placeAgainst(const TPuzelPtr& p, const TPuzelPtr& q, float offX, float offY) {
    const auto l = link(p, q);
    ASSERT_TRUE(l) << "pieces " << p->id << " and " << q->id << " are not neighbours";
    p->x = q->x + static_cast<float>(l->dx * l->signX) + offX;
    p->y = q->y + static_cast<float>(l->dy * l->signY) + offY;
}

void BoardTest::placeGroupAgainst(const TSpasowanePuzlePtr& g, const TPuzelPtr& member, const TPuzelPtr& q,
                                  int offX, int offY) {
    const auto l = link(member, q);
    ASSERT_TRUE(l) << "pieces " << member->id << " and " << q->id << " are not neighbours";
    const int wantX = static_cast<int>(q->x) + l->dx * l->signX + offX;
    const int wantY = static_cast<int>(q->y) + l->dy * l->signY + offY;
    g->move(static_cast<int>(g->x) + wantX - static_cast<int>(member->x),
            static_cast<int>(g->y) + wantY - static_cast<int>(member->y));
}

TPuzelPtr BoardTest::neighbourAt(const TPuzelPtr& p, int dx, int dy) {
    for (const auto& l : p->neighbours) {
        // The boxes of pieces side by side differ most along the line between them; signX is +1 when
        // the neighbour lies left of p.
        const bool sideBySide = l->dx > l->dy;
        if (sideBySide ? (dy == 0 && -l->signX == dx) : (dx == 0 && -l->signY == dy)) return l->puzel();
    }
    return nullptr;
}

void BoardTest::looseAndApart() {
    auto& b = board();
    b.held = nullptr;
    b.boardItems.clear();
    b.boardItems.assignPieces(b.allPieces);
    b.state = "GRA";
    int i = 0;
    for (const auto& p : b.allPieces) {
        p->x = static_cast<float>(2000 + 1000 * i);
        p->y = static_cast<float>(3000 + 1000 * i);
        ++i;
    }
}

void BoardTest::drop(const TPuzelPtr& p) {
    board().held = p;
    board()._upuscPuzel();
}

void BoardTest::drop(const TSpasowanePuzlePtr& g) {
    board().held = g;
    board()._upuscPuzel();
}

TSpasowanePuzlePtr BoardTest::snapTogether(const std::vector<TPuzelPtr>& pieces) {
    for (size_t i = 1; i < pieces.size(); ++i) {
        TPuzelPtr anchor;
        for (size_t j = 0; j < i && !anchor; ++j) {
            if (link(pieces[i], pieces[j])) anchor = pieces[j];
        }
        if (!anchor) {
            ADD_FAILURE() << "piece " << pieces[i]->id << " neighbours none before it";
            return nullptr;
        }
        placeAgainst(pieces[i], anchor);
        drop(pieces[i]);
    }
    return board()._wGrupie(*pieces[0]);
}

void BoardTest::resetSounds() {
    globalSnd->started.fill(0);
}
int BoardTest::goodSounds() const {
    return globalSnd->started[1];
}
int BoardTest::clickSounds() const {
    return globalSnd->started[0];
}
int BoardTest::infoSounds() const {
    return globalSnd->started[2];
}

::testing::AssertionResult BoardTest::groupsRigid() const {
    for (const auto& item : puzzelGame->boardItems) {
        const auto& g = item.group();
        if (!g) continue;
        const auto& first = g->members.front();
        for (const auto& m : g->members) {
            const float dx = (m->x - first->x) - (m->homeX - first->homeX);
            const float dy = (m->y - first->y) - (m->homeY - first->homeY);
            if (dx != 0 || dy != 0) {
                return ::testing::AssertionFailure() << "piece " << m->id << " is off by (" << dx << ", "
                                                     << dy << ") in the group of piece " << first->id;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult BoardTest::boardConsistent() const {
    const auto& b = *puzzelGame;
    std::multiset<const TPuzel*> seen;
    for (const auto& item : b.boardItems) {
        if (const auto& p = item.piece()) {
            seen.insert(p.get());
        } else {
            if (item.group()->members.size() < 2) {
                return ::testing::AssertionFailure() << "a group of " << item.group()->members.size();
            }
            for (const auto& m : item.group()->members) seen.insert(m.get());
        }
    }
    std::set<const TPuzel*> all;
    for (const auto& p : b.allPieces) {
        if (!all.insert(p.get()).second) return ::testing::AssertionFailure() << "piece twice in allPieces";
        if (seen.count(p.get()) != 1) {
            return ::testing::AssertionFailure()
                   << "piece " << p->id << " lies on the board " << seen.count(p.get()) << " times";
        }
    }
    if (seen.size() != all.size())
        return ::testing::AssertionFailure() << "a piece on the board is not in allPieces";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
