// Names in the player's picture folder: which names a saved game may use, how a copied picture is
// named, and the order the gallery shows them in.
#pragma once

#include "platform/PlayerPicture.h"

#include <string>

// The longest name kept in the folder, in bytes: room beside it for " (999)", a thumbnail's ".png"
// and a temporary file's suffix within the file system's 255.
constexpr size_t maxPictureNameBytes = 200;

// A plain file name inside the folder: not empty, at most maxPictureNameBytes, no '/', no "..", not
// starting with '.', no control characters (which would also break a saved game's line). Whatever a
// saved game names must pass this before it is joined to the folder's path.
bool isPlainPictureName(const std::string& name);

// The name a picture copied in is given: its own name where that is plain, else mended (control
// characters and "/" become '_', leading dots and spaces go, ".." becomes "."); shortened to leave room
// for a " (n)"; with the extension of its format added when it has none of a picture's.
std::string storedPictureName(const std::string& original, platform::PictureFormat format);

// The name with " (n)" before its extension: "beach.jpg", 2 -> "beach (2).jpg". n = 1 is the name.
std::string numberedPictureName(const std::string& name, int n);

// Gallery order: letters without regard to case, runs of digits by their value ("img2" before
// "img10"), then byte by byte so that the order is total.
bool pictureNameLess(const std::string& a, const std::string& b);
