// A fingerprint of a file's contents, for telling whether a picture is still the one a saved game was
// made from. 64-bit FNV-1a: quick, simple, and plenty against accidental change; it is no defence
// against a file made on purpose to match.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// 16 lower-case hex digits.
std::string contentHash(const uint8_t* data, size_t size);
// The hash of the whole file, read a part at a time; nothing when it cannot be read.
std::optional<std::string> fileContentHash(const std::string& path);

} // namespace platform
