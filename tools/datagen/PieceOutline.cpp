// Jigsaw outlines made of lines and cubic curves, written as SVG path data or flattened.
#include "PieceOutline.h"

#include <cstdio>

namespace datagen {

namespace {

std::string number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    std::string s = text;
    if (s == "-0.00") s = "0.00";
    return s;
}

std::string point(Vec2 p) {
    return number(p.x) + " " + number(p.y);
}

Vec2 along(const Outline::Segment& s, float t) {
    const float u = 1 - t;
    return s.from * (u * u * u) + s.control1 * (3 * u * u * t) + s.control2 * (3 * u * t * t) +
           s.to * (t * t * t);
}

// The tab along a side of length 1 from (0, 0) to (1, 0), with v pointing out of the piece: a narrow
// neck and a round head about 0.28 of the side wide, symmetric about the middle.
struct TabCurve {
    Vec2 control1, control2, to;
};
constexpr Vec2 tabStart{0.36f, 0};
constexpr TabCurve tab[4] = {
    {{0.44f, 0}, {0.46f, 0.05f}, {0.42f, 0.09f}},
    {{0.36f, 0.15f}, {0.33f, tabReach}, {0.50f, tabReach}},
    {{0.67f, tabReach}, {0.64f, 0.15f}, {0.58f, 0.09f}},
    {{0.54f, 0.05f}, {0.56f, 0}, {0.64f, 0}},
};

} // namespace

std::string Outline::svgPath() const {
    if (segments_.empty()) return {};
    // Built by appending: GCC 12 warns falsely about "literal" + string here.
    std::string d = "M";
    d += point(segments_.front().from);
    for (const auto& s : segments_) {
        if (s.straight) {
            d += " L";
            d += point(s.to);
        } else {
            d += " C";
            d += point(s.control1);
            d += ' ';
            d += point(s.control2);
            d += ' ';
            d += point(s.to);
        }
    }
    d += " Z";
    return d;
}

std::vector<Vec2> Outline::polygon(int steps, float scale) const {
    std::vector<Vec2> points;
    for (const auto& s : segments_) {
        points.push_back(s.from * scale);
        if (s.straight) continue;
        for (int i = 1; i < steps; ++i) points.push_back(along(s, static_cast<float>(i) / steps) * scale);
    }
    return points;
}

void Outline::bounds(Vec2& low, Vec2& high) const {
    low = {1e9f, 1e9f};
    high = {-1e9f, -1e9f};
    for (const Vec2 p : polygon(32, 1)) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
}

Outline jigsawOutline(Vec2 corner, float side, PieceSides sides) {
    // Clockwise on screen (y down): along each side, "out" is the direction turned a quarter to the left.
    const Vec2 starts[4] = {corner, corner + Vec2{side, 0}, corner + Vec2{side, side},
                            corner + Vec2{0, side}};
    const Vec2 directions[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    const int kinds[4] = {sides.top, sides.right, sides.bottom, sides.left};
    Outline outline;
    for (int i = 0; i < 4; ++i) {
        const Vec2 d = directions[i], out{d.y, -d.x};
        const float sign = static_cast<float>(kinds[i]);
        auto at = [&](Vec2 local) {
            return starts[i] + d * (local.x * side) + out * (local.y * side * sign);
        };
        const Vec2 end = starts[i] + d * side;
        if (kinds[i] == 0) {
            outline.lineTo(starts[i], end);
            continue;
        }
        outline.lineTo(starts[i], at(tabStart));
        Vec2 from = at(tabStart);
        for (const auto& c : tab) {
            outline.curveTo(from, at(c.control1), at(c.control2), at(c.to));
            from = at(c.to);
        }
        outline.lineTo(from, end);
    }
    return outline;
}

} // namespace datagen
