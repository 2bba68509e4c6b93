// The real game headless, from the loading screen into the main menu with the pointer still and then
// going round in circles: the loading screen and the menu capture as they did before frames were
// compared (row checksums in tests/platform/frames/, made with the plain present), and every frame
// the window shows is exactly its plain drawing, while a still menu is not drawn again.
#include "Headless.h"
#include "Pictures.h"

#include "app/StartUp.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/FrameCheck.h"
#include "platform/Headless.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

using namespace platform;
using testing_support::differingPixels;

namespace {

const std::string framesFolder = std::string(TESSARO_SOURCE_PATH) + "/tests/platform/frames/";

// One FNV-1a checksum a row, as text: a changed pixel shows as a changed line.
std::string rowChecksums(const Pixmap& frame) {
    std::ostringstream out;
    for (int y = 0; y < frame.height(); ++y) {
        uint64_t hash = 0xcbf29ce484222325ULL;
        for (int x = 0; x < frame.width(); ++x) {
            const uint32_t p = frame.read(x, y);
            for (int shift = 0; shift < 32; shift += 8)
                hash = (hash ^ ((p >> shift) & 0xFF)) * 0x100000001b3ULL;
        }
        char line[20];
        std::snprintf(line, sizeof line, "%016llx\n", static_cast<unsigned long long>(hash));
        out << line;
    }
    return out.str();
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Compares the capture with its stored checksums, or stores them when TESSARO_RECORD_FRAMES is set.
void expectSameAsBefore(const Pixmap& capture, const std::string& name) {
    const std::string path = framesFolder + name + ".rows";
    createFolders(std::string(TESSARO_BINARY_PATH) + "/test-frames");
    savePng(capture, std::string(TESSARO_BINARY_PATH) + "/test-frames/" + name + ".png");
    if (std::getenv("TESSARO_RECORD_FRAMES")) {
        ASSERT_TRUE(saveText(path, rowChecksums(capture)));
        return;
    }
    const auto stored = loadText(path);
    ASSERT_TRUE(stored) << "no stored checksums at " << path;
    const auto expected = lines(*stored), actual = lines(rowChecksums(capture));
    ASSERT_EQ(expected.size(), actual.size()) << name;
    std::string rows;
    int changed = 0;
    for (size_t y = 0; y < expected.size(); ++y) {
        if (expected[y] != actual[y] && ++changed <= 10) rows += " " + std::to_string(y);
    }
    EXPECT_EQ(changed, 0) << name << ": " << changed << " rows differ from the stored capture (rows" << rows
                          << "); the capture is in test-frames/" << name
                          << ".png. If the picture was meant to change, run the test again with "
                             "TESSARO_RECORD_FRAMES=1 to store it.";
}

} // namespace

TEST(GameFrames, LoadingScreenAndMenuCaptureAsBeforeAndEveryFrameShowsItsPlainDrawing) {
    testing_support::TempHome home;
    headless::reset();
    headless::useVirtualClock(true);
    // The menu's buttons slide in and their highlighted copies fade out by frame 95 or so; from then on
    // nothing moves but the pointer.
    constexpr long menuFrame = 100, stillUntil = 130, circlesUntil = 190, escapeAt = 200;
    PixmapPtr previousPlain;
    long shownChecked = 0, skippedWhileStill = 0, drawnWhileMoving = 0;
    headless::FrameCounts counts;
    long firstPresent = 0;
    headless::setFrameHook([&](long present) {
        // Frames of this run, from 1 (other tests in the same program may have presented before).
        if (firstPresent == 0) firstPresent = present;
        const long frame = present - firstPresent + 1;
        // The frame before was presented: the window shows exactly its plain drawing.
        if (previousPlain) {
            const PixmapPtr shown = headless::shownFrame();
            ASSERT_TRUE(shown) << "frame " << frame;
            ASSERT_EQ(differingPixels(*previousPlain, *shown), 0) << "frame " << frame - 1;
            ++shownChecked;
        }
        previousPlain = headless::plainFrame();
        if (frame == stillUntil) counts = headless::frameCounts();
        if (frame == circlesUntil) {
            drawnWhileMoving = headless::frameCounts().partial + headless::frameCounts().whole -
                               counts.partial - counts.whole;
        }
        if (frame == 1) expectSameAsBefore(*grabPixmap(0, 0, 800, 600), "loading-screen");
        if (frame == 2) headless::queueMouseMove(123, 234);
        if (frame == menuFrame) {
            expectSameAsBefore(*grabPixmap(0, 0, 800, 600), "menu");
            skippedWhileStill = headless::frameCounts().skipped;
        }
        if (frame > stillUntil && frame <= circlesUntil) {
            const double angle = frame * 0.2;
            headless::queueMouseMove(400 + static_cast<int>(150 * std::cos(angle)),
                                     300 + static_cast<int>(150 * std::sin(angle)));
        }
        // Escape leaves the menu, and again the more-games screen shown on the way out.
        if (frame >= escapeAt && (frame - escapeAt) % 10 == 0) headless::queueKey(Key::Escape);
        if (frame > escapeAt + 100) throw std::runtime_error("the game did not leave after Escape");
    });
    EXPECT_EQ(tessaroMain(), 0);
    headless::reset();
    EXPECT_GT(shownChecked, escapeAt - 5);
    // Still: from the frame after the menu's capture on, nothing new to show.
    EXPECT_GE(counts.skipped - skippedWhileStill, stillUntil - menuFrame - 3);
    // Moving: a move queued in the hook of frame n shows in frame n + 1, and the counts taken in the
    // hooks of frames 130 and 190 cover frames 130 to 189: frames 132 to 189 are drawn, every one.
    EXPECT_EQ(drawnWhileMoving, circlesUntil - stillUntil - 2);
}
