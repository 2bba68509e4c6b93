// Times the saved game for each of the four picture sets, on the set's real picture and a fresh cut:
// the S key's save (building the text, writing it, flushing it to disk and replacing the old file),
// and continuing it (reading and checking the file, cutting the picture along the saved lines,
// checking that they make the set's grid and laying the board out as saved). Prints the medians, the
// file's size and its line keys. The save blocks one board frame for this long; continuing runs
// behind the loading screen.
//
//   bench_save_game [--runs N]
//
// The pictures come from the data tree (TESSARO_DATA, or the one the build generates).
#include "BenchSupport.h"

#include "cutting/CutPuzzle.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Files.h"
#include "platform/Random.h"
#include "play/BoardSave.h"
#include "play/TBoard.h"
#include "storage/TProfile.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

struct PictureSet {
    const char* path;
    int columns, rows, style;
};

// The four offers of the picture-set screen.
const PictureSet sets[] = {{"gfx/puzzle/obr1.jpg", 4, 3, 1},
                           {"gfx/puzzle/obr4.jpg", 8, 6, 0},
                           {"gfx/puzzle/obr3.jpg", 6, 5, 2},
                           {"gfx/puzzle/obr2.jpg", 10, 8, 4}};

using bench::Clock;
using bench::median;
using bench::msSince;

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const char* env = std::getenv("TESSARO_DATA");
    const std::string root = env && *env ? env : TESSARO_DATA_PATH;
    if (!platform::setCurrentFolder(root)) {
        std::fprintf(stderr, "bench_save_game: no data tree at %s; set TESSARO_DATA.\n", root.c_str());
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / "tessaro-bench-save";
    std::filesystem::create_directories(folder / "profiles");
    TProfile profile;
    profile.folder = folder.string();
    TRozcinacz cutter;

    std::printf("%-20s %6s %6s %8s %9s %8s | %11s %8s %8s %11s\n", "set", "grid", "pieces", "lines", "file KiB",
                "save ms", "continue ms", "read ms", "cut ms", "check+lay ms");
    for (const auto& set : sets) {
        TPuzzleChoice choice;
        choice.path = set.path;
        choice.picture = platform::loadPixmap(set.path);
        choice.columns = set.columns;
        choice.rows = set.rows;
        choice.style = set.style;
        if (!choice.picture) {
            std::fprintf(stderr, "bench_save_game: cannot read %s/%s\n", root.c_str(), set.path);
            return 2;
        }
        platform::seedRnd(1);
        TKreatorKlockow generator;
        TBoard board;
        board.startNewGame(choice, cutPuzzle(choice, generator, cutter, nullptr));
        const TSavedBoard record = boardToSave(board, 754);

        std::vector<double> saves, continues, reads, cuts, lays;
        for (int r = 0; r < runs; ++r) {
            auto start = Clock::now();
            if (!profile.save(record)) return 1;
            saves.push_back(msSince(start));

            // Continuing, as the menu's Continue does it.
            start = Clock::now();
            TSavedBoard saved;
            std::string why;
            if (!profile.load(saved, why)) {
                std::fprintf(stderr, "bench_save_game: %s\n", why.c_str());
                return 1;
            }
            const double read = msSince(start);
            auto step = Clock::now();
            if (saved.gfxUrl != choice.path || !savedPiecesMismatch(saved, static_cast<size_t>(set.columns * set.rows)).empty())
                return 1;
            TCutPuzzle cut = cutAlong(choice, savedShapes(saved), saved.pieceWidth, saved.pieceHeight, cutter, nullptr);
            const double cutting = msSince(step);
            step = Clock::now();
            if (!gridMismatch(cut, choice).empty()) return 1;
            TBoard continued;
            continued.restore(choice, std::move(cut), saved);
            lays.push_back(msSince(step));
            continues.push_back(msSince(start));
            reads.push_back(read);
            cuts.push_back(cutting);
        }
        const auto size = std::filesystem::file_size(profile.savePath());
        char grid[16];
        std::snprintf(grid, sizeof grid, "%dx%d", set.columns, set.rows);
        std::printf("%-20s %6s %6d %8zu %9.1f %8.2f | %11.2f %8.2f %8.2f %11.2f\n", set.path, grid,
                    set.columns * set.rows, record.lines.size(), static_cast<double>(size) / 1024.0, median(saves),
                    median(continues), median(reads), median(cuts), median(lays));
    }
    std::filesystem::remove_all(folder);
    return 0;
}
