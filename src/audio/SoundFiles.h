// Loading the game's sound and music files with a word for the player when one cannot be used.
#pragma once

#include "platform/Audio.h"

#include <string>

// Loads the file as platform::loadSound does. A file that is missing, empty or damaged leaves that
// sound silent and is named once on stderr; without an audio device everything is silent anyway, and
// nothing is said.
platform::SoundPtr loadGameSound(const std::string& path, bool loop);
