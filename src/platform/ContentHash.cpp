// 64-bit FNV-1a over the bytes of a file.
#include "platform/ContentHash.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace platform {
namespace {

constexpr uint64_t fnvOffset = 0xcbf29ce484222325ull;
constexpr uint64_t fnvPrime = 0x100000001b3ull;

// Each byte is XORed in and then multiplied, and unsigned overflow wraps modulo 2^64. The running
// hash goes in and comes back out, so hashing a file part by part gives the same value as hashing
// it whole, which fileContentHash relies on.
uint64_t fnv1a(uint64_t hash, const uint8_t* data, size_t size) {
    for (size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * fnvPrime;
    return hash;
}

std::string hex(uint64_t hash) {
    char text[17];
    // Seventeen characters hold sixteen hex digits and the terminator; the zero padding keeps the
    // width fixed, so a hash of 0x1f becomes "000000000000001f".
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

} // namespace

std::string contentHash(const uint8_t* data, size_t size) {
    return hex(fnv1a(fnvOffset, data, size));
}

std::optional<std::string> fileContentHash(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // Parts of 1 MiB bound the memory used, whatever the file's size.
    constexpr size_t part = size_t{1} << 20;
    auto buffer = std::make_unique_for_overwrite<uint8_t[]>(part);
    uint64_t hash = fnvOffset;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.get(), part);
        // A read broken by a signal is tried again rather than treated as failure.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        hash = fnv1a(hash, buffer.get(), static_cast<size_t>(n));
    }
    ::close(fd);
    return hex(hash);
}

} // namespace platform
