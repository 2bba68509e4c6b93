// PCG32 (O'Neill): tiny, fast and the same on every platform.
#include "platform/Random.h"
#include "platform/internal/Backend.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include <sys/random.h>
#include <unistd.h>

#include <utility>

namespace platform {

void Random::seed_(uint64_t seed) {
    state_ = 0;
    next();
    state_ += seed;
    next();
}

uint32_t Random::next() {
    const uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const uint32_t rot = static_cast<uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

int Random::range(int low, int high) {
    if (low > high) std::swap(low, high);
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(high) - low) + 1;
    const uint64_t pick = (static_cast<uint64_t>(next()) * span) >> 32;
    return static_cast<int>(static_cast<int64_t>(low) + static_cast<int64_t>(pick));
}

float Random::rangef(float low, float high) {
    const float unit = static_cast<float>(next() >> 8) * (1.0f / 16777216.0f);
    return low + (high - low) * unit;
}

Random& globalRandom() {
    static Random random;
    return random;
}

namespace {

uint64_t seedGiven = 0;

// splitmix64's finaliser: every bit of the input reaches every bit of the output.
uint64_t mix(uint64_t z) {
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

// Eight bytes of the system's entropy; false when none could be had.
bool systemEntropy(uint64_t& value) {
    if (::getrandom(&value, sizeof value, GRND_NONBLOCK) == static_cast<ssize_t>(sizeof value)) return true;
    if (FILE* f = std::fopen("/dev/urandom", "rb")) {
        const bool read = std::fread(&value, sizeof value, 1, f) == 1;
        std::fclose(f);
        return read;
    }
    return false;
}

} // namespace

void seedRnd(uint64_t seed) {
    seedGiven = seed;
    globalRandom().seed(seed);
}

uint64_t lastSeed() {
    return seedGiven;
}

uint64_t startSeed() {
    if (const auto fixed = internal::headlessState().fixedSeed) return *fixed;
    if (const char* text = std::getenv("TESSARO_SEED"); text && *text) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(text, &end, 0);
        if (end && *end == '\0') return value;
        std::fprintf(stderr, "TESSARO_SEED=%s is not a number; the seed comes from the system.\n", text);
    }
    uint64_t entropy = 0;
    if (!systemEntropy(entropy)) std::fprintf(stderr, "No entropy from the system: the seed is the clock alone.\n");
    // The clock in nanoseconds, of the wall and of the steady kind, and the process: launches that the
    // entropy could not tell apart still differ.
    const auto wall = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    const auto steady = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return mix(entropy ^ mix(wall ^ mix(steady ^ static_cast<uint64_t>(::getpid()))));
}
int Rand(int low, int high) {
    return globalRandom().range(low, high);
}
float Rnd(float low, float high) {
    return globalRandom().rangef(low, high);
}

} // namespace platform
