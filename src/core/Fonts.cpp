// The image fonts, created at start-up.
#include "core/Fonts.h"

platform::ImageFontPtr font;
platform::ImageFontPtr titleFont;
platform::ImageFontPtr loadingFont;
