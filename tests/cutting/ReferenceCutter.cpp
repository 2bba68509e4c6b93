// The plain cutter used as the yardstick of the fast one.
#include "ReferenceCutter.h"

#include "platform/Random.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <set>
#include <utility>

namespace reference {
namespace {

// Pixels equal to this value mark "not part of the piece" in every pixmap the cutter builds. The
// bevels treat a step to or from it as a piece border.
constexpr uint32_t marker = 0x00FF00FF;

// Only the low 24 bits count, so alpha is ignored. A pixel is a cut line when all 24 are set.
bool isLine(uint32_t v) {
    return (v & 0xFFFFFF) == 0xFFFFFF;
}
// A lines pixel is free when it is neither a line nor already taken. A fill writes 0xFFFFFF00 into
// each pixel it takes, which leaves 0xFFFF00 in the low bits.
bool isFree(uint32_t v) {
    return (v & 0xFFFFFF) != 0xFFFFFF && (v & 0xFFFFFF) != 0xFFFF00;
}

// Adds by to each colour channel, clamps it to 0..255 and forces alpha to 255. For example,
// channel 250 with by 15 gives 255, and 10 with by -25 gives 0.
uint32_t shift(uint32_t c, int by) {
    auto ch = [&](uint32_t v) { return static_cast<uint32_t>(std::clamp(static_cast<int>(v) + by, 0, 255)); };
    return platform::argb(255, ch(platform::redOf(c)), ch(platform::greenOf(c)), ch(platform::blueOf(c)));
}

// pm is an 800 x 600 pixmap holding only the piece's pixels and the line pixels that border it;
// the rest is marker. The four bounds are in picture coordinates. edge gets one entry each time a
// free neighbour meets a line pixel, so the same pixel can appear more than once.
struct Fill {
    platform::PixmapPtr pm;
    int left, top, right, bottom;
    std::vector<TWsp> edge;
};

// Breadth-first flood over four-connected free pixels from (x, y). Each taken pixel is marked in
// lines, so no later visit or fill takes it again, and id is stored in owner at y * width + x. The
// seed itself is not marked here; it is copied and marked when a neighbour's visit reaches it.
Fill fill(const platform::Pixmap& picture, platform::Pixmap& lines, int x, int y, std::vector<int>& owner,
          int id) {
    const int maxX = picture.width() - 1, maxY = picture.height() - 1;
    Fill f{platform::Pixmap::create(800, 600, marker), 800, 800, 0, 0, {}};
    std::deque<TWsp> queue{TWsp(x, y, 0)};
    owner[y * picture.width() + x] = id;
    auto visit = [&](int nx, int ny) {
        const uint32_t l = lines.read(nx, ny);
        if (isFree(l)) {
            queue.emplace_back(nx, ny, 0);
            f.pm->write(nx, ny, picture.read(nx, ny));
            lines.write(nx, ny, 0xFFFFFF00);
            owner[ny * picture.width() + nx] = id;
        } else if (isLine(l)) {
            f.pm->write(nx, ny, picture.read(nx, ny));
            f.edge.emplace_back(nx, ny, 0);
        }
    };
    while (!queue.empty()) {
        const TWsp p = queue.front();
        queue.pop_front();
        // The bounds grow before the visit. They therefore also take in the line pixels and
        // foreign pixels beside the region, a one-pixel ring around it.
        if (p.y > 0) {
            f.top = std::min(f.top, p.y - 1);
            visit(p.x, p.y - 1);
        }
        if (p.x > 0) {
            f.left = std::min(f.left, p.x - 1);
            visit(p.x - 1, p.y);
        }
        if (p.x < maxX) {
            f.right = std::max(f.right, p.x + 1);
            visit(p.x + 1, p.y);
        }
        if (p.y < maxY) {
            f.bottom = std::max(f.bottom, p.y + 1);
            visit(p.x, p.y + 1);
        }
    }
    return f;
}

// Copies the fill's box into a pixmap of box size. The first three pixels of every run of
// non-marker pixels in a row are brightened by 45, 30 and 15: a row of marker, A, B, C, D gives
// A+45, B+30, C+15 and D unchanged.
platform::PixmapPtr bevelLeft(const Fill& f) {
    auto dst = platform::Pixmap::create(f.right - f.left + 1, f.bottom - f.top + 1, marker);
    uint32_t prev = 0;
    for (int y = f.top; y <= f.bottom; ++y) {
        int e = 0;
        for (int x = f.left; x <= f.right; ++x) {
            const uint32_t cur = f.pm->read(x, y);
            // x == f.left starts a run at the row's first pixel, because prev still holds the last
            // pixel of the row above.
            if ((prev == marker || x == f.left) && cur != marker) e = 3;
            if (cur != marker && e > 0) {
                dst->write(x - f.left, y - f.top, shift(cur, 15 * e));
                --e;
            } else {
                dst->write(x - f.left, y - f.top, cur);
            }
            prev = cur;
        }
    }
    return dst;
}

// Works in place on the box-sized image, column by column. The top three pixels of each run get
// +45, +30 and +15. When a run meets a marker, the up to four values read just before it are
// rewritten from those read values shifted by 0, -25, -50 and -75, darkest next to the marker. A
// run that reaches the last row gets no darkening.
void bevelTopBottom(platform::Pixmap& p, const Fill& f) {
    uint32_t prev = 0;
    for (int x = 0; x <= f.right - f.left; ++x) {
        int b = 0;
        std::deque<TWsp> recent;
        for (int y = 0; y <= f.bottom - f.top; ++y) {
            const uint32_t cur = p.read(x, y);
            uint32_t out = cur;
            if ((prev == marker || y == 0) && cur != marker) b = 3;
            // recent holds the column's last four read values, not yet this one, oldest first. So
            // k is 3 for the pixel right above the marker.
            if (prev != marker && cur == marker) {
                for (size_t k = 0; k < recent.size(); ++k) {
                    const TWsp& r = recent[k];
                    // Marker entries in recent belong to the gap before a short run and stay as
                    // they are.
                    if (static_cast<uint32_t>(r.value) != marker) {
                        p.write(r.x, r.y, shift(static_cast<uint32_t>(r.value), -25 * static_cast<int>(k)));
                    }
                }
            }
            if (cur != marker && b > 0) {
                out = shift(cur, 15 * b);
                --b;
            }
            p.write(x, y, out);
            recent.emplace_back(x, y, static_cast<int>(cur));
            if (recent.size() > 4) recent.pop_front();
            prev = cur;
        }
    }
}

} // namespace

// Seeds fills on a 5-pixel grid and turns each fill into a bevelled piece. It then patches in knot
// pixels that no fill reached, links pieces that share line pixels, and shuffles their ids. Taken
// pixels are overwritten in lines, so the caller's pixmap comes back changed.
Result cut(const platform::Pixmap& picture, platform::Pixmap& lines) {
    Result result;
    const int width = picture.width(), height = picture.height();
    std::vector<int> owner(width * height, -1);
    auto line = [&](int x, int y) {
        return x < 0 || y < 0 || x >= width || y >= height || isLine(lines.read(x, y));
    };
    // A pixel with only line pixels beside it (where lines meet) is no place to start a piece.
    auto knot = [&](int x, int y) {
        return line(x, y - 1) && line(x - 1, y) && line(x + 1, y) && line(x, y + 1);
    };
    // Seeds lie at (5j - 2, 5i - 2) with i and j from 5. For an 800 x 600 picture, x runs 23, 28,
    // ... 793 and y runs 23, ... 593, so no fill starts in the outer 23 pixels.
    for (int i = 5; i <= height / 5 - 1; ++i) {
        for (int j = 5; j <= width / 5 - 1; ++j) {
            if (!isFree(lines.read(5 * j - 2, 5 * i - 2)) || knot(5 * j - 2, 5 * i - 2)) continue;
            Fill f =
                fill(picture, lines, 5 * j - 2, 5 * i - 2, owner, static_cast<int>(result.inOrder.size()));
            auto image = bevelLeft(f);
            bevelTopBottom(*image, f);
            for (int y = 0; y < image->height(); ++y) {
                for (int x = 0; x < image->width(); ++x) {
                    const uint32_t v = image->read(x, y);
                    // Pixels whose colour bits equal the marker's become fully transparent; every
                    // other pixel becomes opaque.
                    image->write(x, y, (v & 0xFFFFFF) == 0xFF00FF ? (v & 0xFFFFFF) : (v | 0xFF000000u));
                }
            }
            Piece piece;
            // The id equals the piece's index in inOrder. owner, edgeSets and the link search rely
            // on that to index pieces.
            piece.id = static_cast<int>(result.inOrder.size());
            piece.homeX = static_cast<float>(f.left);
            piece.homeY = static_cast<float>(f.top);
            piece.image = image;
            piece.edge = std::move(f.edge);
            result.inOrder.push_back(std::move(piece));
        }
    }

    // A pixel no fill reached, with only line pixels beside it, goes to the pieces that took a diagonal
    // neighbour.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Each unowned knot is copied into every piece that owns one of its up to four
            // diagonal neighbours. It goes at its picture position minus that piece's home, so
            // neighbouring pieces may share it.
            if (owner[y * width + x] >= 0 || !knot(x, y)) continue;
            for (int dy : {-1, 1}) {
                for (int dx : {-1, 1}) {
                    if (x + dx < 0 || y + dy < 0 || x + dx >= width || y + dy >= height) continue;
                    const int id = owner[(y + dy) * width + x + dx];
                    if (id < 0) continue;
                    Piece& p = result.inOrder[id];
                    const uint32_t c = picture.read(x, y);
                    p.image->write(x - static_cast<int>(p.homeX), y - static_cast<int>(p.homeY),
                                   (c & 0xFFFFFF) == 0xFF00FF ? (c & 0xFFFFFF) : (c | 0xFF000000u));
                }
            }
        }
    }

    std::vector<std::set<std::pair<int, int>>> edgeSets;
    for (const Piece& p : result.inOrder) {
        std::set<std::pair<int, int>> s;
        for (const TWsp& e : p.edge) s.emplace(e.x, e.y);
        edgeSets.push_back(std::move(s));
    }
    for (Piece& p : result.inOrder) {
        int count = 0;
        for (const TWsp& e : p.edge) {
            // Only every 15th edge entry is tried, counting skipped ones, and never one on the
            // picture border. A tried entry adds at most one link: to the first other piece whose
            // edge holds the same pixel and to which p has no link yet.
            if (count % 15 == 0 && e.x > 0 && e.x < width - 1 && e.y > 0 && e.y < height - 1) {
                for (const Piece& q : result.inOrder) {
                    if (q.id == p.id || !edgeSets[q.id].count({e.x, e.y})) continue;
                    if (std::any_of(p.links.begin(), p.links.end(),
                                    [&](const Link& l) { return l.neighbourId == q.id; })) {
                        continue;
                    }
                    // The home gaps are truncated to int. The last two values are 1 when q's home
                    // lies left of (or above) p's, -1 when right of (or below) it, and 0 when
                    // equal. Links are one-way: q gets a link to p only from its own sampled
                    // entries.
                    Link l{q.id,
                           0,
                           static_cast<int>(std::fabs(p.homeX - q.homeX)),
                           static_cast<int>(std::fabs(p.homeY - q.homeY)),
                           q.homeX < p.homeX ? 1 : (q.homeX > p.homeX ? -1 : 0),
                           q.homeY < p.homeY ? 1 : (q.homeY > p.homeY ? -1 : 0)};
                    // Straight-line gap between the homes; for example, dx 3 and dy 4 give 5.
                    l.distance = std::sqrt(static_cast<float>(l.dx * l.dx + l.dy * l.dy));
                    p.links.push_back(l);
                    break;
                }
            }
            ++count;
        }
    }

    std::vector<int> order;
    for (const Piece& p : result.inOrder) order.push_back(p.id);
    // Each of the 100 rounds moves the ids at 1-based positions a and b to the end, a first. With
    // [0, 1, 2, 3], a = 2 and b = 4 give [0, 2, 1, 3]; when a == b, only one id moves. The count
    // of ids never changes.
    for (int round = 0; round < 100 && !order.empty(); ++round) {
        const int n = static_cast<int>(order.size());
        const int a = platform::Rand(1, n), b = platform::Rand(1, n);
        std::vector<int> next;
        for (int k = 1; k <= n; ++k) {
            if (k != a && k != b) next.push_back(order[k - 1]);
        }
        next.push_back(order[a - 1]);
        if (a != b) next.push_back(order[b - 1]);
        order = std::move(next);
    }
    result.shuffled = std::move(order);
    return result;
}

} // namespace reference
