// The game's sound files loaded, with a word on stderr for one that cannot be used.
#include "audio/SoundFiles.h"

#include <cstdio>

platform::SoundPtr loadGameSound(const std::string& path, bool loop) {
    std::string error;
    auto sound = platform::loadSound(path, loop, &error);
    if (!sound && platform::audioAvailable()) {
        std::fprintf(stderr, "The sound file %s cannot be used (%s): it stays silent.\n", path.c_str(),
                     error.c_str());
        std::fflush(stderr);
    }
    return sound;
}
