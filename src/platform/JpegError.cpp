// libjpeg's error and warning handlers for the platform's JPEG code.
#include "platform/internal/JpegError.h"

// The codes of libjpeg's warnings; after jpeglib.h.
#include <jerror.h>

namespace platform::internal {
namespace {

JpegError& errorOf(j_common_ptr info) {
    return *reinterpret_cast<JpegError*>(info->err);
}

void errorExit(j_common_ptr info) {
    errorOf(info).code = info->err->msg_code;
    longjmp(errorOf(info).jump, 1);
}

void silent(j_common_ptr, int) {}

// A warning while decoding means damaged data (a truncated file, corrupt entropy-coded data): libjpeg
// would fill the rest with grey and carry on. Such a picture is refused like a damaged PNG, so the
// player hears about it. Only the warnings about side information that leaves the pixels intact pass.
void warningIsDamage(j_common_ptr info, int level) {
    if (level >= 0) return; // trace messages
    switch (info->err->msg_code) {
    case JWRN_ADOBE_XFORM:
    case JWRN_JFIF_MAJOR:
    case JWRN_BOGUS_ICC:
        return;
    default:
        errorExit(info);
    }
}

} // namespace

jpeg_error_mgr* useJpegError(JpegError& error, bool warningsAreDamage) {
    jpeg_error_mgr* manager = jpeg_std_error(&error.base);
    error.code = 0;
    error.base.error_exit = errorExit;
    error.base.emit_message = warningsAreDamage ? warningIsDamage : silent;
    return manager;
}

} // namespace platform::internal
