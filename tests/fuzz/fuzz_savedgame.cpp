// libFuzzer target for the saved game's reader: any input is either read into a record or refused
// with a reason and nothing half read; what is read, written as the game writes it, reads back as the
// same record and writes the same text again.
#include "storage/SavedGameReader.h"
#include "storage/TProfile.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& detail) {
    std::fprintf(stderr, "fuzz_savedgame: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    TSavedBoard board;
    std::string why;
    if (!readSavedGameText(text, board, why)) {
        if (why.empty()) fail("refused without a reason", text);
        if (!(board == TSavedBoard{})) fail("a refused file left a half-read record", text);
        return 0;
    }
    const TProfile writer;
    const std::string written = writer.text(board);
    TSavedBoard again;
    if (!readSavedGameText(written, again, why)) fail("what was read does not read back: " + why, written);
    if (!(again == board)) fail("read back, the record differs", written);
    if (writer.text(again) != written) fail("written twice, the text differs", written);
    return 0;
}
