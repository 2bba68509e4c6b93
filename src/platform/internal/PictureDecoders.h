// JPEG and PNG decoders that hand the picture on a row at a time (PictureRows). Nothing outside
// platform/ includes this.
#pragma once

#include "platform/internal/PictureRows.h"

#include <cstddef>
#include <cstdint>

namespace platform::internal {

enum class DecodeOutcome { done, damaged, unsupported, outOfMemory, refused };

// Decodes a JPEG at the smallest of 1/8, 1/4, 1/2 or its full size that is still at least
// atLeastWidth x atLeastHeight. CMYK and YCCK become RGB; progressive files with an absurd number of
// scans, or that would need more than a couple of hundred MiB, are not decoded. Any warning about
// the data counts as damage.
DecodeOutcome decodeJpegRows(const uint8_t* data, size_t size, int atLeastWidth, int atLeastHeight,
                             PictureRows& rows);
// Decodes a PNG of any colour type and depth to 8-bit ARGB, the passes of an interlaced one as they
// come.
DecodeOutcome decodePngRows(const uint8_t* data, size_t size, PictureRows& rows);

} // namespace platform::internal
