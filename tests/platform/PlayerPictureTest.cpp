// The player's pictures: fitting into a box (shapes, sizes, EXIF orientations), every kind of JPEG and
// PNG used correctly, every bad file refused with its sentence, and the content hash.
#include "Headless.h"
#include "TestPictures.h"

#include "platform/ContentHash.h"
#include "platform/Files.h"
#include "platform/PictureEncoders.h"
#include "platform/PlayerPicture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;
using testing_support::Quarters;
using testing_support::TempFolder;

namespace {

using JC = JpegWriting::Colours;
using PC = PngWriting::Colours;

// Sets the colours, the progressive scan and the halved colour resolution for a JPEG, and leaves
// every other field at its default.
JpegWriting jpegKind(JC colours, bool progressive = false, bool halfColourResolution = true) {
    JpegWriting how;
    how.colours = colours;
    how.progressive = progressive;
    how.halfColourResolution = halfColourResolution;
    return how;
}

// Sets the colours, the bit depth and the interlacing for a PNG, and leaves the rest at their
// defaults.
PngWriting pngKind(PC colours, int bitDepth = 8, bool interlaced = false) {
    PngWriting how;
    how.colours = colours;
    how.bitDepth = bitDepth;
    how.interlaced = interlaced;
    return how;
}

// Encodes a width by height picture whose rows come from the quarters' colours; a default Quarters
// gives Quarters{}.colours, which the fitting test expects back.
std::vector<uint8_t> jpegOf(int width, int height, const Quarters& q = {}, JpegWriting how = {}) {
    return encodeJpeg(width, height, q.rows(width, height), how);
}

std::vector<uint8_t> pngOf(int width, int height, const Quarters& q = {}, PngWriting how = {}) {
    return encodePng(width, height, q.rows(width, height), how);
}

// The colour at the middle of each quarter of a picture, where JPEG's blur at the seams does not reach.
std::array<uint32_t, 4> quarterCentres(const Pixmap& p) {
    // Takes the points at a quarter and three quarters of each side, in the order top-left,
    // top-right, bottom-left, bottom-right, the same numbering the orientation table uses.
    const int w = p.width(), h = p.height();
    return {p.read(w / 4, h / 4), p.read(3 * w / 4, h / 4), p.read(w / 4, 3 * h / 4),
            p.read(3 * w / 4, 3 * h / 4)};
}

std::string hexColour(uint32_t c) {
    char text[16];
    // Writes eight upper-case hex digits, alpha first, for the failure messages.
    std::snprintf(text, sizeof text, "%08X", c);
    return text;
}

void expectQuarters(const Pixmap& p, const std::array<uint32_t, 4>& want, int tolerance) {
    const auto got = quarterCentres(p);
    for (int i = 0; i < 4; ++i) {
        // Each quarter must match within the tolerance given to closeColour; a miss names the
        // quarter and both colours.
        EXPECT_TRUE(testing_support::closeColour(got[i], want[i], tolerance))
            << "quarter " << i << ": " << hexColour(got[i]) << " instead of " << hexColour(want[i]);
    }
}

bool opaque(const Pixmap& p) {
    // True only when every pixel has alpha 255; every fitted picture is expected to pass,
    // transparent sources included.
    for (int i = 0; i < p.width() * p.height(); ++i) {
        if (alphaOf(p.data()[i]) != 255) return false;
    }
    return true;
}

// Colours ought to survive a fitting exactly where the picture is flat; JPEG's own loss allows some.
constexpr int jpegTolerance = 6;

} // namespace

TEST(PlayerPicture, FittingKeepsTheShapeAndNeverEnlargesMoreThanAllowed) {
    // The box is 640 x 480 and enlarging is capped at 2. The scale is the smaller side ratio: for
    // 2000 x 500, 640/2000 = 0.32 against 480/500 = 0.96 gives 640 x 160; for 64 x 64, 7.5 is
    // capped to 2, giving 128; for 600 x 450, both ratios are 1.067 and the picture fills the box.
    const struct {
        const char* what;
        int width, height;
        bool jpeg;
        int wantWidth, wantHeight;
    } cases[] = {
        {"panorama 4:1", 2000, 500, true, 640, 160},
        {"portrait 3:4", 600, 800, false, 360, 480},
        {"square", 700, 700, true, 480, 480},
        {"exactly the box", 640, 480, false, 640, 480},
        {"tiny, enlarged twice at most", 64, 64, false, 128, 128},
        {"small, enlarged twice", 100, 80, true, 200, 160},
        {"a little smaller than the box", 600, 450, true, 640, 480},
        {"huge (decoded at 1/8 by the decoder)", 11520, 8640, true, 640, 480},
    };
    TempFolder dir;
    JpegWriting lowerQuality;
    lowerQuality.quality = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.path() + "/picture" + (c.jpeg ? ".jpg" : ".png");
        ASSERT_TRUE(testing_support::writeFile(path, c.jpeg ? jpegOf(c.width, c.height, {}, lowerQuality)
                                                            : pngOf(c.width, c.height)));
        // The string is preset so the test sees the call clear it to an empty sentence on success.
        std::string refusal = "not cleared";
        const auto fitted = loadFittedPicture(path, 640, 480, 2.0, &refusal);
        ASSERT_TRUE(fitted) << refusal;
        EXPECT_EQ(refusal, "");
        EXPECT_EQ(fitted->width(), c.wantWidth);
        EXPECT_EQ(fitted->height(), c.wantHeight);
        EXPECT_TRUE(opaque(*fitted));
        expectQuarters(*fitted, Quarters{}.colours, c.jpeg ? jpegTolerance : 1);
        // fitIntoBox must give the same size from the dimensions alone.
        const PictureSize size = fitIntoBox(c.width, c.height, 640, 480, 2.0);
        EXPECT_EQ(size.width, c.wantWidth);
        EXPECT_EQ(size.height, c.wantHeight);
    }
}

TEST(PlayerPicture, APictureThatFitsComesOutPixelForPixel) {
    // Every value of every channel, so that the way through linear light and back loses none of them.
    TempFolder dir;
    const int w = 256, h = 96;
    // Red runs through every value from 0 to 255 across the 256 columns; green and blue vary with
    // the row and wrap through & 0xFF.
    auto rows = [](int y, uint32_t* row) {
        for (int x = 0; x < w; ++x) row[x] = argb(255, x, (x * 7 + y) & 0xFF, (255 - x + y * 3) & 0xFF);
    };
    ASSERT_TRUE(testing_support::writeFile(dir.path() + "/exact.png", encodePng(w, h, rows)));
    // With enlarging capped at 1 and 256 x 96 already inside 640 x 480, nothing is scaled and
    // every pixel must come back equal.
    const auto fitted = loadFittedPicture(dir.path() + "/exact.png", 640, 480, 1.0, nullptr);
    ASSERT_TRUE(fitted);
    ASSERT_EQ(fitted->width(), w);
    ASSERT_EQ(fitted->height(), h);
    std::vector<uint32_t> row(w);
    for (int y = 0; y < h; ++y) {
        rows(y, row.data());
        for (int x = 0; x < w; ++x) ASSERT_EQ(fitted->read(x, y), row[x]) << x << "," << y;
    }
}

TEST(PlayerPicture, MadeSmallerByAveragingInLinearLight) {
    // One-pixel black and white stripes halved: each pixel of the result is half the light of white,
    // which sRGB writes as 188 (a plain average of the values would give 128, nearest-pixel 0 or 255).
    TempFolder dir;
    auto stripes = [](int, uint32_t* row) {
        for (int x = 0; x < 200; ++x) row[x] = x % 2 ? 0xFFFFFFFFu : 0xFF000000u;
    };
    ASSERT_TRUE(testing_support::writeFile(dir.path() + "/stripes.png", encodePng(200, 100, stripes)));
    // Fitting 200 x 100 into 100 x 100 takes the smaller ratio, 0.5 against 1, so the result is
    // 100 x 50.
    const auto fitted = loadFittedPicture(dir.path() + "/stripes.png", 100, 100, 2.0, nullptr);
    ASSERT_TRUE(fitted);
    ASSERT_EQ(fitted->width(), 100);
    ASSERT_EQ(fitted->height(), 50);
    // 0xBC is the 188 above, checked at the left edge, inside and at the right edge.
    for (const int x : {0, 37, 99}) EXPECT_EQ(fitted->read(x, 20), 0xFFBCBCBCu) << x;
}

TEST(PlayerPicture, EveryExifOrientationStandsThePictureUpright) {
    // Stored 96 x 64 in four quarters (TL, TR, BL, BR = 0 1 2 3). For each orientation, the stored quarter
    // that shows at the top-left, top-right, bottom-left and bottom-right once upright.
    const struct {
        int orientation;
        std::array<int, 4> shown;
        bool swapsSides;
    } cases[] = {
        {1, {0, 1, 2, 3}, false},
        {2, {1, 0, 3, 2}, false},
        {3, {3, 2, 1, 0}, false},
        {4, {2, 3, 0, 1}, false},
        {5, {0, 2, 1, 3}, true},
        {6, {2, 0, 3, 1}, true},
        {7, {3, 1, 2, 0}, true},
        {8, {1, 3, 0, 2}, true},
        // Values no camera writes are taken as "upright as stored".
        {0, {0, 1, 2, 3}, false},
        {9, {0, 1, 2, 3}, false},
        {0x0106, {0, 1, 2, 3}, false},
    };
    TempFolder dir;
    const Quarters q;
    // Each orientation is written in both EXIF byte orders, big-endian (MM) and little-endian
    // (II).
    for (const bool bigEndian : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE("orientation " + std::to_string(c.orientation) + (bigEndian ? " (MM)" : " (II)"));
            const std::string path = dir.path() + "/turned.jpg";
            JpegWriting turned;
            turned.app1 = {exifWithOrientation(c.orientation, bigEndian)};
            ASSERT_TRUE(testing_support::writeFile(path, jpegOf(96, 64, q, turned)));
            // checkPicture applies the orientation: uprightWidth is the stored height, 64, for
            // orientations 5 to 8, which swap the sides.
            const PictureInfo info = checkPicture(path);
            EXPECT_EQ(info.uprightWidth(), c.swapsSides ? 64 : 96);
            // A 200 x 200 box with enlarging capped at 1 leaves 96 x 64 or 64 x 96 unscaled.
            const auto fitted = loadFittedPicture(path, 200, 200, 1.0, nullptr);
            ASSERT_TRUE(fitted);
            EXPECT_EQ(fitted->width(), c.swapsSides ? 64 : 96);
            EXPECT_EQ(fitted->height(), c.swapsSides ? 96 : 64);
            std::array<uint32_t, 4> want;
            // want[i] is the colour of the stored quarter shown at place i; for orientation 6, {2,
            // 0, 3, 1} puts the stored bottom-left at the top-left.
            for (int i = 0; i < 4; ++i) want[i] = q.colours[c.shown[i]];
            expectQuarters(*fitted, want, jpegTolerance);
        }
    }
}

TEST(PlayerPicture, EveryKindOfJpegAndPngIsUsed) {
    // Colours that every kind can carry nearly exactly: greys for the grey kinds.
    const Quarters colour;
    const Quarters grey{{0xFF202020, 0xFF606060, 0xFFA0A0A0, 0xFFE0E0E0}};
    // Every PNG kind must decode exactly, with tolerance 0; grey JPEG allows 3, RGB JPEG the
    // default, and CMYK and YCCK allow 8.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        std::array<uint32_t, 4> want;
        int tolerance;
    } cases[] = {
        {"CMYK JPEG (Adobe, inverted)", jpegOf(160, 120, colour, jpegKind(JC::cmyk)), colour.colours, 8},
        {"YCCK JPEG", jpegOf(160, 120, colour, jpegKind(JC::ycck)), colour.colours, 8},
        {"progressive JPEG", jpegOf(160, 120, colour, jpegKind(JC::rgb, true)), colour.colours,
         jpegTolerance},
        {"progressive CMYK JPEG", jpegOf(160, 120, colour, jpegKind(JC::cmyk, true)), colour.colours, 8},
        {"grey JPEG", jpegOf(160, 120, grey, jpegKind(JC::grey)), grey.colours, 3},
        {"4:4:4 JPEG", jpegOf(160, 120, colour, jpegKind(JC::rgb, false, false)), colour.colours,
         jpegTolerance},
        {"16-bit PNG", pngOf(160, 120, colour, pngKind(PC::rgb, 16)), colour.colours, 0},
        {"16-bit RGBA PNG", pngOf(160, 120, colour, pngKind(PC::rgba, 16)), colour.colours, 0},
        {"grey PNG", pngOf(160, 120, grey, pngKind(PC::grey)), grey.colours, 0},
        {"16-bit grey PNG", pngOf(160, 120, grey, pngKind(PC::grey, 16)), grey.colours, 0},
        {"grey and alpha PNG", pngOf(160, 120, grey, pngKind(PC::greyAlpha)), grey.colours, 0},
        {"palette PNG", pngOf(160, 120, colour, pngKind(PC::palette)), colour.colours, 0},
        {"interlaced PNG", pngOf(160, 120, colour, pngKind(PC::rgba, 8, true)), colour.colours, 0},
        {"interlaced palette PNG", pngOf(160, 120, colour, pngKind(PC::palette, 8, true)), colour.colours, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_FALSE(c.bytes.empty());
        // The check must pass and report 160 x 120 before any fitting.
        const PictureInfo info = checkPictureBytes(c.bytes, "kind");
        EXPECT_TRUE(info.usable()) << info.refusal;
        EXPECT_EQ(info.width, 160);
        EXPECT_EQ(info.height, 120);
        // At its own size, and made smaller (the rows of an interlaced picture come pass by pass).
        for (const int box : {160, 100}) {
            std::string refusal;
            // In a square box, at 160 the picture fits as it is; at 100 the ratio 100/160 = 0.625
            // gives 100 x 75, so the width equals the box both times.
            const auto fitted = fitPictureBytes(c.bytes, "kind", box, box, 1.0, &refusal);
            ASSERT_TRUE(fitted) << refusal;
            EXPECT_EQ(fitted->width(), box);
            EXPECT_TRUE(opaque(*fitted));
            expectQuarters(*fitted, c.want, c.tolerance);
        }
    }
}

TEST(PlayerPicture, TransparentPartsAreLaidOnTheBackdrop) {
    // Clear, half-clear and opaque quarters, as RGBA and as a palette with transparency.
    const Quarters q{{0x00FF0000, 0x80000000, 0xFF2040E0, 0x00000000}};
    // Quarter 1 is black at alpha 0x80 = 128, so the backdrop keeps (255 - 128)/255 = 127/255 of
    // each channel; adding 127 rounds the division to the nearest value.
    const uint32_t half =
        argb(255, (redOf(pictureBackdrop) * 127 + 127) / 255, (greenOf(pictureBackdrop) * 127 + 127) / 255,
             (blueOf(pictureBackdrop) * 127 + 127) / 255);
    // The fully clear quarters, red or black, both show the plain backdrop, and the opaque quarter
    // keeps its own colour.
    const std::array<uint32_t, 4> want = {pictureBackdrop, half, 0xFF2040E0, pictureBackdrop};
    for (const auto colours : {PC::rgba, PC::palette}) {
        const auto bytes = pngOf(128, 96, q, pngKind(colours));
        const auto fitted = fitPictureBytes(bytes, "clear.png", 128, 96, 1.0, nullptr);
        ASSERT_TRUE(fitted);
        EXPECT_TRUE(opaque(*fitted));
        expectQuarters(*fitted, want, 1);
    }
}

TEST(PlayerPicture, BadFilesAreRefusedWithOneSentenceNamingThem) {
    TempFolder dir;
    const std::string d = dir.path() + "/";
    // Writes the bytes under a name in the folder and returns the full path, so each case can
    // create its file inline.
    auto file = [&](const std::string& name, const std::vector<uint8_t>& bytes) {
        EXPECT_TRUE(testing_support::writeFile(d + name, bytes));
        return d + name;
    };
    const auto goodJpeg = jpegOf(200, 150);
    const auto goodPng = pngOf(200, 150, {}, pngKind(PC::rgb));
    // Returns a copy cut down to its first size bytes.
    auto cut = [](std::vector<uint8_t> b, size_t size) {
        b.resize(size);
        return b;
    };
    // Bytes of the entropy-coded data overwritten with a marker that has no place there.
    auto damagedJpeg = goodJpeg;
    // Writes a pair every second byte for 40 bytes, starting at the middle of the file.
    for (size_t i = damagedJpeg.size() / 2; i < damagedJpeg.size() / 2 + 40; i += 2) {
        damagedJpeg[i] = 0xFF;
        damagedJpeg[i + 1] = 0xD3;
    }
    // One byte of the image data changed: its chunk's CRC no longer matches.
    auto damagedPng = goodPng;
    damagedPng[damagedPng.size() - 30] ^= 0x55;
    // A JPEG frame header of 12-bit samples, and one of a lossless JPEG: kinds the decoder lacks.
    auto sampleBits = goodJpeg;
    auto lossless = goodJpeg;
    // Finds the first frame-header marker; i + 4 is its sample-precision byte, after two marker
    // bytes and two length bytes, and i + 4 < size keeps that index inside the file.
    for (size_t i = 2; i + 4 < goodJpeg.size(); ++i) {
        if (goodJpeg[i] == 0xFF && goodJpeg[i + 1] == 0xC0) {
            sampleBits[i + 4] = 12;
            lossless[i + 1] = 0xC3;
            break;
        }
    }
    // A JPEG frame header claiming 12000 x 9000 (108 megapixels), with nothing after it.
    std::vector<uint8_t> hugeJpeg = {0xFF, 0xD8, 0xFF, 0xC0, 0, 17, 8, 0x23, 0x28, 0x2E, 0xE0, 3};
    std::filesystem::create_directory(d + "holidays");
    // The limit is inclusive: a file one byte over is refused on its size alone, while a file of
    // exactly maxPictureFileBytes is read.
    std::filesystem::resize_file(file("big.jpg", goodJpeg), maxPictureFileBytes + 1); // sparse: quick
    std::filesystem::resize_file(file("just-fits.jpg", goodJpeg), maxPictureFileBytes);

    const std::string damaged = " is damaged and cannot be shown.";
    // A fitted value of "=" means decoding refuses with the check's own sentence. When the check
    // passes but fitting fails, the header is whole and the damage lies further on: the cut at two
    // thirds passes the check, and the cut at 100 bytes does not. A newline in a name shows as ?
    // in the sentence.
    const struct {
        std::string path;
        std::string checked; // the check's sentence, "" when it passes
        std::string fitted;  // the sentence of the decoding, "" when the picture is used
    } cases[] = {
        {file("notes.png", {'h', 'e', 'l', 'l', 'o', '\n'}), "notes.png is not a JPEG or PNG picture.", "="},
        {file("empty.jpg", {}), "empty.jpg is empty.", "="},
        {d + "nowhere.jpg", "nowhere.jpg cannot be found.", "="},
        {d + "holidays", "holidays is a folder, not a picture.", "="},
        {d + "big.jpg", "big.jpg is larger than 50 MB, the most the game takes.", "="},
        {d + "just-fits.jpg", "", ""}, // the picture, then zeros up to the limit: read and used
        {file("cut.jpg", cut(goodJpeg, goodJpeg.size() * 2 / 3)), "", "cut.jpg" + damaged},
        {file("cut-header.jpg", cut(goodJpeg, 100)), "cut-header.jpg" + damaged, "="},
        {file("damaged.jpg", damagedJpeg), "", "damaged.jpg" + damaged},
        {file("cut.png", cut(goodPng, goodPng.size() * 2 / 3)), "", "cut.png" + damaged},
        {file("cut-header.png", cut(goodPng, 20)), "cut-header.png" + damaged, "="},
        {file("damaged.png", damagedPng), "", "damaged.png" + damaged},
        {file("narrow.png", pngOf(63, 200)),
         "narrow.png is too small (63 x 200 pixels): a picture needs at least 64 pixels on each side.", "="},
        {file("huge.png", testing_support::pngHeaderOnly(20000, 10000)),
         "huge.png is too large (20000 x 10000 pixels): the game takes pictures up to 100 megapixels.", "="},
        {file("huge.jpg", hugeJpeg),
         "huge.jpg is too large (12000 x 9000 pixels): the game takes pictures up to 100 megapixels.", "="},
        {file("deep.jpg", sampleBits), "deep.jpg is a kind of JPEG the game cannot read.", "="},
        {file("lossless.jpg", lossless), "lossless.jpg is a kind of JPEG the game cannot read.", "="},
        {file("line\nbreak.jpg", {'x'}), "line?break.jpg is not a JPEG or PNG picture.", "="},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(checkPicture(c.path).refusal, c.checked);
        std::string refusal = "not cleared";
        const auto fitted = loadFittedPicture(c.path, 640, 480, 2.0, &refusal);
        // Turns "=" into the check's sentence, so each case has one expected refusal for loading.
        const std::string want = c.fitted == "=" ? c.checked : c.fitted;
        EXPECT_EQ(refusal, want);
        // A picture comes back exactly when the sentence is empty.
        EXPECT_EQ(static_cast<bool>(fitted), want.empty());
    }
}

TEST(PlayerPicture, ContentHashIsFnv1aOfTheWholeFile) {
    auto hashOf = [](const std::string& text) {
        // contentHash gives 16 lower-case hex digits, as the expected values below show.
        return contentHash(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    };
    // The published test values of 64-bit FNV-1a.
    EXPECT_EQ(hashOf(""), "cbf29ce484222325");
    EXPECT_EQ(hashOf("a"), "af63dc4c8601ec8c");
    EXPECT_EQ(hashOf("foobar"), "85944171f73967e8");

    TempFolder dir;
    // More than one part of the file reader's buffer.
    std::vector<uint8_t> bytes(3 << 20);
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i * 131 >> 7);
    ASSERT_TRUE(testing_support::writeFile(dir.path() + "/p.jpg", bytes));
    EXPECT_EQ(fileContentHash(dir.path() + "/p.jpg"), contentHash(bytes.data(), bytes.size()));
    // Flipping the last bit shows that the end of the file, past the first parts of the buffer, is
    // hashed too.
    bytes[bytes.size() - 1] ^= 1;
    ASSERT_TRUE(testing_support::writeFile(dir.path() + "/p.jpg", bytes));
    EXPECT_EQ(fileContentHash(dir.path() + "/p.jpg"), contentHash(bytes.data(), bytes.size()));
    // A missing file and a folder both give no hash.
    EXPECT_FALSE(fileContentHash(dir.path() + "/none.jpg"));
    EXPECT_FALSE(fileContentHash(dir.path()));
}

TEST(Files, ANewFileIsWrittenWholeAndNeverOverAnother) {
    TempFolder dir;
    const std::string path = dir.path() + "/beach.jpg";
    bool taken = true;
    // taken is preset to true, so the call must clear it when the name is free.
    ASSERT_TRUE(saveNewBytes(path, {1, 2, 3}, &taken));
    EXPECT_FALSE(taken);
    // A second write to the same name is refused, reports the name as taken, and leaves the first
    // bytes in place.
    EXPECT_FALSE(saveNewBytes(path, {4, 5}, &taken));
    EXPECT_TRUE(taken);
    EXPECT_EQ(loadBytesUpTo(path, 100), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"beach.jpg"}); // no temporary file left
    std::string error;
    // A missing folder fails for another reason: taken stays false and the error is filled.
    EXPECT_FALSE(saveNewBytes(dir.path() + "/missing/x.jpg", {1}, &taken, &error));
    EXPECT_FALSE(taken);
    EXPECT_NE(error, "");

    bool tooLarge = false;
    // The limit is inclusive: the 3-byte file is too large for a limit of 2 and is read whole at
    // 3.
    EXPECT_FALSE(loadBytesUpTo(path, 2, &tooLarge));
    EXPECT_TRUE(tooLarge);
    EXPECT_TRUE(loadBytesUpTo(path, 3, &tooLarge));
    EXPECT_FALSE(tooLarge);
    EXPECT_FALSE(loadBytesUpTo(dir.path(), 100, &tooLarge)); // a folder
}
