// libjpeg's errors turned into a jump back to the caller, shared by every JPEG reader and writer of
// the platform. Nothing outside platform/ includes this.
#pragma once

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

namespace platform::internal {

struct JpegError {
    jpeg_error_mgr base;
    jmp_buf jump;
    // The message code of the error that ended the work (0 before one).
    int code = 0;
};

// Points `err` of a (de)compressor at `error`: errors jump back to the setjmp on error.jump. When
// `warningsAreDamage` is set, a warning about the data does too (see JpegError.cpp).
jpeg_error_mgr* useJpegError(JpegError& error, bool warningsAreDamage);

} // namespace platform::internal
