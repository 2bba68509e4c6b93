// The sentences that tell the player why a picture cannot be used, each one line naming the file.
// Nothing outside platform/ includes this.
#pragma once

#include <cstdint>
#include <string>

namespace platform::internal {

std::string refusedMissing(const std::string& name);
std::string refusedUnreadable(const std::string& name);
std::string refusedFolder(const std::string& name);
std::string refusedEmpty(const std::string& name);
std::string refusedFileTooLarge(const std::string& name);
std::string refusedNotAPicture(const std::string& name);
std::string refusedDamaged(const std::string& name);
std::string refusedUnsupportedJpeg(const std::string& name);
std::string refusedTooSmall(const std::string& name, int width, int height);
std::string refusedTooLarge(const std::string& name, int width, int height);
std::string refusedOutOfMemory(const std::string& name);

} // namespace platform::internal
