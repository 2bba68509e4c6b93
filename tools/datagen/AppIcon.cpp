// The game's desktop icon: a glossy teal jigsaw piece in the look of the game's buttons, written as an
// SVG for scalable use and painted at the pixel sizes desktops ask for. Both come from one outline and
// one list of layers (shadow, gradient body, gloss, dark rim), so every size is the same drawing.
#include "Generators.h"
#include "PieceOutline.h"

#include <cstdio>

namespace datagen {

namespace {

constexpr float design = 256; // the icon is designed on a 256-unit square
constexpr float side = 168;   // the piece's body; its two outward tabs reach 0.3 of it further
constexpr float lift = 5;     // the piece sits a little high, leaving room for its shadow below
constexpr float rimWidth = 6;
constexpr float shadowDy = 5, shadowBlur = 4, shadowAlpha = 0.35f;
constexpr float glossAlpha = 0.38f, glossReach = 0.55f; // of the piece's height, from its top

const Colour bodyTop = hex(0x4cc3bb), bodyBottom = hex(0x17707e), rim = hex(0x0b3f4a);

Outline pieceOutline() {
    const float extent = side * (1 + tabReach);
    const float margin = (design - extent) / 2;
    // Tabs out at the top and right, in at the bottom and left.
    return jigsawOutline({margin, margin - lift + side * tabReach}, side, {1, 1, -1, -1});
}

std::string hexOf(Colour c) {
    auto channel = [](float v) { return static_cast<unsigned>(clamp01(v) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", channel(c.r), channel(c.g), channel(c.b));
    return text;
}

std::string fixed(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

std::string svgIcon(const Outline& outline) {
    Vec2 low, high;
    outline.bounds(low, high);
    const std::string d = outline.svgPath();
    const std::string y1 = fixed(low.y), y2 = fixed(high.y),
                      glossEnd = fixed(low.y + (high.y - low.y) * glossReach);
    std::string svg;
    svg += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    svg +=
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
    svg += "  <title>Tessaro Puzzle Game</title>\n";
    svg += "  <defs>\n";
    svg += "    <linearGradient id=\"body\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + y1 +
           "\" x2=\"0\" y2=\"" + y2 + "\">\n";
    svg += "      <stop offset=\"0\" stop-color=\"" + hexOf(bodyTop) + "\"/>\n";
    svg += "      <stop offset=\"1\" stop-color=\"" + hexOf(bodyBottom) + "\"/>\n";
    svg += "    </linearGradient>\n";
    svg += "    <linearGradient id=\"gloss\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + y1 +
           "\" x2=\"0\" y2=\"" + glossEnd + "\">\n";
    svg += "      <stop offset=\"0\" stop-color=\"#ffffff\" stop-opacity=\"" + fixed(glossAlpha) + "\"/>\n";
    svg += "      <stop offset=\"1\" stop-color=\"#ffffff\" stop-opacity=\"0\"/>\n";
    svg += "    </linearGradient>\n";
    svg += "    <filter id=\"shadow\" x=\"-20%\" y=\"-20%\" width=\"140%\" height=\"140%\">\n";
    svg += "      <feGaussianBlur stdDeviation=\"" + fixed(shadowBlur) + "\"/>\n";
    svg += "    </filter>\n";
    svg += "    <path id=\"piece\" d=\"" + d + "\"/>\n";
    svg += "  </defs>\n";
    svg += "  <g opacity=\"" + fixed(shadowAlpha) + "\" filter=\"url(#shadow)\">\n";
    svg += "    <use href=\"#piece\" transform=\"translate(0 " + fixed(shadowDy) +
           ")\" fill=\"#000000\" stroke=\"#000000\" stroke-width=\"" + fixed(rimWidth) + "\"/>\n";
    svg += "  </g>\n";
    svg += "  <use href=\"#piece\" fill=\"url(#body)\"/>\n";
    svg += "  <use href=\"#piece\" fill=\"url(#gloss)\"/>\n";
    svg += "  <use href=\"#piece\" fill=\"none\" stroke=\"" + hexOf(rim) + "\" stroke-width=\"" +
           fixed(rimWidth) + "\" stroke-linejoin=\"round\"/>\n";
    svg += "</svg>\n";
    return svg;
}

// The same layers in pixels. Small sizes keep a rim of at least a pixel and a shadow of at least a
// pixel's drop, as a hand-drawn small icon would, and the smallest has no shadow at all: there it
// would only blur the piece's edge.
Canvas rasterIcon(const Outline& outline, int size) {
    const float s = size / design;
    const std::vector<Vec2> polygon = outline.polygon(24, s);
    Vec2 low, high;
    outline.bounds(low, high);
    const float top = low.y * s, height = (high.y - low.y) * s;
    const float rimPx = std::max(rimWidth * s, 1.0f);
    const float dy = std::max(shadowDy * s, 1.0f), blur = std::max(shadowBlur * s, 0.5f);
    auto sdf = [&](float x, float y) { return sdPolygon(x, y, polygon); };

    Canvas c(size, size);
    if (size >= 32) {
        Canvas shadow(size, size);
        shadow.fill([&](float x, float y) { return sdf(x, y - dy) - rimPx / 2; }, hex(0x000000), 1);
        c.draw(shadow.blurred(blur), 0, 0, shadowAlpha);
    }
    c.fill(sdf, [&](float, float y) {
        return Ink{mix(bodyTop, bodyBottom, clamp01((y - top) / height)), 1};
    });
    c.fill(sdf, [&](float, float y) {
        return Ink{{1, 1, 1}, glossAlpha * (1 - clamp01((y - top) / (height * glossReach)))};
    });
    c.fill([&](float x, float y) { return std::fabs(sdf(x, y)) - rimPx / 2; }, rim);
    return c;
}

} // namespace

const int appIconSizes[appIconSizeCount] = {16, 32, 48, 64, 128, 256};

void makeAppIcon(DataTree& tree) {
    const std::string origin = "generated: the desktop icon (tools/datagen/AppIcon.cpp)";
    const Outline outline = pieceOutline();
    tree.saveText("gfx/icon/scalable.svg", svgIcon(outline), origin);
    for (const int size : appIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        tree.savePng("gfx/icon/" + name + ".png", rasterIcon(outline, size), origin);
    }
}

} // namespace datagen
