// Times the S key's save of a game in progress for each of the four picture sets: the cut lines of the
// set's grid and every piece loose, written to a saved-game file in a temporary folder (building the
// text, writing it, flushing it to disk and replacing the old file). Prints the median wall time, the
// file's size and its line keys. The S key blocks one board frame for this long.
//
//   bench_save_game [--runs N]
#include "cutting/TKreatorKlockow.h"
#include "platform/Files.h"
#include "platform/Random.h"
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
    const char* name;
    int columns, rows, style;
};

// The four offers of the picture-set screen; every picture is 640 x 480.
const PictureSet sets[] = {{"obr1", 4, 3, 1}, {"obr4", 8, 6, 0}, {"obr3", 6, 5, 2}, {"obr2", 10, 8, 4}};

using Clock = std::chrono::steady_clock;

} // namespace

int main(int argc, char** argv) {
    int runs = 15;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const auto folder = std::filesystem::temp_directory_path() / "tessaro-bench-save";
    std::filesystem::create_directories(folder / "profiles");
    TProfile profile;
    profile.folder = folder.string();

    std::printf("%-6s %6s %6s %8s %10s %10s\n", "set", "grid", "pieces", "lines", "file KiB", "save ms");
    for (const auto& set : sets) {
        platform::seedRnd(1);
        TKreatorKlockow generator;
        generator.style = set.style;
        generator.createGrid(static_cast<float>(set.columns), static_cast<float>(set.rows), 640, 480, 0, 0);
        TSavedBoard board;
        board.gfxUrl = "gfx/puzzle/obr1.jpg";
        for (const auto& shape : generator.shapes) {
            for (const auto& l : shape->lines) board.lines.push_back({l.x1, l.y1, l.x2, l.y2});
        }
        for (int id = 0; id < set.columns * set.rows; ++id) {
            board.pieces.push_back({id, static_cast<float>(platform::Rand(50, 750)) + 0.5f,
                                    static_cast<float>(platform::Rand(50, 550))});
        }
        std::vector<double> times;
        for (int r = 0; r < runs; ++r) {
            const auto start = Clock::now();
            if (!profile.save(board)) return 1;
            times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        std::sort(times.begin(), times.end());
        const auto size = std::filesystem::file_size(profile.savePath());
        char grid[16];
        std::snprintf(grid, sizeof grid, "%dx%d", set.columns, set.rows);
        std::printf("%-6s %6s %6d %8zu %10.1f %10.2f\n", set.name, grid, set.columns * set.rows,
                    board.lines.size(), static_cast<double>(size) / 1024.0, times[times.size() / 2]);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
