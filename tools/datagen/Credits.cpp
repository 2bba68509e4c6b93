// The credits card: drawn in the style of the rest of the art, then cut into 8 x 6 jigsaw pieces by
// the game's own cut-line generator and cutter. Each piece is written as gfx/credits/p<id>.png and
// its place on the screen (the card centred over the main menu) into dane/credits.tsc.
#include "CutLines.h"
#include "Generators.h"
#include "Shapes.h"
#include "Style.h"

#include "cutting/TRozcinacz.h"
#include "platform/System.h"
#include "storage/TSCFunctions.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace datagen {
namespace {

constexpr int cardWidth = 640, cardHeight = 480;
constexpr int columns = 8, rows = 6;
// Centred on the 800 x 600 screen: the menu's floating pieces still show around it.
constexpr int cardLeft = (800 - cardWidth) / 2, cardTop = (600 - cardHeight) / 2;
constexpr int cutStyle = 0;             // round knobs, as on the menu picture
constexpr uint64_t cutSeed = 0x7e55a20; // the same cut lines on every run

struct Credit {
    const char* what;
    const char* licence;
};
const Credit libraries[] = {
    {"SDL2 and SDL2_mixer", "zlib"},
    {"libpng", "libpng"},
    {"zlib", "zlib"},
    {"libjpeg-turbo", "IJG, BSD 3-clause and zlib"},
    {"FreeType", "FreeType License"},
    {"libogg and libvorbis", "BSD 3-clause"},
};
const Credit font = {"Comfortaa font", "SIL Open Font License 1.1"};

// Names end and licences begin either side of the card's middle line.
constexpr float nameRight = 292, licenceLeft = 316;

void creditRow(Canvas& card, Lettering& lettering, const Credit& credit, float cy) {
    LabelStyle name = plainLabel(16);
    drawLabelLeft(card, lettering, credit.what,
                  nameRight - static_cast<float>(lettering.width(credit.what, 16)), cy, name);
    card.fill([&](float x, float y) { return sdCircle(x, y, (nameRight + licenceLeft) / 2, cy, 2.6f); },
              hex(0xf6c35a));
    LabelStyle licence = plainLabel(16);
    licence.top = hex(0xe6f8f5);
    licence.bottom = hex(0xb2eae4);
    drawLabelLeft(card, lettering, credit.licence, licenceLeft, cy, licence);
}

void divider(Canvas& card, float cy) {
    card.fill([&](float x, float y) { return sdRoundRect(x, y, cardWidth / 2.0f, cy, 230, 0.7f, 0.7f); },
              [&](float x, float) {
                  const float fade = 1 - std::pow(std::fabs(x - cardWidth / 2.0f) / 230, 2.0f);
                  return Ink{hex(0xf6c35a), 0.7f * clamp01(fade)};
              });
}

// A line around the card, `inset` pixels in from its edges, with rounded corners.
void frameLine(Canvas& card, float inset, float radius, float halfWidth, Colour colour, float alpha) {
    const float cx = cardWidth / 2.0f, cy = cardHeight / 2.0f;
    card.fill(
        [&](float x, float y) {
            return std::fabs(sdRoundRect(x, y, cx, cy, cx - inset, cy - inset, radius)) - halfWidth;
        },
        colour, alpha);
}

Canvas drawCard(Lettering& lettering) {
    Canvas card(cardWidth, cardHeight);
    // Deep teal glass, lighter toward the top-left, with a gold frame: opaque to the last pixel, since
    // the cutter takes every pixel it is given.
    card.paint([](float x, float y) {
        const float t = clamp01(y / cardHeight);
        const float sheen = 0.07f * std::exp(-std::pow(std::hypot(x - 170, y - 60) / 330, 2.0f));
        return mix(hex(0x1f5a6e), hex(0x0e2434), t) + Colour{sheen, sheen, sheen};
    });
    frameLine(card, 11, 10, 1.2f, hex(0xf6c35a), 0.85f);
    frameLine(card, 17, 6, 0.5f, hex(0x9fe0da), 0.35f);

    const float cx = cardWidth / 2.0f;
    drawLabel(card, lettering, "Tessaro Puzzle Game", cx, 58, titleLabel(40));
    drawLabel(card, lettering, "made by the Tessaro Puzzle Game developers", cx, 102, plainLabel(16));
    divider(card, 126);

    LabelStyle heading = titleLabel(18);
    heading.glowAlpha = 0;
    drawLabel(card, lettering, "Built on these libraries, under their licences", cx, 150, heading);
    float y = 182;
    for (const Credit& c : libraries) {
        creditRow(card, lettering, c, y);
        y += 25;
    }
    LabelStyle note = plainLabel(13);
    note.top = note.bottom = hex(0xc4e4e0);
    drawLabel(card, lettering, "based in part on the work of the Independent JPEG Group", cx, 332, note);
    drawLabel(card, lettering, "and of the FreeType Team", cx, 350, note);
    divider(card, 372);

    creditRow(card, lettering, font, 396);
    drawLabel(card, lettering, "Pictures, music and sounds are made by the game's own tools", cx, 424,
              plainLabel(15));

    LabelStyle hint = plainLabel(13);
    hint.top = hint.bottom = hex(0xf6d48a);
    drawLabel(card, lettering, "Click anywhere to close", cx, 453, hint);
    return card;
}

// Cuts the card as the board cuts a picture, with no heartbeat: nothing is shown while it works. Its
// messages become the generator's error.
std::vector<TPuzelPtr> cutCard(const Canvas& card) {
    std::vector<std::string> messages;
    platform::setMessageSink([&](const std::string&, const std::string& text) { messages.push_back(text); });
    auto linesA = cutLines(columns, rows, cutStyle, cardWidth, cardHeight, cutSeed);
    auto linesB = linesA->copy();
    TRozcinacz cutter;
    cutter.setup(std::make_shared<platform::Pixmap>(card.toPixmap()), linesA, linesB);
    TCutPuzzle cut = cutter.potnij(cardWidth, cardHeight);
    platform::setMessageSink(nullptr);
    if (!messages.empty()) throw std::runtime_error("cutting the credits card: " + messages.front());
    if (cut.piecesInOrder.size() != static_cast<size_t>(columns * rows)) {
        throw std::runtime_error("the credits card was cut into " + std::to_string(cut.piecesInOrder.size()) +
                                 " pieces, not " + std::to_string(columns * rows));
    }
    return std::move(cut.piecesInOrder);
}

} // namespace

void makeCredits(DataTree& tree, Lettering& lettering) {
    const std::string origin = "generated: credits card cut into pieces (tools/datagen/Credits.cpp)";
    const auto pieces = cutCard(drawCard(lettering));
    auto places = CreateTSCFile();
    CreateTSCGroup(places, "", "puzle");
    for (const auto& piece : pieces) {
        const std::string name = std::string("p").append(std::to_string(piece->id));
        if (!piece->image || !piece->image->pixmap())
            throw std::runtime_error("credits piece " + name + " has no image");
        tree.savePng("gfx/credits/" + name + ".png", *piece->image->pixmap(), origin);
        SetTSCNumberKey(places, "puzle", name, piece->homeX + cardLeft, 0);
        SetTSCNumberKey(places, "puzle", name, piece->homeY + cardTop, 1);
    }
    SaveTSCFile(places, tree.place("dane/credits.tsc", origin));
}

} // namespace datagen
