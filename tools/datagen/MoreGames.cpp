// The more-games screen: three columns, each one of the game's puzzles (its picture with the game's
// own cut lines for it, its title and a line about it) and each with a page of its own in web/; a bar
// for the two buttons, the larger previews shown while a column is hovered and the "More info" badge
// drawn over them.
#include "CutLines.h"
#include "Generators.h"
#include "Shapes.h"
#include "Style.h"

#include <vector>

namespace datagen {
namespace {

struct Column {
    int x, width;
    const char* title;
    std::vector<const char*> lines;
    // The puzzle: which picture (in the order makePictures returns them), its grid and cut style,
    // and the point of the picture the column is centred on.
    int picture;
    int columns, rows, style;
    float focusX;
};

// The same puzzles, in the same order, as the pages the game opens for the columns.
const Column columns[3] = {
    {0, 266, "Mountain Lake", {"12 big pieces", "cut in gentle arcs"}, 0, 4, 3, 1, 440},
    {273, 257, "Stone Mosaic", {"30 pieces with", "arrow-shaped tabs"}, 2, 6, 5, 2, 320},
    {536, 264, "Flower Garden", {"48 pieces with", "classic round knobs"}, 3, 8, 6, 0, 470},
};
constexpr int columnHeight = 537;

// The picture with its puzzle's cut lines pressed in, scaled to the column's height and cropped
// around the focus point.
Canvas puzzleArt(const Column& col, const Canvas& picture) {
    Canvas cut = picture;
    const Canvas lines = cutLinesMask(col.columns, col.rows, col.style, picture.width(), picture.height(),
                                      0x5eed00 + static_cast<uint64_t>(col.picture));
    cut.drawTinted(lines, 1, 1, hex(0x000000), 0.35f);
    cut.drawTinted(lines, 0, 0, hex(0xffffff), 0.55f);
    const float scale = static_cast<float>(columnHeight) / static_cast<float>(picture.height());
    const float left =
        std::clamp(col.focusX - col.width / (2 * scale), 0.0f, picture.width() - col.width / scale);
    Canvas art(col.width, columnHeight);
    art.paint([&](float x, float y) {
        const Rgba p = cut.sample(left + x / scale, y / scale);
        return Colour{p.r, p.g, p.b};
    });
    return art;
}

void drawTexts(Canvas& c, Lettering& lettering, const Column& col, float cx, bool preview) {
    // A dark band under the lines keeps them readable over any art.
    c.fill([&](float x, float y) { return sdRoundRect(x, y, cx, 470, cx + 10, 60, 0); },
           [&](float, float y) {
               return Ink{hex(0x081820), 0.6f * smoothstep(410, 450, y)};
           });
    drawLabel(c, lettering, col.title, cx, 44, titleLabel(preview ? 30 : 26));
    float y = preview ? 468 : 472;
    for (const char* line : col.lines) {
        drawLabel(c, lettering, line, cx, y, plainLabel(preview ? 16 : 14));
        y += preview ? 24 : 20;
    }
}

} // namespace

void makeMoreGames(DataTree& tree, Lettering& lettering, const std::vector<Canvas>& pictures) {
    const std::string origin = "generated: more-games screen (tools/datagen/MoreGames.cpp)";
    Canvas screen(800, 600);
    screen.paint([](float, float y) { return mix(hex(0x10293d), hex(0x0a1a28), y / 600); });
    for (int i = 0; i < 3; ++i) {
        const Column& col = columns[i];
        Canvas art = puzzleArt(col, pictures.at(static_cast<size_t>(col.picture)));
        // At rest the columns are a little dimmed; the preview shows them in full light.
        Canvas resting = art;
        resting.recolour([&](float x, float y) {
            const Rgba p = art.at(static_cast<int>(x), static_cast<int>(y));
            return Ink{Colour{p.r, p.g, p.b} * 0.82f, 1};
        });
        drawTexts(resting, lettering, col, col.width / 2.0f, false);
        screen.draw(resting, col.x, 0);

        Canvas preview = art;
        drawTexts(preview, lettering, col, col.width / 2.0f, true);
        preview.fill(
            [&](float x, float y) {
                return std::fabs(sdRoundRect(x, y, col.width / 2.0f, columnHeight / 2.0f,
                                             col.width / 2.0f - 3, columnHeight / 2.0f - 3, 8)) -
                       2;
            },
            hex(0xffc35a));
        tree.savePng("gfx/gui/mg_0" + std::to_string(i + 1) + ".png", preview, origin);
    }
    // The bar for the two buttons.
    screen.fill([](float x, float y) { return sdRoundRect(x, y, 400, 568.5f, 400, 31.5f, 0); },
                [](float, float y) {
                    return Ink{mix(hex(0x1f5a6e), hex(0x10293d), (y - 537) / 63), 1};
                });
    screen.fill([](float x, float y) { return sdRoundRect(x, y, 400, 538, 400, 1, 0); }, hex(0x9fe0da), 0.6f);
    LabelStyle caption = plainLabel(14);
    caption.bottom = hex(0xd9f3f0);
    drawLabelLeft(screen, lettering, "Read about our puzzles", 16, 568, caption);
    tree.saveJpeg("gfx/moreGames.jpg", screen, origin);

    // The badge: drawn centred over the hovered column.
    Canvas badge(176, 44);
    drawButtonBody(badge, {3, 3, 170, 36}, 18, Look::hover);
    badge.fill([](float x, float y) { return sdCircle(x, y, 24, 21, 12); }, hex(0xffffff), 0.95f);
    drawIcon(badge, Icon::info, 24, 21, 15, hex(0xd2541a));
    drawButtonLabel(badge, lettering, "More info", 18, 100, 21, Look::hover);
    tree.savePng("gfx/gui/more_info.png", badge, origin);
}

} // namespace datagen
