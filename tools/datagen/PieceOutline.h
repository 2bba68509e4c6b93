// A jigsaw piece's outline as straight lines and cubic curves, so that one drawing can be written as
// SVG path data and also flattened into a polygon for the raster art: the desktop icon's scalable and
// pixel sizes are then the same piece.
#pragma once

#include "Maths.h"
#include "Shapes.h"

#include <string>
#include <vector>

namespace datagen {

class Outline {
  public:
    // A straight stretch is a curve whose controls lie on it; it is written as a line.
    struct Segment {
        Vec2 from, control1, control2, to;
        bool straight = false;
    };

    void lineTo(Vec2 from, Vec2 to) { segments_.push_back({from, from, to, to, true}); }
    void curveTo(Vec2 from, Vec2 control1, Vec2 control2, Vec2 to) {
        segments_.push_back({from, control1, control2, to, false});
    }
    const std::vector<Segment>& segments() const { return segments_; }

    // "M x y L ... C ... Z" with two decimals, the same text on every run.
    std::string svgPath() const;
    // The closed outline as points, each curve cut into `steps` straight pieces, scaled by `scale`.
    std::vector<Vec2> polygon(int steps, float scale) const;
    // The smallest box holding every point of the polygon.
    void bounds(Vec2& low, Vec2& high) const;

  private:
    std::vector<Segment> segments_;
};

// A square piece of side `side` with its body's top-left corner at `corner`. Each side carries a tab
// (+1 out, -1 in, 0 flat), top, right, bottom, left; a tab reaches 0.3 x side beyond the body.
Outline jigsawOutline(Vec2 corner, float side, PieceSides sides);
constexpr float tabReach = 0.3f;

} // namespace datagen
