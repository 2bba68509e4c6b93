// Many thousands of random drops over all four picture sets: near fits, exact fits, mirrored fits,
// misses and group-on-group drops. After every drop each piece lies on the board exactly once, every
// group has two members or more and keeps its pieces exactly where they belong to each other.
#include "BoardFixture.h"

#include "audio/TOptions.h"
#include "platform/Random.h"
#include "play/TSpark.h"

#include <chrono>
#include <cstdlib>
#include <gtest/gtest.h>

using testing_support::BoardTest;

namespace {

class SoakTest : public BoardTest {
  protected:
    // A random item of the board, to carry.
    TBoardItem randomItem(platform::Random& rng) {
        return model().boardItems[static_cast<size_t>(rng.range(0, static_cast<int>(model().boardItems.size()) - 1))];
    }
    // A random piece outside `item` that neighbours one of its pieces, with that piece; null if none.
    std::pair<TPuzelPtr, TPuzelPtr> randomFit(platform::Random& rng, const TBoardItem& item) {
        std::vector<std::pair<TPuzelPtr, TPuzelPtr>> candidates;
        const std::vector<TPuzelPtr> mine = item.isPiece() ? std::vector<TPuzelPtr>{item.piece()} : item.group()->members;
        for (const auto& m : mine) {
            for (const auto& l : m->neighbours) {
                const auto q = l->puzel();
                if (std::find(mine.begin(), mine.end(), q) == mine.end()) candidates.emplace_back(m, q);
            }
        }
        if (candidates.empty()) return {};
        return candidates[static_cast<size_t>(rng.range(0, static_cast<int>(candidates.size()) - 1))];
    }
    // Moves the item so that `member` lies at (x, y).
    static void moveItem(const TBoardItem& item, const TPuzelPtr& member, int x, int y) {
        if (item.isPiece()) {
            member->x = static_cast<float>(x);
            member->y = static_cast<float>(y);
        } else {
            const auto& g = item.group();
            g->move(static_cast<int>(g->x) + x - static_cast<int>(member->x),
                    static_cast<int>(g->y) + y - static_cast<int>(member->y));
        }
    }
    void scatter(platform::Random& rng) {
        looseAndApart();
        for (const auto& p : model().allPieces) {
            p->x = static_cast<float>(rng.range(-50, 750));
            p->y = static_cast<float>(rng.range(-50, 550));
        }
    }
};

TEST_F(SoakTest, RandomDropsKeepEveryPieceInOnePlaceAndEveryGroupRigid) {
    const char* env = std::getenv("TESSARO_SOAK_DROPS");
    const int drops = env ? std::atoi(env) : 20000;
    options->soundVol = 0; // thousands of clicks would pile up channels
    platform::Random rng(20261212);
    const auto start = std::chrono::steady_clock::now();
    int done = 0, snaps = 0, completions = 0, groupDrops = 0;
    for (int set = 0; done < drops; set = (set + 1) % 4) {
        cut(set);
        scatter(rng);
        for (int n = 0; n < drops / 8 && done < drops; ++n, ++done) {
            if (board().state() != "GRA") {
                ++completions;
                scatter(rng);
            }
            const TBoardItem item = randomItem(rng);
            const auto [member, other] = randomFit(rng, item);
            const int kind = rng.range(0, 9);
            if (member && kind <= 7) {
                const auto l = link(member, other);
                const int sx = l->dx * l->signX, sy = l->dy * l->signY;
                int x = static_cast<int>(other->x) + sx, y = static_cast<int>(other->y) + sy;
                if (kind <= 2) { // near fit, sometimes just outside the tolerance
                    x += rng.range(-5, 5);
                    y += rng.range(-5, 5);
                } else if (kind <= 4) { // mirrored, near
                    x -= 2 * sx + rng.range(-4, 4);
                    y -= 2 * sy + rng.range(-4, 4);
                }
                moveItem(item, member, x, y);
            } else {
                const auto& any = item.isPiece() ? item.piece() : item.group()->members.front();
                moveItem(item, any, rng.range(-100, 800), rng.range(-100, 600));
            }
            const size_t before = model().boardItems.size();
            groupDrops += item.isGroup();
            if (item.isPiece()) {
                drop(item.piece());
            } else {
                drop(item.group());
            }
            snaps += model().boardItems.size() < before;
            ASSERT_EQ(model().held, nullptr);
            ASSERT_TRUE(boardConsistent()) << "after drop " << done;
            ASSERT_TRUE(groupsRigid()) << "after drop " << done;
            if (SparkList.size() > 5000) SparkList.clear();
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%d drops (%d of groups), %d snaps, %d puzzles finished, in %.2f s\n", done, groupDrops, snaps,
                completions, seconds);
}

} // namespace
