// The refusal sentences, in one place so that they read alike.
#include "platform/internal/PictureRefusals.h"

#include "platform/PlayerPicture.h"

namespace platform::internal {
namespace {

// Every sentence starts with the name in the form nameForSentence gives, so they all read alike.
std::string shown(const std::string& name) {
    return nameForSentence(name);
}

// Example: size(640, 480) gives "640 x 480 pixels".
std::string size(int width, int height) {
    return std::to_string(width) + " x " + std::to_string(height) + " pixels";
}

} // namespace

std::string refusedMissing(const std::string& name) {
    return shown(name) + " cannot be found.";
}
std::string refusedUnreadable(const std::string& name) {
    return shown(name) + " cannot be read.";
}
std::string refusedFolder(const std::string& name) {
    return shown(name) + " is a folder, not a picture.";
}
std::string refusedEmpty(const std::string& name) {
    return shown(name) + " is empty.";
}
std::string refusedFileTooLarge(const std::string& name) {
    // The 50 MB figure is literal text here, unlike minPictureSide in refusedTooSmall.
    return shown(name) + " is larger than 50 MB, the most the game takes.";
}
std::string refusedNotAPicture(const std::string& name) {
    return shown(name) + " is not a JPEG or PNG picture.";
}
std::string refusedDamaged(const std::string& name) {
    return shown(name) + " is damaged and cannot be shown.";
}
std::string refusedUnsupportedJpeg(const std::string& name) {
    return shown(name) + " is a kind of JPEG the game cannot read.";
}
std::string refusedTooSmall(const std::string& name, int width, int height) {
    // Example: for 10 by 20 pixels, this gives the name, " is too small (10 x 20 pixels): a
    // picture needs at least " and then minPictureSide.
    return shown(name) + " is too small (" + size(width, height) + "): a picture needs at least " +
           std::to_string(minPictureSide) + " pixels on each side.";
}
std::string refusedTooLarge(const std::string& name, int width, int height) {
    // The 100 megapixel figure is literal text as well, so it changes only by editing this
    // sentence.
    return shown(name) + " is too large (" + size(width, height) +
           "): the game takes pictures up to 100 megapixels.";
}
std::string refusedOutOfMemory(const std::string& name) {
    // This sentence is for decodes that ran out of memory, and suggests a smaller copy as the way
    // out.
    return shown(name) + " needs more memory than the game can give it; a smaller copy of it would work.";
}

} // namespace platform::internal
