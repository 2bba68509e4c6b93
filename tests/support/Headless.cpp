// Headless test helpers.
#include "Headless.h"

#include "core/FrameLoop.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Headless.h"
#include "platform/System.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace testing_support {

std::string dataPath(const std::string& relative) {
    const char* env = std::getenv("TESSARO_DATA");
    // The environment variable wins when it is set and not empty; otherwise the build-time path is
    // used. A slash always follows the root, so dataPath("") ends in "/".
    const std::string root = env && *env ? env : TESSARO_DATA_PATH;
    return root + "/" + relative;
}

platform::ImageFontPtr testFont(int size) {
    std::string path = dataPath("gfx/bluehigh.ttf");
    // When the data tree has no game font, this falls back to a system font; whatever
    // ImageFont::load returns for that path is handed back unchanged.
    if (!std::filesystem::exists(path)) path = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
    return platform::ImageFont::load(path, size);
}

void enterDataTree() {
    // ASSERT_TRUE only ends this function, so a fixture that must stop has to check
    // HasFatalFailure itself, as LoadedGameTest::SetUp does.
    ASSERT_TRUE(platform::setCurrentFolder(dataPath(""))) << "no data tree at " << dataPath("");
}

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tessaro-test-XXXXXX").string();
    // mkdtemp fills in the trailing XXXXXX in place, which is why it gets the string's writable
    // buffer; when it fails, path_ stays empty and the destructor removes nothing.
    char* made = ::mkdtemp(pattern.data());
    path_ = made ? made : "";
}

TempFolder::~TempFolder() {
    // Removal errors go into this code and are dropped, so the destructor never throws.
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
}

TempHome::TempHome() {
    // This records whether HOME was set at all, so that the destructor can unset it again instead
    // of setting it to an empty string.
    if (const char* home = std::getenv("HOME")) {
        previous_ = home;
        hadPrevious_ = true;
    }
    ::setenv("HOME", folder_.path().c_str(), 1);
}

TempHome::~TempHome() {
    if (hadPrevious_) {
        ::setenv("HOME", previous_.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

MessageRecorder::MessageRecorder() {
    // Each message's text goes to texts_ and its title is dropped; the lambda holds this, so the
    // destructor clears the sink before the recorder is gone.
    platform::setMessageSink([this](const std::string&, const std::string& text) { texts_.push_back(text); });
}

MessageRecorder::~MessageRecorder() {
    platform::setMessageSink(nullptr);
}

void HeadlessTest::SetUp() {
    // The virtual clock is switched on before restartClocks, so the clocks restart on the clock
    // the test drives; the canvas is then opened and the default drawing state set before it is
    // cleared.
    platform::headless::reset();
    platform::headless::useVirtualClock(true);
    restartClocks();
    ASSERT_TRUE(platform::openGraphics(800, 600, false));
    platform::setBlend(platform::blendAlpha);
    platform::setColour(255, 255, 255);
    platform::setAlpha(1);
    platform::setScale(1, 1);
    platform::setRotation(0);
    platform::cls();
}

void HeadlessTest::TearDown() {
    platform::headless::reset();
}

platform::PixmapPtr HeadlessTest::canvas() {
    return platform::grabPixmap(0, 0, 800, 600);
}

uint32_t HeadlessTest::pixel(int x, int y) {
    // Grabs a 1 x 1 pixmap and reads its only pixel, in the layout that redOf, greenOf and blueOf
    // decode.
    return platform::grabPixmap(x, y, 1, 1)->read(0, 0);
}

std::string HeadlessTest::saveCanvas(const std::string& name) {
    const std::string folder = std::string(TESSARO_BINARY_PATH) + "/test-frames";
    // The folder is created first, so the first save in a fresh build tree has somewhere to go.
    platform::createFolders(folder);
    const std::string path = folder + "/" + name + ".png";
    platform::savePng(*canvas(), path);
    return path;
}

bool writeToneWav(const std::string& path, int samples) {
    // 44 header bytes, then 2 bytes for each 16-bit mono sample: 1000 samples make 2044 bytes.
    std::vector<uint8_t> bytes(44 + static_cast<size_t>(samples) * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    // The RIFF size counts everything after its first 8 bytes, which is 36 header bytes plus the
    // data: 1000 samples give 2036.
    put32(4, static_cast<uint32_t>(36 + samples * 2));
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);    // format chunk size
    put16(20, 1);     // PCM
    put16(22, 1);     // mono
    put32(24, 44100); // samples per second
    // 88200 is 44100 samples a second times 2 bytes per mono frame.
    put32(28, 88200); // bytes per second
    put16(32, 2);     // bytes per frame
    put16(34, 16);    // bits per sample
    std::memcpy(&bytes[36], "data", 4);
    // The data chunk's size counts only the sample bytes.
    put32(40, static_cast<uint32_t>(samples * 2));
    for (int i = 0; i < samples; ++i) {
        // Each sample is a sine scaled to 6000, well inside the int16 range; it goes through
        // uint16 so that put16 copies its two's-complement bits in host byte order.
        put16(44 + static_cast<size_t>(i) * 2,
              static_cast<uint16_t>(static_cast<int16_t>(6000 * std::sin(i * 0.03))));
    }
    return platform::saveBytes(path, bytes);
}

bool closeColour(uint32_t a, uint32_t b, int tolerance) {
    // Red, green and blue are each compared and alpha is ignored; with a tolerance of 2, 100
    // matches 102 but not 103.
    auto near = [&](uint32_t x, uint32_t y) {
        return std::abs(static_cast<int>(x) - static_cast<int>(y)) <= tolerance;
    };
    return near(platform::redOf(a), platform::redOf(b)) && near(platform::greenOf(a), platform::greenOf(b)) &&
           near(platform::blueOf(a), platform::blueOf(b));
}

} // namespace testing_support
