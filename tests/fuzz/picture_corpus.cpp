// Writes the starting corpus of the picture fuzz target into a folder: small JPEGs and PNGs of every
// kind the decoder handles, each a few hundred bytes to a few KiB.
//   picture_corpus <folder>
#include "platform/PictureEncoders.h"

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Fills one 64-pixel row of the source picture. The left half is opaque, and the right half has
// alpha 40 + 3y, which runs from 40 on row 0 to 253 on row 71. Red steps by 4 across x and reaches
// 252 at x = 63. Green steps by 4 down y and wraps after row 63, so row 64 gets green 0. Blue is
// 200 below the diagonal (x < y) and 30 elsewhere; for example, row 10 at x = 50 gives alpha 70,
// red 200, green 40 and blue 30.
void rows(int y, uint32_t* row, int width) {
    for (int x = 0; x < width; ++x) {
        const uint32_t a = (x < width / 2) ? 255 : static_cast<uint32_t>(40 + y * 3);
        row[x] = argb(a & 0xFF, (x * 4) & 0xFF, (y * 4) & 0xFF, x < y ? 200 : 30);
    }
}

// Builds JPEG writing options at quality 50. A nonzero orientation adds one APP1 segment made by
// exifWithOrientation in the chosen byte order; zero adds none.
JpegWriting jpegKind(JpegWriting::Colours colours, bool progressive = false, int orientation = 0,
                     bool bigEndian = true) {
    JpegWriting how;
    how.quality = 50;
    how.colours = colours;
    how.progressive = progressive;
    if (orientation) how.app1 = {exifWithOrientation(orientation, bigEndian)};
    return how;
}

PngWriting pngKind(PngWriting::Colours colours, int bitDepth = 8, bool interlaced = false) {
    PngWriting how;
    how.colours = colours;
    how.bitDepth = bitDepth;
    how.interlaced = interlaced;
    return how;
}

// Counts empty bytes as a failure even though an empty file is still created, so an encoder that
// produced nothing is reported. The stream state covers open and write errors.
bool save(const std::string& folder, const std::string& name, const std::vector<uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_corpus <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // These sizes must match the 64 hard-coded in source and flat, which fill exactly 64 pixels
    // per row.
    const int w = 64, h = 72;
    const auto source = [](int y, uint32_t* row) { rows(y, row, 64); };
    // Only a few colours, for the palette.
    const auto flat = [](int y, uint32_t* row) {
        // Only three colours appear: opaque red in the top-left, half-transparent black below row
        // 36 on the left, and fully transparent white on the right. This keeps the palette small.
        for (int x = 0; x < 64; ++x) row[x] = x < 32 ? (y < 36 ? 0xFFFF0000u : 0x80000000u) : 0x00FFFFFFu;
    };
    using JC = JpegWriting::Colours;
    using PC = PngWriting::Colours;
    // Combining with &= still writes every file after one fails, and any single failure makes the
    // exit status 1.
    bool ok = true;
    ok &= save(folder, "baseline.jpg", encodeJpeg(w, h, source, jpegKind(JC::rgb)));
    ok &= save(folder, "progressive.jpg", encodeJpeg(w, h, source, jpegKind(JC::rgb, true)));
    ok &= save(folder, "grey.jpg", encodeJpeg(w, h, source, jpegKind(JC::grey)));
    ok &= save(folder, "cmyk.jpg", encodeJpeg(w, h, source, jpegKind(JC::cmyk)));
    ok &= save(folder, "ycck.jpg", encodeJpeg(w, h, source, jpegKind(JC::ycck)));
    // Orientation 6 is written big-endian and 7 little-endian, so both EXIF byte orders are in the
    // corpus.
    ok &= save(folder, "exif-6.jpg", encodeJpeg(w, h, source, jpegKind(JC::rgb, false, 6, true)));
    ok &= save(folder, "exif-7.jpg", encodeJpeg(w, h, source, jpegKind(JC::rgb, false, 7, false)));
    ok &= save(folder, "rgba.png", encodePng(w, h, source));
    ok &= save(folder, "rgb16.png", encodePng(w, h, source, pngKind(PC::rgb, 16)));
    ok &= save(folder, "grey.png", encodePng(w, h, source, pngKind(PC::grey)));
    ok &= save(folder, "grey-alpha.png", encodePng(w, h, source, pngKind(PC::greyAlpha)));
    ok &= save(folder, "palette.png", encodePng(w, h, flat, pngKind(PC::palette)));
    ok &= save(folder, "interlaced.png", encodePng(w, h, source, pngKind(PC::rgba, 8, true)));
    if (!ok) {
        std::fprintf(stderr, "picture_corpus: cannot write the corpus into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
