// One jigsaw piece: its image, home in the picture, cut-line pixels and neighbour links; on the board
// it casts a soft shadow, pulses while it is the hint and can fly home. Hover and picking are the
// board's to decide: it sets `hover` and `picked`.
#pragma once

#include "core/TWsp.h"
#include "cutting/TSasiad.h"
#include "platform/Image.h"

#include <memory>
#include <vector>

class TPuzel {
  public:
    std::vector<TSasiadPtr> neighbours;
    // Cut-line pixels around the piece in picture coordinates, in the order the fill met them.
    std::vector<TWsp> edgePixels;
    platform::ImagePtr image;
    int id = 0;
    float x = 0;
    float y = 0;
    float homeX = 0;
    float homeY = 0;
    float curveX = 0;
    float curveY = 0;
    float controlX = 0;
    float controlY = 0;
    int hover = 0;
    int picked = 0;
    int hint = 0;
    float pulse = 255;
    float pulseDir = -1;
    int drawOrder = 0;
    float shadowAlpha = 0;
    float targetAlpha = 0;
    float curveT = 0;

    // One step of the flight home along the curve; nothing once arrived (curveT 1). True when the
    // piece moved, which leaves a spark behind it.
    bool updateCurve();
    int _zgadzaSie(const TWsp& p) const;
    int _nieSasiad(const std::shared_ptr<TPuzel>& other) const;
    void drawShadow(float scale, float dx, float dy);
    void drawCurve(float scale, int dx, int dy);
    void draw(float scale, int dx, int dy);
    // Whether (px, py) lies strictly inside the image where the piece lies now.
    bool covers(float px, float py) const;
    // Clears the hint of every piece of the puzzle.
    static void oczysc(const std::vector<std::shared_ptr<TPuzel>>& pieces);
    // 1 when the centre of the image lies strictly inside the rectangle (negative sizes allowed).
    int wObszarze(int x, int y, int w, int h) const;
    void alphaUpdate();

    int width() const { return image ? image->width() : 0; }
    int height() const { return image ? image->height() : 0; }

  private:
    void _drawAt(float scale, float px, float py);
    // Makes shadowImage_ for the shadow's strength now and the scale.
    void _composeShadow(float scale);

    // The shadow's layers as one image, kept while its strength and scale stay the same.
    platform::ImagePtr shadowImage_;
    float shadowImageAlpha_ = -1;
    float shadowImageScale_ = -1;
};

using TPuzelPtr = std::shared_ptr<TPuzel>;
