// What a puzzle of the player's own picture costs at every piece count the set-up offers (12 to 300),
// with the software renderer and the game as start-up leaves it: cutting the picture; from the click
// on Start to the board's first frame (the loading screen, the cut, the board laid out and its first
// frame shown); a board frame (update, draw and present, processor time) with every piece scattered,
// with one group of every piece carried, and while sort up flies them home (with its trail of sparks,
// and without it: what the pieces cost); and the memory in use.
// Prints a table, one line a count.
//
//   SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy bench_own_picture [--frames N]
//       [--shots FOLDER]   (saves a scattered, a carried and a sort-up frame of each board as PNG)
//
// The picture is made here (4000 x 3000, a JPEG with detail in it) and fitted as the game fits one.
#include "BenchSupport.h"

#include "app/PlayerPictures.h"
#include "app/TGame.h"
#include "app/TLoadingScreen.h"
#include "cutting/CutPuzzle.h"
#include "cutting/PictureGrid.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Pixmap.h"
#include "platform/PlayerPicture.h"
#include "platform/Random.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using bench::Clock;
using bench::median;
using bench::msSince;

double residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    }
    return 0;
}

// Where --shots saves a frame of each board (empty: none).
std::string shotsFolder;

void saveShot(const std::string& name) {
    if (shotsFolder.empty()) return;
    if (const auto frame = platform::grabPixmap(0, 0, platform::canvasWidth(), platform::canvasHeight()))
    {
        std::string path = shotsFolder;
        path.append("/").append(name).append(".png");
        platform::savePng(*frame, path);
    }
}

// One board frame as the board's loop runs it, its processor time; `shot` names the frame to save.
double boardFrame(int i, const std::string& shot = "") {
    return bench::boardFrame(i, [&] {
        if (!shot.empty()) saveShot(shot);
    });
}

// A picture with detail everywhere (so the pieces are not flat colour), as a large JPEG.
void writePicture(const std::string& path) {
    auto pixmap = platform::Pixmap::create(4000, 3000, 0xFF000000u);
    for (int y = 0; y < 3000; ++y) {
        for (int x = 0; x < 4000; ++x) {
            const double v = std::sin(x * 0.013) * std::cos(y * 0.011) + std::sin((x + y) * 0.004);
            const int r = static_cast<int>(127 + 60 * v + (x % 97)), g = static_cast<int>(110 + 50 * v + (y % 89));
            pixmap->write(x, y, platform::argb(255, std::clamp(r, 0, 255), std::clamp(g, 0, 255), (x ^ y) & 255));
        }
    }
    platform::saveJpeg(*pixmap, path, 90);
}

} // namespace

int main(int argc, char** argv) {
    int frames = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--frames" && i + 1 < argc) frames = std::max(1, std::atoi(argv[++i]));
        if (std::string(argv[i]) == "--shots" && i + 1 < argc) shotsFolder = argv[++i];
    }
    const char* env = std::getenv("TESSARO_DATA");
    const std::string root = env && *env ? env : TESSARO_DATA_PATH;
    if (!platform::setCurrentFolder(root)) {
        std::fprintf(stderr, "bench_own_picture: no data tree at %s; set TESSARO_DATA.\n", root.c_str());
        return 2;
    }
    const auto folder = std::filesystem::temp_directory_path() / "tessaro-bench-own";
    std::filesystem::create_directories(folder);
    const std::string picturePath = (folder / "bench.jpg").string();
    writePicture(picturePath);

    if (!bench::startGameForFrames()) return 1;
    puzzelGame->ensureSetUp();
    game->background = platform::Image::load("gfx/menu-screen.jpg");

    std::string why;
    const auto decodeStart = Clock::now();
    const auto fitted = platform::loadFittedPicture(picturePath, ownPictureWidth, ownPictureHeight, ownPictureUpscale, &why);
    const double decodeMs = msSince(decodeStart);
    if (!fitted) {
        std::fprintf(stderr, "bench_own_picture: %s\n", why.c_str());
        return 1;
    }
    std::printf("Own picture: 4000 x 3000 JPEG decoded and fitted to %d x %d in %.1f ms; renderer %s; frames: "
                "median of %d (processor time)\n\n",
                fitted->width(), fitted->height(), decodeMs, platform::rendererName().c_str(), frames);
    std::printf("%6s %7s %8s %16s %11s %11s %11s %11s %9s\n", "pieces", "grid", "cut ms", "Start->board ms",
                "scattered", "carried", "sort up", "no sparks", "RSS MiB");
    for (const int count : {12, 48, 96, 150, 300}) {
        const TPictureGrid grid = gridFor(fitted->width(), fitted->height(), count);
        TPuzzleChoice choice;
        choice.ownPicture = "bench.jpg";
        choice.ownPictureHash = "0";
        choice.picture = trimmedToGrid(fitted, grid);
        choice.columns = grid.columns;
        choice.rows = grid.rows;
        choice.style = 0; // round knobs: the most line records to cut along

        std::vector<double> cuts;
        for (int run = 0; run < 5; ++run) {
            platform::seedRnd(static_cast<uint64_t>(run + 1));
            TKreatorKlockow generator;
            const auto start = Clock::now();
            cutPuzzle(choice, generator, *rozcinacz, nullptr);
            cuts.push_back(msSince(start));
        }

        // From the click on Start: the loading screen while it cuts, the board laid out, its first frame.
        platform::seedRnd(42);
        const auto start = Clock::now();
        {
            TLoadingScreen loading(game->background);
            puzzelGame->startNewGame(choice, cutPuzzle(choice, *kreatorKlockow, *rozcinacz, &loading));
        }
        puzzelGame->setLoop();
        boardFrame(0);
        const double toBoard = msSince(start);
        puzzelGame->fadeAlpha = 0;
        puzzelGame->fadeTarget = 0;

        std::vector<double> scattered, carried, sorting;
        std::string name = std::to_string(grid.pieces());
        name.append("-pieces");
        const std::string scatteredShot = std::string(name).append("-scattered");
        const std::string sortUpShot = std::string(name).append("-sort-up");
        for (int i = 0; i < frames; ++i) scattered.push_back(boardFrame(i, i == frames - 1 ? scatteredShot : ""));

        // Every piece in one group, carried with the button held.
        auto& board = puzzelGame->model;
        bench::joinIntoOneGroup(board, puzzelGame->endWindow);
        board.setPuzzel(board._wGrupie(*board.allPieces.front()));
        board.dragMode = 1;
        platform::headless::queueMouseDown();
        const std::string carriedShot = std::string(name).append("-carried");
        for (int i = 0; i < frames; ++i) carried.push_back(boardFrame(i, i == frames - 1 ? carriedShot : ""));
        platform::headless::queueMouseUp();
        boardFrame(0);

        // Sort up: the group broken up, every piece flying home.
        std::vector<std::pair<float, float>> homes;
        for (const auto& p : board.allPieces) homes.emplace_back(p->homeX, p->homeY);
        board.held = nullptr;
        board.sortUp();
        // The whole flight, however many frames were asked for the others.
        for (int i = 0; i < 400 && board.state == TBoardState::sortingUp; ++i)
            sorting.push_back(boardFrame(i, i == 60 ? sortUpShot : ""));

        // The same flight without its trail of sparks: what the flying pieces themselves cost.
        SparkList.clear();
        for (size_t i = 0; i < board.allPieces.size(); ++i) {
            const auto& p = board.allPieces[i];
            std::tie(p->homeX, p->homeY) = homes[i];
            p->x = static_cast<float>((i * 37) % 700);
            p->y = static_cast<float>(40 + (i * 53) % 500);
        }
        puzzelGame->endWindow.reset();
        board.state = TBoardState::playing;
        auto* const listener = board.events;
        board.events = nullptr;
        board.sortUp();
        std::vector<double> flying;
        for (int i = 0; i < 400 && board.state == TBoardState::sortingUp; ++i) flying.push_back(boardFrame(i));
        board.events = listener;
        const double rss = residentMiB();
        std::printf("%6d %3dx%-3d %8.2f %16.1f %8.3f ms %8.3f ms %8.3f ms %8.3f ms %9.1f\n", grid.pieces(),
                    grid.columns, grid.rows, median(cuts), toBoard, median(scattered), median(carried),
                    median(sorting), median(flying), rss);
        puzzelGame->releasePuzzle();
        SparkList.clear();
    }
    std::printf("\nBudget of a frame at 60 Hz: 16.7 ms; an eighth of it: 2.08 ms.\n");
    std::filesystem::remove_all(folder);
    return 0;
}
