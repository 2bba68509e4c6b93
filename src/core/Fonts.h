// The three image fonts made from the game's TrueType file, read by every screen that writes text
// (the board too); start-up creates them.
#pragma once

#include "platform/Font.h"

extern platform::ImageFontPtr font;        // 14 px
extern platform::ImageFontPtr titleFont;   // 20 px
extern platform::ImageFontPtr loadingFont; // 36 px
