// Planning the solve of a board and scripting it.
#include "SolvePlan.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace testing_support {

namespace {

struct Box {
    float x0, y0, x1, y1;
    bool covers(float x, float y) const { return x0 < x && x < x1 && y0 < y && y < y1; }
};

Box boxOf(const TPuzel& p, float x, float y) {
    return {x, y, x + static_cast<float>(p.image->width()), y + static_cast<float>(p.image->height())};
}

// Plans the solve of the board as a player would do it: the first piece carried to where the picture
// fits on the screen, then every other piece carried against a neighbour already placed, 1 to 3 pixels
// off, picked at a point of it that nothing lies on, alternately by click-and-click and by holding the
// button. The drawing order follows the game's rules: a piece that fits nothing goes on top, the
// group made by the first snap goes on top and keeps its place as it grows.
struct SolvePlan {
    struct Move {
        TPuzelPtr piece;
        Point pick, drop;
        bool hold;
    };
    std::vector<Move> moves;

    // Tries every piece as the first one and a few places for the picture.
    explicit SolvePlan(const TBoard& board) {
        const Point origins[] = {{80, 70}, {80, 60}, {100, 80}, {60, 50}, {120, 90}};
        for (const auto& origin : origins) {
            for (auto item = board.boardItems.end(); item != board.boardItems.begin();) {
                --item;
                if (plan(board, item->piece(), origin)) return;
            }
        }
    }

    bool plan(const TBoard& board, const TPuzelPtr& anchor, Point origin) {
        moves.clear();
        std::vector<TPuzelPtr> loose; // bottom first
        for (const auto& item : board.boardItems) loose.push_back(item.piece());
        std::map<const TPuzel*, Box> at;
        for (const auto& p : loose) at[p.get()] = boxOf(*p, p->x, p->y);
        std::vector<TPuzelPtr> placed;
        // Where the picture's top-left will lie.
        const float originX = static_cast<float>(origin.x), originY = static_cast<float>(origin.y);
        const Box area{originX, originY, originX + static_cast<float>(board.pictureWidth()),
                       originY + static_cast<float>(board.pictureHeight())};
        // How much of a piece lies where the picture is assembled: such pieces go first, before the
        // growing group covers them.
        auto inArea = [&](const TPuzelPtr& p) {
            const Box b = at[p.get()];
            return std::max(0.0f, std::min(b.x1, area.x1) - std::max(b.x0, area.x0)) *
                   std::max(0.0f, std::min(b.y1, area.y1) - std::max(b.y0, area.y0));
        };
        auto target = [&](const TPuzel& p) {
            return Point{static_cast<int>(originX + p.homeX), static_cast<int>(originY + p.homeY)};
        };
        // A point of p's box under no box drawn above it, away from the toolbar.
        auto freePoint = [&](const TPuzelPtr& p) -> std::optional<Point> {
            const Box own = at[p.get()];
            std::vector<Box> above;
            bool seen = false;
            for (const auto& q : loose) {
                if (seen) above.push_back(at[q.get()]);
                seen = seen || q == p;
            }
            for (const auto& q : placed) above.push_back(at[q.get()]);
            for (float fy = 0.5f; fy > 0.05f; fy -= 0.1f) {
                for (float fx : {0.5f, 0.3f, 0.7f, 0.15f, 0.85f}) {
                    for (float sy : {fy, 1 - fy}) {
                        const float x = std::floor(own.x0 + (own.x1 - own.x0) * fx);
                        const float y = std::floor(own.y0 + (own.y1 - own.y0) * sy);
                        if (y < 45 || x < 1 || y < 1 || x > 798 || y > 598) continue;
                        if (!own.covers(x, y)) continue;
                        if (std::none_of(above.begin(), above.end(), [&](const Box& b) { return b.covers(x, y); }))
                            return Point{static_cast<int>(x), static_cast<int>(y)};
                    }
                }
            }
            return std::nullopt;
        };
        auto carry = [&](const TPuzelPtr& p, int offX, int offY) {
            const auto pick = freePoint(p);
            if (!pick) return false;
            const Point t = target(*p);
            const int w = p->image->width(), h = p->image->height();
            // The carried piece hangs centred under the cursor.
            moves.push_back({p, *pick, {t.x + offX + w / 2, t.y + offY + h / 2}, moves.size() % 2 == 1});
            at[p.get()] = boxOf(*p, static_cast<float>(t.x + offX), static_cast<float>(t.y + offY));
            std::erase(loose, p);
            if (placed.empty()) loose.push_back(p); // fits nothing: on top
            if (placed.size() == 1) {               // the first snap makes the group, on top
                std::erase(loose, placed.front());
            }
            placed.push_back(p);
            // Placed pieces sit exactly on the grid after the snap.
            at[p.get()] = boxOf(*p, static_cast<float>(t.x), static_cast<float>(t.y));
            return true;
        };
        if (!carry(anchor, 0, 0)) return false;
        const int offsets[][2] = {{2, -1}, {-3, 2}, {1, 3}, {-2, -3}, {3, 0}, {0, -2}};
        while (placed.size() < board.allPieces.size()) {
            std::vector<TPuzelPtr> candidates;
            for (const auto& p : board.allPieces) {
                if (std::find(placed.begin(), placed.end(), p) != placed.end()) continue;
                if (std::any_of(placed.begin(), placed.end(),
                                [&](const TPuzelPtr& q) { return TSasiad::getByPuzel(q, p) != nullptr; }))
                    candidates.push_back(p);
            }
            std::stable_sort(candidates.begin(), candidates.end(),
                             [&](const TPuzelPtr& a, const TPuzelPtr& b) { return inArea(a) > inArea(b); });
            const auto& off = offsets[moves.size() % 6];
            if (std::none_of(candidates.begin(), candidates.end(),
                             [&](const TPuzelPtr& p) { return carry(p, off[0], off[1]); }))
                return false;
        }
        return true;
    }
};



} // namespace

std::vector<SolveMove> planSolve(const TBoard& board) {
    std::vector<SolveMove> moves;
    for (const auto& m : SolvePlan(board).moves) moves.push_back({m.piece->id, m.pick, m.drop, m.hold});
    return moves;
}

Script solveScript(const std::vector<SolveMove>& moves) {
    Script script;
    for (const auto& m : moves) {
        if (m.hold) {
            script.drag(m.pick, m.drop, 40); // held over half a second: dropped on release
        } else {
            script.click(m.pick).move(m.drop).afterFrames(2).click(m.drop);
        }
        script.afterFrames(2);
    }
    return script;
}

} // namespace testing_support
