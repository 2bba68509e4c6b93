// The game's own cut lines for a grid (white on black, one pixel wide), drawn from a seed of ours so
// that every run of the generator draws the same ones.
#pragma once

#include "Canvas.h"
#include "platform/Pixmap.h"

#include <cstdint>

namespace datagen {

platform::PixmapPtr cutLines(int columns, int rows, int style, int width, int height, uint64_t seed);
// The same lines as a white mask on transparent, for drawing over art.
Canvas cutLinesMask(int columns, int rows, int style, int width, int height, uint64_t seed);

} // namespace datagen
