// The game's own web pages, opened from the more-games screen: a home page and one page for each of
// the three puzzles its columns show. They live in the data tree and use its pictures; nothing on
// them points anywhere else.
#include "Generators.h"

#include <string>
#include <vector>

namespace datagen {
namespace {

// Inlined into the head of every page by html(), so the pages need no stylesheet file of their
// own; the .note class styles the footer line that html() appends.
const char* const style = R"(<style>
body { margin: 0; background: #0e2434; color: #e6f4f2; font: 17px/1.5 sans-serif; }
main { max-width: 760px; margin: 0 auto; padding: 24px 20px 40px; }
h1 { color: #f6c35a; font-size: 34px; margin: 8px 0 4px; }
h2 { color: #f6c35a; font-size: 22px; margin: 28px 0 8px; }
a { color: #9fe0da; }
img { max-width: 100%; height: auto; border: 2px solid #f6c35a; border-radius: 8px; }
ul { padding-left: 22px; }
table { border-collapse: collapse; }
td { padding: 3px 14px 3px 0; vertical-align: top; }
.note { color: #9fb8b6; font-size: 14px; }
</style>)";

// One output file: file is its name under web/, title fills the <title> element, and body is the
// HTML placed inside <main>.
struct Page {
    const char* file;
    const char* title;
    // A std::string, not a pointer, because every body is assembled at run time by homePage() or
    // puzzlePage().
    std::string body;
};

// Wraps a body into a full document: doctype, head with UTF-8, title and the shared style, then
// main holding the body and the closing note. Starting from std::string makes each + a string
// append rather than pointer arithmetic on literals.
std::string html(const Page& page) {
    return std::string("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>") +
           page.title + "</title>\n" + style + "\n</head>\n<body>\n<main>\n" + page.body +
           "<p class=\"note\">This page comes with Tessaro Puzzle Game and is kept in its data folder.</p>\n"
           "</main>\n</body>\n</html>\n";
}

// The facts shown on one puzzle's page. picture is relative to web/, hence the "../gfx/" prefix.
// grid is plain text printed beside pieces; neither is computed from the other.
struct Puzzle {
    const char* file;
    const char* title;
    const char* picture;
    int pieces;
    const char* grid;
    const char* cut;
    const char* about;
};

// Same order as the columns in MoreGames.cpp. Their picture indices 0, 2 and 3 into makePictures'
// list are obr1, obr3 and obr4, which match the paths given here.
const Puzzle puzzles[3] = {
    {"mountain-lake.html", "Mountain Lake", "../gfx/puzzle/obr1.jpg", 12, "4 x 3",
     "gentle arcs: every edge between two pieces is one shallow curve",
     "A mountain lake in the morning: snowy peaks, a forest shore with a red boathouse mirrored in the "
     "still water, and a meadow of flowers in front. With its twelve big pieces it is the quickest puzzle of "
     "the four."},
    {"stone-mosaic.html", "Stone Mosaic", "../gfx/puzzle/obr3.jpg", 30, "6 x 5",
     "arrows: each edge has an arrow-shaped tab with shoulders",
     "A mosaic of little stones: a lotus medallion with a sun at its heart, rosettes on a sea-blue field, "
     "a fan in each corner and a border of running waves. The repeating stones make its thirty pieces a "
     "fair challenge."},
    {"flower-garden.html", "Flower Garden", "../gfx/puzzle/obr4.jpg", 48, "8 x 6",
     "classic round knobs on a narrow neck",
     "A summer cottage garden: a white picket fence, and drifts of sunflowers, delphiniums, poppies, "
     "tulips, lavender and marigolds down to the front, with a few butterflies. Forty-eight pieces with the "
     "shape everyone knows from a jigsaw box."},
};

// The body of one puzzle's page: heading, picture at 640x480, the about text, a table of pieces
// and cut, and a link back to index.html. For Stone Mosaic the Pieces cell reads "30 (6 x 5)".
std::string puzzlePage(const Puzzle& p) {
    return std::string("<h1>") + p.title + "</h1>\n<p><img src=\"" + p.picture + "\" alt=\"The picture " +
           p.title + "\" width=\"640\" height=\"480\"></p>\n<p>" + p.about +
           "</p>\n<table>\n<tr><td>Pieces</td><td>" + std::to_string(p.pieces) + " (" + p.grid +
           ")</td></tr>\n<tr><td>Cut</td><td>" + p.cut +
           "</td></tr>\n</table>\n<p>The cut lines are drawn anew every time you start the puzzle, so no two "
           "games cut the picture quite alike.</p>\n<p><a href=\"index.html\">Tessaro Puzzle Game home "
           "page</a></p>\n";
}

// The body of index.html: an introduction, the picture list, the key table and the credits.
std::string homePage() {
    std::string body =
        "<h1>Tessaro Puzzle Game</h1>\n"
        "<p>A jigsaw puzzle game for the Linux desktop. Choose one of four pictures; the game draws cut "
        "lines for it, cuts it into pieces and scatters them over the table. Drag the pieces together: a "
        "piece dropped close to its place beside a neighbour snaps in and joins it, and groups of joined "
        "pieces move as one. When the last piece joins, the whole picture shows.</p>\n"
        "<h2>The pictures</h2>\n<ul>\n";
    // One linked item per puzzle; the link is bare because the puzzle pages sit beside index.html
    // in web/. For example: <li><a href="mountain-lake.html">Mountain Lake</a>: 12 pieces</li>.
    for (const Puzzle& p : puzzles) {
        body += std::string("<li><a href=\"") + p.file + "\">" + p.title +
                "</a>: " + std::to_string(p.pieces) + " pieces</li>\n";
    }
    // Fractal Spirals has no Puzzle entry, so it is listed without a link and gets no page.
    body += "<li>Fractal Spirals: 80 pieces with round bumps</li>\n</ul>\n"
            "<h2>Playing</h2>\n<table>\n"
            "<tr><td>Mouse</td><td>carry a piece or a group; drag on the table to select several "
            "pieces</td></tr>\n"
            "<tr><td>Space</td><td>lay the loose pieces out along the edges of the screen</td></tr>\n"
            "<tr><td>H</td><td>a hint: two neighbours that are not yet joined</td></tr>\n"
            "<tr><td>S</td><td>save the game in progress</td></tr>\n"
            "<tr><td>Escape</td><td>back to the main menu</td></tr>\n</table>\n"
            "<p>The toolbar above the table also solves the puzzle, shows a faint ghost of the picture and "
            "opens the settings: music and sound volume, window or full screen.</p>\n"
            "<h2>Credits</h2>\n"
            "<p>Made by the Tessaro Puzzle Game developers, on SDL2 and SDL2_mixer, libpng, zlib, "
            "libjpeg-turbo, FreeType, libogg and libvorbis. The font is Comfortaa, under the SIL Open Font "
            "License 1.1. The pictures, music and sounds are made by the game's own tools. The credits "
            "screen in the game lists the licences.</p>\n";
    return body;
}

} // namespace

// Writes four files, index.html first and then one per puzzle in the order of puzzles.
void makeWebPages(DataTree& tree) {
    const std::string origin = "generated: the game's web pages (tools/datagen/WebPages.cpp)";
    std::vector<Page> pages{{"index.html", "Tessaro Puzzle Game", homePage()}};
    for (const Puzzle& p : puzzles) pages.push_back({p.file, p.title, puzzlePage(p)});
    for (const Page& page : pages) {
        const std::string text = html(page);
        // saveBytes creates web/ if it is missing and records the file under the default
        // ownLicence. The text's bytes go out unchanged. A write failure throws
        // std::runtime_error, which main reports before the manifest is written.
        tree.saveBytes(std::string("web/") + page.file, std::vector<uint8_t>(text.begin(), text.end()),
                       origin);
    }
}

} // namespace datagen
