// Times the player's pictures on their way in: a 4000 x 3000 and a 11520 x 8640 JPEG (99.5 megapixels,
// the most the game takes; 12000 x 9000 would be 108 and is refused from its header) and a 2000 x 2000
// PNG, each read, decoded and fitted into 640 x 480; a thumbnail made and one read back; and a folder of
// 100 pictures listed with all their thumbnails, the first time (every thumbnail made) and again (every
// one kept). The pictures are made first in a temporary folder, photo-like (gradients and grain) so
// that they compress as photos do. Prints the median and the fastest of the runs, and the peak resident
// memory of each case.
//
//   bench_picture_import [--runs N]
#include "platform/Files.h"
#include "platform/PictureEncoders.h"
#include "platform/PlayerPicture.h"
#include "storage/TPictureFolder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <malloc.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Smooth colour across the picture with a fine grain, like a photo; the same for the same seed.
platform::PictureRowSource photo(int width, int height, uint32_t seed) {
    return [=](int y, uint32_t* row) {
        const float fy = static_cast<float>(y) / static_cast<float>(height);
        for (int x = 0; x < width; ++x) {
            const float fx = static_cast<float>(x) / static_cast<float>(width);
            uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed;
            h = (h ^ (h >> 13)) * 1274126177u;
            const int grain = static_cast<int>((h >> 24) & 15) - 8;
            auto channel = [&](float v) {
                return static_cast<uint32_t>(std::clamp(static_cast<int>(v * 255) + grain, 0, 255));
            };
            row[x] =
                platform::argb(255, channel(0.5f + 0.4f * std::sin(fx * 7 + seed)),
                               channel(0.5f + 0.4f * std::sin(fy * 5 + fx * 2)), channel(0.3f + 0.5f * fy));
        }
    };
}

bool write(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return !bytes.empty() && static_cast<bool>(out);
}

// A line of /proc/self/status in MiB ("VmRSS:", "VmHWM:").
double statusMiB(const char* key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(key, 0) == 0) return std::atof(line.c_str() + std::strlen(key)) / 1024.0;
    }
    return 0;
}

// Memory freed earlier is given back, then the peak resident memory is set back to the present with
// "5" in clear_refs (Linux): the peak of a case is then its own.
void resetPeakMemory() {
    ::malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMiB() {
    return statusMiB("VmHWM:");
}

struct Figures {
    double median, fastest, peakMiB;
};

Figures measure(int runs, const std::function<void()>& work) {
    resetPeakMemory();
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), peakMemoryMiB()};
}

void print(const char* what, const std::string& detail, const Figures& f) {
    std::printf("%-44s %-26s %9.1f %9.1f %8.0f\n", what, detail.c_str(), f.median, f.fastest, f.peakMiB);
}

std::string sizeText(const std::string& path) {
    return std::to_string(std::filesystem::file_size(path) / 1024) + " KiB";
}

} // namespace

int main(int argc, char** argv) {
    int runs = 7;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0) runs = std::max(1, std::atoi(argv[i + 1]));
    }
    const auto temp =
        std::filesystem::temp_directory_path() / ("tessaro-bench-pictures-" + std::to_string(::getpid()));
    std::filesystem::create_directories(temp / "source");
    const std::string source = (temp / "source").string();
    std::printf("making the pictures in %s ...\n", source.c_str());
    std::fflush(stdout);
    platform::JpegWriting camera; // quality 90, 4:2:0, as cameras write
    const std::string photo12 = source + "/photo-4000x3000.jpg", photo100 = source + "/photo-11520x8640.jpg",
                      scan = source + "/scan-2000x2000.png", tooLarge = source + "/photo-12000x9000.jpg";
    bool ok = write(photo12, platform::encodeJpeg(4000, 3000, photo(4000, 3000, 1), camera)) &&
              write(photo100, platform::encodeJpeg(11520, 8640, photo(11520, 8640, 2), camera)) &&
              write(scan, platform::encodePng(2000, 2000, photo(2000, 2000, 3))) &&
              write(tooLarge, platform::encodeJpeg(12000, 9000, photo(12000, 9000, 4), camera));
    if (!ok) {
        std::fprintf(stderr, "bench_picture_import: cannot write the pictures into %s\n", source.c_str());
        return 1;
    }

    resetPeakMemory();
    std::printf("resident memory before the cases: %.0f MiB\n", statusMiB("VmRSS:"));
    std::printf("%-44s %-26s %9s %9s %8s\n", "case", "file", "median ms", "best ms", "peak MiB");
    for (const auto& [what, path] : {std::pair{"4000 x 3000 JPEG into 640 x 480", photo12},
                                     std::pair{"11520 x 8640 JPEG into 640 x 480", photo100},
                                     std::pair{"2000 x 2000 PNG into 640 x 480", scan}}) {
        std::string refusal;
        const Figures f = measure(runs, [&, p = path] {
            if (!platform::loadFittedPicture(p, 640, 480, 2.0, &refusal))
                std::fprintf(stderr, "%s\n", refusal.c_str());
        });
        print(what, sizeText(path), f);
    }
    print("12000 x 9000 JPEG refused (108 megapixels)", sizeText(tooLarge), measure(runs, [&] {
              std::string refusal;
              platform::loadFittedPicture(tooLarge, 640, 480, 2.0, &refusal);
          }));

    // A thumbnail of the 12-megapixel photo made (its kept file removed before each run) and read back.
    const std::string one = (temp / "one").string();
    TPictureFolder single(one);
    const std::string name = single.add(photo12);
    print("thumbnail made (4000 x 3000 JPEG)", "240 x 180 box", measure(runs, [&] {
              std::filesystem::remove(single.thumbnailPathOf(name));
              single.thumbnail(name);
          }));
    print("thumbnail kept, read back", sizeText(single.thumbnailPathOf(name)),
          measure(runs, [&] { single.thumbnail(name); }));

    // A folder of 100 photos of 12 megapixels, each a little different.
    const std::string hundred = (temp / "hundred").string();
    TPictureFolder folder(hundred);
    folder.create();
    const auto bytes = platform::loadBytesUpTo(photo12, platform::maxPictureFileBytes).value();
    for (int i = 0; i < 100; ++i) {
        // A comment segment after the start marker makes each file a different one.
        const std::string note = "holiday " + std::to_string(i);
        std::vector<uint8_t> copy;
        copy.reserve(bytes.size() + note.size() + 4);
        for (const uint8_t b : {0xFF, 0xD8, 0xFF, 0xFE, 0, static_cast<int>(note.size() + 2)})
            copy.push_back(b);
        for (const char c : note) copy.push_back(static_cast<uint8_t>(c));
        std::copy(bytes.begin() + 2, bytes.end(), std::back_inserter(copy));
        char file[32];
        std::snprintf(file, sizeof file, "/holiday %03d.jpg", i + 1);
        write(hundred + file, copy);
    }
    auto listWithThumbnails = [&] {
        int shown = 0;
        for (const auto& picture : folder.list()) shown += folder.thumbnail(picture) ? 1 : 0;
        if (shown != 100) std::fprintf(stderr, "only %d of 100 thumbnails\n", shown);
    };
    print("100 pictures listed, every thumbnail made", "12 MP JPEGs", measure(1, listWithThumbnails));
    print("100 pictures listed, thumbnails kept", "", measure(runs, listWithThumbnails));

    std::filesystem::remove_all(temp);
    return 0;
}
