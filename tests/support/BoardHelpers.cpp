// The board helpers.
#include "BoardHelpers.h"

#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Pixmap.h"

#include <set>

namespace testing_support {

// Each set gives its picture path, then columns, rows and style.
const PictureSet pictureSets[4] = {
    {"gfx/puzzle/obr1.jpg", 4, 3, 1},
    {"gfx/puzzle/obr4.jpg", 8, 6, 0},
    {"gfx/puzzle/obr3.jpg", 6, 5, 2},
    {"gfx/puzzle/obr2.jpg", 10, 8, 4},
};

TPuzzleChoice choiceOf(const PictureSet& set) {
    TPuzzleChoice choice;
    choice.path = set.path;
    // The picture is null when it cannot be decoded, which cut() checks for.
    choice.picture = platform::loadPixmap(set.path);
    choice.columns = set.columns;
    choice.rows = set.rows;
    choice.style = set.style;
    return choice;
}

TCutPuzzle cutOf(const TPuzzleChoice& choice) {
    // A fresh generator and cutter for each call, with null passed where the game gives its
    // loading screen.
    TKreatorKlockow generator;
    TRozcinacz cutter;
    return cutPuzzle(choice, generator, cutter, nullptr);
}

TPuzelPtr BoardHelpers::piece(int id) {
    // A linear search by id; null when no piece has that id.
    for (const auto& p : model().allPieces) {
        if (p->id == id) return p;
    }
    return nullptr;
}

TSasiadPtr BoardHelpers::link(const TPuzelPtr& from, const TPuzelPtr& to) {
    return TSasiad::getByPuzel(to, from);
}

void BoardHelpers::placeAgainst(const TPuzelPtr& p, const TPuzelPtr& q, float offX, float offY) {
    const auto l = link(p, q);
    // ASSERT_TRUE returns from this void function, so non-neighbours leave p where it was.
    ASSERT_TRUE(l) << "pieces " << p->id << " and " << q->id << " are not neighbours";
    // The position is q's plus the link's offset times its sign, plus the shift; for example q at
    // x 100 with dx 160 and signX -1 puts p at x -60.
    p->x = q->x + static_cast<float>(l->dx * l->signX) + offX;
    p->y = q->y + static_cast<float>(l->dy * l->signY) + offY;
}

void BoardHelpers::placeGroupAgainst(const TSpasowanePuzlePtr& g, const TPuzelPtr& member, const TPuzelPtr& q,
                                     int offX, int offY) {
    const auto l = link(member, q);
    ASSERT_TRUE(l) << "pieces " << member->id << " and " << q->id << " are not neighbours";
    // Worked out in whole numbers: if g is at x 50 and its member at x 210 must move to x 300, the
    // group moves to 50 + 300 - 210 = 140, and every member shifts with it.
    const int wantX = static_cast<int>(q->x) + l->dx * l->signX + offX;
    const int wantY = static_cast<int>(q->y) + l->dy * l->signY + offY;
    g->move(static_cast<int>(g->x) + wantX - static_cast<int>(member->x),
            static_cast<int>(g->y) + wantY - static_cast<int>(member->y));
}

TPuzelPtr BoardHelpers::neighbourAt(const TPuzelPtr& p, int dx, int dy) {
    for (const auto& l : p->neighbours) {
        // The boxes of pieces side by side differ most along the line between them; signX is +1 when
        // the neighbour lies left of p.
        const bool sideBySide = l->dx > l->dy;
        // For a side-by-side neighbour only a horizontal request can match, and dx must equal
        // -signX; for example a neighbour with signX +1 lies left of p, so it is found with dx -1.
        if (sideBySide ? (dy == 0 && -l->signX == dx) : (dx == 0 && -l->signY == dy)) return l->puzel();
    }
    return nullptr;
}

void BoardHelpers::looseAndApart() {
    auto& b = model();
    // The held item is cleared before the items are rebuilt, so nothing held points at a group
    // that no longer lies on the board.
    b.held = nullptr;
    b.boardItems.clear();
    b.boardItems.assignPieces(b.allPieces);
    b.state = TBoardState::playing;
    int i = 0;
    for (const auto& p : b.allPieces) {
        // Piece i lies at (2000 + 1000i, 3000 + 1000i), so the third piece, at index 2, is at
        // (4000, 5000), and every pair is at least 1000 apart on each axis.
        p->x = static_cast<float>(2000 + 1000 * i);
        p->y = static_cast<float>(3000 + 1000 * i);
        ++i;
    }
}

void BoardHelpers::drop(const TPuzelPtr& p) {
    // The model's drop works on what is held, so the piece is made the held item first.
    model().held = p;
    model()._upuscPuzel();
}

void BoardHelpers::drop(const TSpasowanePuzlePtr& g) {
    model().held = g;
    model()._upuscPuzel();
}

TSpasowanePuzlePtr BoardHelpers::snapTogether(const std::vector<TPuzelPtr>& pieces) {
    // From the second piece on, each is laid against the first earlier piece it neighbours and
    // dropped, so the board snaps it into the growing group.
    for (size_t i = 1; i < pieces.size(); ++i) {
        TPuzelPtr anchor;
        for (size_t j = 0; j < i && !anchor; ++j) {
            if (link(pieces[i], pieces[j])) anchor = pieces[j];
        }
        if (!anchor) {
            // The failure returns null without undoing the snaps already made.
            ADD_FAILURE() << "piece " << pieces[i]->id << " neighbours none before it";
            return nullptr;
        }
        placeAgainst(pieces[i], anchor);
        drop(pieces[i]);
    }
    // The result is the group the first piece ends up in.
    return model()._wGrupie(*pieces[0]);
}

::testing::AssertionResult BoardHelpers::groupsRigid() {
    // For each group, every member's offset from the first member must equal their offset at home,
    // compared exactly; for example, with the first member at home (0, 0) and now at (500, 300), a
    // member at home (160, 0) must lie at (660, 300).
    for (const auto& item : model().boardItems) {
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

::testing::AssertionResult BoardHelpers::boardConsistent() {
    const auto& b = model();
    // A multiset counts how often each piece appears on the board, whether loose or inside a
    // group.
    std::multiset<const TPuzel*> seen;
    for (const auto& item : b.boardItems) {
        if (const auto& p = item.piece()) {
            seen.insert(p.get());
        } else {
            // A group of fewer than two pieces is reported before its members are counted.
            if (item.group()->members.size() < 2) {
                return ::testing::AssertionFailure() << "a group of " << item.group()->members.size();
            }
            for (const auto& m : item.group()->members) seen.insert(m.get());
        }
    }
    std::set<const TPuzel*> all;
    for (const auto& p : b.allPieces) {
        // A piece listed twice in allPieces fails before its count on the board is checked.
        if (!all.insert(p.get()).second) return ::testing::AssertionFailure() << "piece twice in allPieces";
        // Each piece in allPieces must appear on the board exactly once.
        if (seen.count(p.get()) != 1) {
            return ::testing::AssertionFailure()
                   << "piece " << p->id << " lies on the board " << seen.count(p.get()) << " times";
        }
    }
    // Every piece of allPieces was counted once above, so any extra entries in seen are pieces
    // lying on the board that allPieces does not hold.
    if (seen.size() != all.size())
        return ::testing::AssertionFailure() << "a piece on the board is not in allPieces";
    return ::testing::AssertionSuccess();
}

} // namespace testing_support
