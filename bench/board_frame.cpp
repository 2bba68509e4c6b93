// Processor time of one board frame (update, draw and present) on the 80-piece set: scattered, in one
// resting group, and that group carried; and the same boards with every piece moving a pixel a frame,
// which leaves nothing of the previous frame to keep. Prints the median over many frames and how many such frames
// fit in the 60 Hz budget of 16.7 ms. Run it with the software renderer for a figure that does not
// depend on a graphics card:
//
//   SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy bench_board_frame [--frames N]
//
// The pictures come from the data tree (TESSARO_DATA, or the one the build generates).
#include "BenchSupport.h"

#include "cutting/CutPuzzle.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Files.h"
#include "platform/Random.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The median processor time of `frames` board frames, each as the board's loop runs it. With
// `everythingMoves`, every piece moves by a pixel each frame, so that no part of a frame can be kept
// from the frame before: the cost of drawing the whole board.
double measure(int frames, bool everythingMoves = false) {
    std::vector<double> samples;
    for (int i = 0; i < frames; ++i) {
        if (everythingMoves) {
            for (const auto& p : puzzelGame->model.allPieces) p->x += (i % 2) ? 1.0f : -1.0f;
        }
        samples.push_back(bench::boardFrame(i));
    }
    return bench::median(samples);
}

void report(const char* what, double ms) {
    std::printf("%-34s %8.3f ms %10.1f\n", what, ms, (1000.0 / 60.0) / ms);
}

} // namespace

int main(int argc, char** argv) {
    int frames = 600;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
    }
    const char* env = std::getenv("TESSARO_DATA");
    const std::string root = env && *env ? env : TESSARO_DATA_PATH;
    if (!platform::setCurrentFolder(root) || platform::fileType("gfx/puzzle/obr2.jpg") != platform::fileFile) {
        std::fprintf(stderr, "bench_board_frame: no data tree at %s; build the data_tree target or set "
                             "TESSARO_DATA.\n", root.c_str());
        return 2;
    }
    if (!bench::startGameForFrames()) return 1;

    TPuzzleChoice choice;
    choice.path = "gfx/puzzle/obr2.jpg";
    choice.picture = platform::loadPixmap(choice.path);
    choice.columns = 10;
    choice.rows = 8;
    choice.style = 4;
    auto& screen = *puzzelGame;
    auto& board = screen.model;
    screen.startNewGame(choice, cutPuzzle(choice, *kreatorKlockow, *rozcinacz, nullptr));
    screen.setLoop();
    screen.fadeAlpha = 0;

    std::printf("Board frame, 80 pieces, renderer %s, median of %d frames (processor time)\n\n",
                platform::rendererName().c_str(), frames);
    std::printf("%-34s %11s %10s\n", "board", "frame", "budget/frame");
    report("scattered", measure(frames));
    report("scattered, every piece moving", measure(frames, true));

    // Every piece in one group at the centre, play going on.
    const auto first = board.allPieces.front();
    bench::joinIntoOneGroup(board, screen.endWindow);
    report("one group, resting", measure(frames));
    report("one group, every piece moving", measure(frames, true));
    const auto group = board._wGrupie(*first);
    board.setPuzzel(group);
    board.dragMode = 1;
    platform::headless::queueMouseDown();
    report("one group, carried", measure(frames));
    return 0;
}
