// The game's long-lived global objects, created once at start-up in a fixed order. Each global is
// declared beside its type; this is the one place that lists and creates them all.
#pragma once

#include "core/Fonts.h"

// Creates every global object in the start-up order, replacing any made before. The fonts are the
// only ones that load anything; every other object is made with its default constructor.
void createGlobals();
