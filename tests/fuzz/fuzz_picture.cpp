// libFuzzer target for the player's pictures: any bytes must be checked and decoded or refused with one
// sentence, never crash or hang; a picture that decodes has the fitted size and is opaque; and what it
// decodes to, written as a PNG and read back at its own size, comes back pixel for pixel.
#include "platform/PictureEncoders.h"
#include "platform/PlayerPicture.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;

namespace {

[[noreturn]] void fail(const std::string& what, const std::string& detail = "") {
    std::fprintf(stderr, "fuzz_picture: %s\n%s\n", what.c_str(), detail.c_str());
    std::abort();
}

// One line that names the file and ends the sentence.
void checkSentence(const std::string& sentence, const std::string& name) {
    if (sentence.find('\n') != std::string::npos) fail("a refusal of more than one line", sentence);
    if (sentence.rfind(name + " ", 0) != 0 && sentence.find(name) == std::string::npos)
        fail("a refusal that does not name the file", sentence);
    if (sentence.back() != '.') fail("a refusal that is not a sentence", sentence);
}

// Large pictures are decoded too, but the fuzzer learns nothing more from them than from small ones and
// each would take long: they are checked only.
constexpr uint64_t mostFuzzedPixels = 4'000'000;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<uint8_t> bytes(data, data + size);
    const std::string name = "fuzz.jpg";
    const PictureInfo info = checkPictureBytes(bytes, name);
    if (!info.usable()) {
        checkSentence(info.refusal, name);
        std::string refusal;
        if (fitPictureBytes(bytes, name, 96, 96, 2.0, &refusal))
            fail("a refused picture was decoded", info.refusal);
        if (refusal != info.refusal)
            fail("the decoder refused it in other words", refusal + " / " + info.refusal);
        return 0;
    }
    if (info.orientation < 1 || info.orientation > 8) fail("an orientation out of range");
    if (static_cast<uint64_t>(info.width) * static_cast<uint64_t>(info.height) > mostFuzzedPixels) return 0;

    std::string refusal;
    const auto fitted = fitPictureBytes(bytes, name, 96, 96, 2.0, &refusal);
    if (!fitted) {
        if (refusal.empty()) fail("refused without a sentence");
        checkSentence(refusal, name);
        return 0;
    }
    if (!refusal.empty()) fail("a sentence for a picture that was used", refusal);
    const PictureSize want = fitIntoBox(info.uprightWidth(), info.uprightHeight(), 96, 96, 2.0);
    if (fitted->width() != want.width || fitted->height() != want.height) fail("not the fitted size");
    const size_t count = static_cast<size_t>(fitted->width()) * static_cast<size_t>(fitted->height());
    for (size_t i = 0; i < count; ++i) {
        if (alphaOf(fitted->data()[i]) != 255) fail("a pixel that is not opaque");
    }

    // Pictures of at least 64 pixels each way can be read back.
    if (fitted->width() < minPictureSide || fitted->height() < minPictureSide) return 0;
    const auto png = encodePng(*fitted);
    if (png.empty()) fail("the decoded picture cannot be written");
    const auto again = fitPictureBytes(png, "again.png", fitted->width(), fitted->height(), 1.0, &refusal);
    if (!again) fail("the decoded picture does not read back", refusal);
    for (size_t i = 0; i < count; ++i) {
        if (again->data()[i] != fitted->data()[i]) fail("a pixel changed on the way through a PNG");
    }
    return 0;
}
