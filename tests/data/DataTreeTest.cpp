// The generated data tree: every file the game loads is there, under the path the game spells, with
// the properties the screens rely on (sizes, strips of two looks, ten clock frames, Vorbis sounds),
// the pictures have no flat or look-alike pieces, and the manifest lists every file.
#include "Headless.h"

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/Font.h"
#include "platform/Pixmap.h"
#include "storage/TSCFunctions.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>

namespace {

using testing_support::dataPath;

// Loads a path under the data folder. A failed load is recorded as a test failure but still
// returns the empty pointer, so callers stop with ASSERT_TRUE before using it.
platform::PixmapPtr load(const std::string& relative) {
    auto pixmap = platform::loadPixmap(platform::resolvePath(dataPath(relative)));
    EXPECT_TRUE(pixmap) << "cannot load " << relative;
    return pixmap;
}

// Every path the game loads, spelled as the game spells it.
const std::vector<std::string> gamePaths = {
    "gfx/menu-screen.jpg",
    "gfx/menu-screen2c.jpg",
    "gfx/game.jpg",
    "gfx/moreGames.jpg",
    "gfx/puzzle/obr1.jpg",
    "gfx/puzzle/obr2.jpg",
    "gfx/puzzle/obr3.jpg",
    "gfx/puzzle/obr4.jpg",
    "gfx/GUI/p_play.png",
    "gfx/GUI/p_options.png",
    "gfx/GUI/p_credits.png",
    "gfx/GUI/p_more.png",
    "gfx/GUI/p_quit.png",
    "gfx/GUI/p_play02.png",
    "gfx/GUI/p_options02.png",
    "gfx/GUI/p_credits02.png",
    "gfx/GUI/p_more02.png",
    "gfx/GUI/p_quit02.png",
    "gfx/GUI/p_cancel.png",
    "gfx/gui/p_cancel.png",
    "gfx/gui/ustawienia/window.png",
    "gfx/gui/ustawienia/ok.png",
    "gfx/gui/ustawienia/plus.png",
    "gfx/gui/ustawienia/minus.png",
    "gfx/gui/ustawienia/on.png",
    "gfx/gui/ustawienia/off.png",
    "gfx/gui/ustawienia/pointOn.png",
    "gfx/gui/ustawienia/pointoff.png",
    "gfx/gui/messageWindow.png",
    "gfx/gui/go_to.png",
    "gfx/gui/quit.png",
    "gfx/gui/more_info.png",
    "gfx/gui/mg_01.png",
    "gfx/gui/mg_02.png",
    "gfx/gui/mg_03.png",
    "gfx/b_main_menu.png",
    "gfx/b_get_hint.png",
    "gfx/b_sort_up.png",
    "gfx/b_clean_up.png",
    "gfx/b_ghost_image.png",
    "gfx/b_options.png",
    "gfx/kursor.png",
    "gfx/zegar/puzel3_0000.png",
    "gfx/zegar/puzel3_0001.png",
    "gfx/zegar/puzel3_0002.png",
    "gfx/zegar/puzel3_0003.png",
    "gfx/zegar/puzel3_0004.png",
    "gfx/zegar/puzel3_0005.png",
    "gfx/zegar/puzel3_0006.png",
    "gfx/zegar/puzel3_0007.png",
    "gfx/zegar/puzel3_0008.png",
    "gfx/zegar/puzel3_0009.png",
    "gfx/particle/1.png",
    "gfx/particle/2.png",
    "gfx/particle/3.png",
    "gfx/bluehigh.ttf",
    "sfx/puzzle.ogg",
    "sfx/zolts-klik-over1.ogg",
    "sfx/info.ogg",
    "sfx/zolts-info-good.ogg",
    "sfx/zolts-info-bad.ogg",
    "dane/credits.tsc",
    "web/index.html",
    "web/mountain-lake.html",
    "web/stone-mosaic.html",
    "web/flower-garden.html",
};

// Runs from inside the data tree so that the game's relative spellings resolve as they do at run
// time. The list spells both gfx/GUI and gfx/gui, so both spellings must reach an existing file.
// The earlier working folder is restored at the end.
TEST(DataTree, EveryPathTheGameLoadsResolvesFromTheDataFolder) {
    const std::string before = platform::currentFolder();
    testing_support::enterDataTree();
    for (const std::string& path : gamePaths) {
        EXPECT_EQ(platform::fileType(platform::resolvePath(path)), platform::fileFile) << path;
    }
    ASSERT_TRUE(platform::setCurrentFolder(before));
}

// The four full-screen backgrounds must be exactly 800 x 600.
TEST(DataTree, BackgroundsFillTheScreen) {
    for (const char* path :
         {"gfx/menu-screen.jpg", "gfx/menu-screen2c.jpg", "gfx/game.jpg", "gfx/moreGames.jpg"}) {
        SCOPED_TRACE(path);
        auto p = load(path);
        ASSERT_TRUE(p);
        EXPECT_EQ(p->width(), 800);
        EXPECT_EQ(p->height(), 600);
    }
}

// Mean colour of a block of pixels, and how much the pixels vary inside it.
struct Patch {
    // r, g and b are the patch's mean channel values. spread is the square root of the mean
    // squared distance of its pixels from that mean colour.
    double r = 0, g = 0, b = 0, spread = 0;
    double grid[4][4][3] = {}; // a coarse 4 x 4 thumbnail of the patch
};

// Each pixel adds its value divided by n, so the sums end as means without a final division.
Patch patchOf(const platform::Pixmap& p, int x0, int y0, int w, int h) {
    Patch patch;
    double sq = 0;
    const double n = static_cast<double>(w) * h;
    for (int y = y0; y < y0 + h; ++y) {
        for (int x = x0; x < x0 + w; ++x) {
            const uint32_t c = p.read(x, y);
            const double r = platform::redOf(c), g = platform::greenOf(c), b = platform::blueOf(c);
            patch.r += r / n;
            patch.g += g / n;
            patch.b += b / n;
            sq += (r * r + g * g + b * b) / n;
            // (y - y0) * 4 / h maps rows to cells 0..3; with h = 60, rows 0-14 go to cell 0 and
            // rows 15-29 to cell 1. Each cell holds about n / 16 pixels, so the factor 16 / n
            // turns its sum into a mean too.
            double* cell = patch.grid[(y - y0) * 4 / h][(x - x0) * 4 / w];
            cell[0] += r * 16 / n;
            cell[1] += g * 16 / n;
            cell[2] += b * 16 / n;
        }
    }
    // Variance is the mean of squares minus the square of the mean, summed over three channels.
    // The max with 0 keeps a small negative from rounding out of sqrt.
    patch.spread = std::sqrt(std::max(0.0, sq - (patch.r * patch.r + patch.g * patch.g + patch.b * patch.b)));
    return patch;
}

// Mean absolute difference over the 48 thumbnail values (4 x 4 cells, 3 channels). Two patches
// equal cell for cell score 0.
double distance(const Patch& a, const Patch& b) {
    double sum = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            for (int k = 0; k < 3; ++k) sum += std::fabs(a.grid[j][i][k] - b.grid[j][i][k]);
    return sum / 48;
}

TEST(DataTree, PuzzlePicturesFitTheBoardAndEveryPieceLooksDifferent) {
    struct Set {
        const char* path;
        int columns, rows;
    };
    // Each picture is split into columns x rows equal cells of width / columns by height / rows.
    // For obr2 at 800 px wide, 10 columns give 80 px cells. Any remainder pixels at the right and
    // bottom are not examined.
    for (const Set& set : {Set{"gfx/puzzle/obr1.jpg", 4, 3}, Set{"gfx/puzzle/obr4.jpg", 8, 6},
                           Set{"gfx/puzzle/obr3.jpg", 6, 5}, Set{"gfx/puzzle/obr2.jpg", 10, 8}}) {
        SCOPED_TRACE(set.path);
        auto p = load(set.path);
        ASSERT_TRUE(p);
        EXPECT_LE(p->width(), 800);
        EXPECT_LE(p->height(), 600);
        // Every cell must be at least 40 px on each side.
        EXPECT_GE(p->width(), set.columns * 40);
        EXPECT_GE(p->height(), set.rows * 40);
        const int w = p->width() / set.columns, h = p->height() / set.rows;
        std::vector<Patch> patches;
        for (int j = 0; j < set.rows; ++j)
            for (int i = 0; i < set.columns; ++i) patches.push_back(patchOf(*p, i * w, j * h, w, h));
        for (size_t a = 0; a < patches.size(); ++a) {
            // No flat piece: the colours inside every piece vary.
            EXPECT_GT(patches[a].spread, 12.0) << "piece " << a << " is nearly flat";
            for (size_t b = a + 1; b < patches.size(); ++b) {
                // Each pair is compared once, so obr2's 80 cells make 3160 comparisons.
                EXPECT_GT(distance(patches[a], patches[b]), 6.0)
                    << "pieces " << a << " and " << b << " look alike";
            }
        }
    }
}

// The two frames of a strip differ in enough pixels to see the hover.
double differingShare(const platform::Pixmap& p) {
    // The first frame is the left half and the second the right half. With an odd width, the last
    // column is left out.
    const int w = p.width() / 2;
    int differing = 0;
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t a = p.read(x, y), b = p.read(x + w, y);
            const int d =
                std::abs(static_cast<int>(platform::redOf(a)) - static_cast<int>(platform::redOf(b))) +
                std::abs(static_cast<int>(platform::greenOf(a)) - static_cast<int>(platform::greenOf(b))) +
                std::abs(static_cast<int>(platform::blueOf(a)) - static_cast<int>(platform::blueOf(b)));
            // A pixel counts when the left frame is mostly opaque there and the three channel gaps
            // add up to more than 60. For example, (200, 100, 50) against (170, 100, 10) gives 70
            // and counts.
            if (platform::alphaOf(a) > 128 && d > 60) ++differing;
        }
    // The share is taken over every left-half pixel, transparent ones included. A button with much
    // clear background therefore needs a bigger change in its visible part to pass 0.25.
    return static_cast<double>(differing) / (w * p.height());
}

TEST(DataTree, StripButtonsHoldTwoEqualLooksSideBySide) {
    struct Strip {
        const char* path;
        int frameWidth; // 0: any
        int maxHeight;
    };
    for (const Strip& s :
         {Strip{"gfx/GUI/p_play.png", 150, 40}, Strip{"gfx/GUI/p_options.png", 150, 40},
          Strip{"gfx/GUI/p_credits.png", 150, 40}, Strip{"gfx/GUI/p_more.png", 150, 40},
          Strip{"gfx/GUI/p_quit.png", 150, 40}, Strip{"gfx/GUI/p_cancel.png", 70, 40},
          Strip{"gfx/gui/ustawienia/ok.png", 0, 40}, Strip{"gfx/gui/ustawienia/plus.png", 0, 40},
          Strip{"gfx/gui/ustawienia/minus.png", 0, 40}, Strip{"gfx/gui/go_to.png", 0, 55}}) {
        SCOPED_TRACE(s.path);
        auto p = load(s.path);
        ASSERT_TRUE(p);
        // An even width lets the strip split into two equal frames.
        EXPECT_EQ(p->width() % 2, 0);
        if (s.frameWidth) {
            EXPECT_EQ(p->width() / 2, s.frameWidth);
        }
        EXPECT_LE(p->height(), s.maxHeight);
        EXPECT_GT(differingShare(*p), 0.25) << "the hover look is hardly different";
    }
    // The menu buttons are 40 px apart, so their frames must not be taller.
    for (const char* name : {"p_play", "p_options", "p_credits", "p_more", "p_quit"}) {
        SCOPED_TRACE(name);
        auto strip = load(std::string("gfx/GUI/") + name + ".png");
        // The "02" image is a single frame, so it must match one half of its strip in both size
        // and height.
        auto single = load(std::string("gfx/GUI/") + name + "02.png");
        ASSERT_TRUE(strip && single);
        EXPECT_EQ(single->width(), strip->width() / 2);
        EXPECT_EQ(single->height(), strip->height());
        EXPECT_LE(strip->height(), 40);
    }
}

TEST(DataTree, ToolbarButtonsLeaveRoomForEachOtherAndTheClock) {
    const std::pair<const char*, int> toolbar[] = {
        {"gfx/b_main_menu.png", 10}, {"gfx/b_get_hint.png", 130},    {"gfx/b_sort_up.png", 230},
        {"gfx/b_clean_up.png", 330}, {"gfx/b_ghost_image.png", 440}, {"gfx/b_options.png", 575}};
    // Each pair gives the x where a button is drawn. Its right end must stay left of the next
    // button's x, and the last one's must stay left of 700. For example, a 110 px main-menu button
    // at 10 ends at 120, short of 130.
    for (size_t i = 0; i < std::size(toolbar); ++i) {
        SCOPED_TRACE(toolbar[i].first);
        auto p = load(toolbar[i].first);
        ASSERT_TRUE(p);
        const int end = toolbar[i].second + p->width();
        const int limit = i + 1 < std::size(toolbar) ? toolbar[i + 1].second : 700; // the clock's corner
        EXPECT_LT(end, limit);
        // The 5 px offset plus the button's height must fit within 40.
        EXPECT_LE(5 + p->height(), 40);
    }
}

TEST(DataTree, SingleImagesAndWindowsHoldWhatIsPlacedOnThem) {
    // Both point marks must fit the 23 px spacing and be at least 12 px wide.
    auto points = {load("gfx/gui/ustawienia/pointOn.png"), load("gfx/gui/ustawienia/pointoff.png")};
    for (const auto& p : points) {
        ASSERT_TRUE(p);
        EXPECT_LE(p->width(), 23) << "points sit 23 px apart";
        EXPECT_GE(p->width(), 12);
    }
    for (const char* path : {"gfx/gui/ustawienia/on.png", "gfx/gui/ustawienia/off.png", "gfx/gui/quit.png",
                             "gfx/gui/more_info.png"}) {
        auto p = load(path);
        ASSERT_TRUE(p) << path;
        EXPECT_GT(p->width(), 0) << path;
    }
    // The settings window at (200, 220) holds its buttons: OK, the two rows and the mode switch.
    auto window = load("gfx/gui/ustawienia/window.png");
    auto ok = load("gfx/gui/ustawienia/ok.png");
    auto plus = load("gfx/gui/ustawienia/plus.png");
    auto on = load("gfx/gui/ustawienia/on.png");
    ASSERT_TRUE(window && ok && plus && on);
    // Each check adds a button's offset inside the window to its size and needs the sum to stay
    // within the window. For two-look strips, half the width is used, since only one frame is
    // drawn.
    EXPECT_LE(190 + ok->width() / 2, window->width());
    EXPECT_LE(265 + ok->height(), window->height());
    EXPECT_LE(330 + plus->width() / 2, window->width());
    EXPECT_LE(270 + on->width(), window->width());
    // The same image is the end-of-game window at (190, 150), with its OK button at (380, 420).
    EXPECT_LE(420 + ok->height(), 150 + window->height());
    // Here both sides are screen positions. OK's half width from its x of 380 must end within the
    // window's right edge, which is 190 plus the window's width.
    EXPECT_LE(380 + ok->width() / 2, 190 + window->width());
    // The message window at (200, 200): a 325 px text column from +50 and buttons at +135.
    auto message = load("gfx/gui/messageWindow.png");
    auto cancel = load("gfx/GUI/p_cancel.png");
    ASSERT_TRUE(message && cancel);
    EXPECT_GE(message->width(), 50 + 325);
    EXPECT_LE(280 + ok->width() / 2, message->width());
    EXPECT_LE(135 + cancel->height(), message->height());
    // The previews cover their columns above the button bar.
    const int columnWidths[3] = {266, 257, 264};
    // Each preview must match its column's width exactly and be 537 px tall.
    for (int i = 0; i < 3; ++i) {
        auto preview = load("gfx/gui/mg_0" + std::to_string(i + 1) + ".png");
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->width(), columnWidths[i]);
        EXPECT_EQ(preview->height(), 537);
    }
}

TEST(DataTree, CursorClockAndSparks) {
    auto cursor = load("gfx/kursor.png");
    ASSERT_TRUE(cursor);
    // The tip at (1, 1) is fully opaque, while the corner pixel (0, 0) is not.
    EXPECT_EQ(platform::alphaOf(cursor->read(1, 1)), 255u) << "the hot spot is on the pointer's tip";
    EXPECT_LT(platform::alphaOf(cursor->read(0, 0)), 255u);

    platform::PixmapPtr previous;
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        auto frame = load("gfx/zegar/puzel3_000" + std::to_string(i) + ".png");
        ASSERT_TRUE(frame);
        if (previous) {
            EXPECT_EQ(frame->width(), previous->width());
            EXPECT_EQ(frame->height(), previous->height());
            // memcmp covers the whole pixel buffer of width * height 32-bit values, so one
            // differing pixel is enough for consecutive frames to count as different.
            EXPECT_NE(std::memcmp(frame->data(), previous->data(),
                                  sizeof(uint32_t) * frame->width() * frame->height()),
                      0)
                << "the clock does not turn";
        }
        previous = frame;
    }
    // The "000" + i naming would spell an eleventh frame as puzel3_00010. Its absence shows that
    // the clock stops at ten frames.
    EXPECT_EQ(platform::fileType(platform::resolvePath(dataPath("gfx/zegar/puzel3_00010.png"))),
              platform::fileNone);

    // Sparks are white glows, brightest in the middle and clear at the border.
    for (const char* path : {"gfx/particle/1.png", "gfx/particle/2.png", "gfx/particle/3.png"}) {
        SCOPED_TRACE(path);
        auto p = load(path);
        ASSERT_TRUE(p);
        // The centre needs alpha above 150 and a channel sum above 720, so its channels average
        // over 240.
        const uint32_t centre = p->read(p->width() / 2, p->height() / 2);
        EXPECT_GT(platform::alphaOf(centre), 150u);
        EXPECT_GT(platform::redOf(centre) + platform::greenOf(centre) + platform::blueOf(centre), 3u * 240);
        // Only the top and bottom rows are checked, and every pixel in them must be fully clear.
        for (int x = 0; x < p->width(); ++x) {
            EXPECT_EQ(platform::alphaOf(p->read(x, 0)), 0u);
            EXPECT_EQ(platform::alphaOf(p->read(x, p->height() - 1)), 0u);
        }
    }
}

// The desktop icon: at every size desktops ask for, one piece standing clear of the image's
// transparent corners, the same drawing at each size; and the scalable one. (The scripts check that
// the SVG draws what the PNGs show.)
TEST(DataTree, TheDesktopIconIsOnePieceAtEverySize) {
    for (int size : {16, 32, 48, 64, 128, 256}) {
        SCOPED_TRACE(size);
        auto icon = load("gfx/icon/" + std::to_string(size) + "x" + std::to_string(size) + ".png");
        ASSERT_TRUE(icon);
        ASSERT_EQ(icon->width(), size);
        ASSERT_EQ(icon->height(), size);
        for (const auto& [x, y] : {std::pair{0, 0}, {size - 1, 0}, {0, size - 1}, {size - 1, size - 1}})
            EXPECT_EQ(platform::alphaOf(icon->read(x, y)), 0u) << "corner " << x << ", " << y;
        // The middle of the piece's body (the tabs reach out at the top and right) is solid teal.
        const uint32_t body = icon->read(size * 100 / 256, size * 150 / 256);
        EXPECT_EQ(platform::alphaOf(body), 255u);
        EXPECT_GT(platform::greenOf(body), platform::redOf(body) + 40);
        int solid = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) solid += platform::alphaOf(icon->read(x, y)) == 255;
        // Opaque pixels must make up more than 25% and less than 70% of the area. At 16 px, that
        // means more than 64 and fewer than 179 of the 256 pixels.
        EXPECT_GT(solid, size * size * 25 / 100);
        EXPECT_LT(solid, size * size * 70 / 100);
    }
    const auto svg = platform::loadText(dataPath("gfx/icon/scalable.svg"));
    ASSERT_TRUE(svg);
    // rfind from position 0 can only match at the start, so the text must begin with the XML
    // declaration.
    EXPECT_EQ(svg->rfind("<?xml", 0), 0u);
    EXPECT_NE(svg->find("viewBox=\"0 0 256 256\""), std::string::npos);
    EXPECT_NE(svg->find("</svg>"), std::string::npos);
}

TEST(DataTree, FontLoadsAtTheGameSizesWithItsLicence) {
    for (int size : {14, 20, 36}) {
        auto font = platform::ImageFont::load(dataPath("gfx/bluehigh.ttf"), size);
        ASSERT_TRUE(font) << size;
        // The ten-character sample must be wider than three times the size, and the line height at
        // least the size.
        EXPECT_GT(font->textWidth("Loading..."), size * 3);
        EXPECT_GE(font->textHeight(), size);
    }
    const auto licence = platform::loadText(dataPath("gfx/bluehigh-LICENSE.txt"));
    ASSERT_TRUE(licence);
    EXPECT_NE(licence->find("Open Font License"), std::string::npos);
}

// What the Ogg pages say about a Vorbis stream.
struct OggFacts {
    bool valid = false;
    int channels = 0;
    uint32_t rate = 0;
    int64_t samples = 0; // the last page's granule position
};

// Walks the Ogg pages in order. Each page has a 27-byte header whose byte 26 counts the lacing
// values, then those lacing bytes, whose sum is the body length, then the body. A short or
// unmarked page returns at once with valid still false, and empty input gives false too.
OggFacts readOgg(const std::vector<uint8_t>& bytes) {
    OggFacts facts;
    size_t at = 0;
    bool first = true;
    while (at < bytes.size()) {
        if (at + 27 > bytes.size() || std::memcmp(&bytes[at], "OggS", 4) != 0) return facts;
        const size_t segments = bytes[at + 26];
        if (at + 27 + segments > bytes.size()) return facts;
        size_t body = 0;
        // The lacing values add up; for example, a table of 255 and 30 gives a 285-byte body.
        for (size_t i = 0; i < segments; ++i) body += bytes[at + 27 + i];
        const size_t start = at + 27 + segments;
        if (start + body > bytes.size()) return facts;
        if (first) {
            // The identification header: type 1, "vorbis", version, channels, rate.
            if (body < 16 || bytes[start] != 1 || std::memcmp(&bytes[start + 1], "vorbis", 6) != 0)
                return facts;
            // Channels are byte 11 of the identification packet, and the rate is the four bytes
            // from offset 12, copied as they lie. Vorbis stores them little-endian.
            facts.channels = bytes[start + 11];
            std::memcpy(&facts.rate, &bytes[start + 12], 4);
            first = false;
        }
        // The granule position, eight bytes from offset 6, is overwritten on each page, so the
        // last page's value is the one that remains.
        std::memcpy(&facts.samples, &bytes[at + 6], 8);
        at = start + body;
    }
    // Validity needs at least one page, and the first page must have passed the identification
    // check.
    facts.valid = !first;
    return facts;
}

TEST(DataTree, SoundsAreOggVorbisOfTheRightLengthsAndDecode) {
    struct Expected {
        const char* path;
        double minSeconds, maxSeconds;
    };
    // Decoding needs an open mixer; the dummy driver (the test default) gives one on any machine.
    ASSERT_TRUE(platform::openAudio()) << "the audio driver should open";
    for (const Expected& e :
         {Expected{"sfx/puzzle.ogg", 60, 600}, Expected{"sfx/zolts-klik-over1.ogg", 0.05, 0.5},
          Expected{"sfx/info.ogg", 0.1, 1.6}, Expected{"sfx/zolts-info-good.ogg", 0.3, 1.6},
          Expected{"sfx/zolts-info-bad.ogg", 0.1, 1.6}}) {
        SCOPED_TRACE(e.path);
        const auto bytes = platform::loadBytes(dataPath(e.path));
        ASSERT_TRUE(bytes);
        ASSERT_GE(bytes->size(), 4u);
        EXPECT_EQ(std::memcmp(bytes->data(), "OggS", 4), 0);
        const OggFacts facts = readOgg(*bytes);
        ASSERT_TRUE(facts.valid) << "not a well-formed Ogg Vorbis stream";
        EXPECT_EQ(facts.channels, 2);
        EXPECT_EQ(facts.rate, 44100u);
        // Length comes from the last granule position divided by the rate; for example, 88200
        // samples at 44100 Hz make 2 s.
        const double seconds = static_cast<double>(facts.samples) / facts.rate;
        EXPECT_GE(seconds, e.minSeconds);
        EXPECT_LE(seconds, e.maxSeconds);
        auto sound = platform::loadSound(dataPath(e.path), false);
        ASSERT_TRUE(sound);
        EXPECT_NE(sound->chunk(), nullptr) << "the mixer could not decode it";
    }
    platform::closeAudio();
}

// Laid at the places that dane/credits.tsc gives them, the 48 pieces cover one whole rectangle on the
// screen, without a hole and without a pixel outside it: the card.
TEST(DataTree, CreditsPiecesAssembleIntoOneWholeCardOnTheScreen) {
    // Places come from the "puzle" section, one key per piece, pN, with values 0 and 1 as x and y.
    auto places = CreateTSCFile();
    LoadTSCFile(places, dataPath("dane/credits.tsc"));
    EXPECT_EQ(GetTSCKeyList(places, "puzle").size(), 48u);
    std::vector<uint8_t> covered(800 * 600, 0);
    int left = 800, top = 600, right = 0, bottom = 0;
    for (int i = 0; i < 48; ++i) {
        const std::string name = std::string("p").append(std::to_string(i));
        SCOPED_TRACE(name);
        auto piece = load("gfx/credits/" + name + ".png");
        ASSERT_TRUE(piece);
        const float x = GetTSCNumberKey(places, "puzle", name, 0),
                    y = GetTSCNumberKey(places, "puzle", name, 1);
        // Whole-number places keep the pixel positions exact when cast to int below.
        ASSERT_EQ(x, std::trunc(x));
        ASSERT_EQ(y, std::trunc(y));
        for (int py = 0; py < piece->height(); ++py) {
            for (int px = 0; px < piece->width(); ++px) {
                const uint32_t alpha = platform::alphaOf(piece->read(px, py));
                // Only fully clear or fully opaque pixels are allowed, so coverage is a plain yes
                // or no for each pixel.
                ASSERT_TRUE(alpha == 0 || alpha == 255) << "a piece is either there or not";
                if (alpha == 0) continue;
                const int sx = static_cast<int>(x) + px, sy = static_cast<int>(y) + py;
                ASSERT_TRUE(sx >= 0 && sy >= 0 && sx < 800 && sy < 600)
                    << "off the screen at " << sx << ", " << sy;
                // Overlapping pieces just set the same byte to 1 again.
                covered[static_cast<size_t>(sy) * 800 + sx] = 1;
                left = std::min(left, sx);
                top = std::min(top, sy);
                right = std::max(right, sx);
                bottom = std::max(bottom, sy);
            }
        }
    }
    // No pixel inside the bounding box of all opaque pixels may be uncovered, and the total
    // covered count must equal the box's area.
    size_t holes = 0, count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x) holes += covered[static_cast<size_t>(y) * 800 + x] ? 0 : 1;
    for (const uint8_t c : covered) count += c;
    EXPECT_EQ(holes, 0u);
    EXPECT_EQ(count, static_cast<size_t>(right - left + 1) * static_cast<size_t>(bottom - top + 1));
    // Big enough to read, with the menu still showing around it.
    EXPECT_GE(right - left + 1, 600);
    EXPECT_GE(bottom - top + 1, 440);
    EXPECT_GT(left, 0);
    EXPECT_GT(top, 0);
    EXPECT_LT(right, 799);
    EXPECT_LT(bottom, 599);
}

// The game's web pages point only at each other and at files of the data tree: no other site.
TEST(DataTree, WebPagesLinkOnlyToFilesOfTheDataTree) {
    int links = 0;
    for (const char* page :
         {"web/index.html", "web/mountain-lake.html", "web/stone-mosaic.html", "web/flower-garden.html"}) {
        SCOPED_TRACE(page);
        const auto text = platform::loadText(dataPath(page));
        ASSERT_TRUE(text);
        // No "://" may appear anywhere in the page, so it names no address with a scheme.
        EXPECT_EQ(text->find("://"), std::string::npos);
        EXPECT_NE(text->find("<title>"), std::string::npos);
        for (const char* attribute : {"href=\"", "src=\""}) {
            // Each attribute value runs from after the opening quote to the next quote and must
            // name a file relative to web/. The search resumes one byte later, so every occurrence
            // is checked and counted.
            for (size_t at = text->find(attribute); at != std::string::npos;
                 at = text->find(attribute, at + 1)) {
                const size_t start = at + std::strlen(attribute);
                const std::string target = text->substr(start, text->find('"', start) - start);
                EXPECT_EQ(platform::fileType(dataPath("web/" + target)), platform::fileFile) << target;
                ++links;
            }
        }
    }
    EXPECT_GE(links, 9); // the home page's three links, and each page's picture and way home
}

TEST(DataTree, ManifestListsEveryFileWithOriginAndLicence) {
    const auto text = platform::loadText(dataPath("MANIFEST.txt"));
    ASSERT_TRUE(text);
    std::set<std::string> listed;
    std::istringstream lines(*text);
    std::string line;
    // Empty lines and lines starting with # are skipped. Every other line must split on tabs into
    // exactly four fields: the path, the size in bytes, and two fields that must not be empty.
    while (std::getline(lines, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string f; std::getline(split, f, '\t');) fields.push_back(f);
        ASSERT_EQ(fields.size(), 4u) << line;
        EXPECT_FALSE(fields[2].empty()) << line;
        EXPECT_FALSE(fields[3].empty()) << line;
        std::error_code error;
        // The size is compared as a decimal string. When file_size fails, it yields the largest
        // uintmax_t value, so a listed file that is missing fails here too.
        EXPECT_EQ(std::to_string(std::filesystem::file_size(dataPath(fields[0]), error)), fields[1]) << line;
        listed.insert(fields[0]);
    }
    std::set<std::string> present;
    const std::filesystem::path root = dataPath("");
    // Every regular file under the data folder except the manifest must be listed, by its
    // forward-slash relative path, and the manifest may list nothing else.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
        if (relative != "MANIFEST.txt") present.insert(relative);
    }
    EXPECT_EQ(listed, present);
    // The game's spelling of each path resolves to a listed file.
    for (const std::string& path : gamePaths) {
        // The data-folder prefix is cut off by its length, which leaves the path as the manifest
        // spells it.
        const std::string resolved = platform::resolvePath(dataPath(path)).substr(dataPath("").size());
        EXPECT_EQ(listed.count(resolved), 1u) << path;
    }
}

} // namespace
