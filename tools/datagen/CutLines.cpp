// Cut lines from the game's cut-line generator.
#include "CutLines.h"

#include "cutting/TKreatorKlockow.h"
#include "platform/Random.h"

namespace datagen {

// Seeding the shared random source just before building the generator makes the same seed give the
// same lines on every run, whatever was drawn from it earlier.
platform::PixmapPtr cutLines(int columns, int rows, int style, int width, int height, uint64_t seed) {
    platform::seedRnd(seed);
    TKreatorKlockow generator;
    generator.style = style;
    generator.createGrid(static_cast<float>(columns), static_cast<float>(rows), static_cast<float>(width),
                         static_cast<float>(height), 0, 0);
    return generator.drawOn(width, height);
}

Canvas cutLinesMask(int columns, int rows, int style, int width, int height, uint64_t seed) {
    const auto lines = cutLines(columns, rows, style, width, height, seed);
    Canvas mask(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Only pixels whose three colour channels are all full white become opaque white in
            // the mask; the alpha byte is masked off and every other pixel stays as the new canvas
            // holds it.
            if ((lines->read(x, y) & 0xFFFFFFu) == 0xFFFFFFu) mask.at(x, y) = {1, 1, 1, 1};
        }
    }
    return mask;
}

} // namespace datagen
