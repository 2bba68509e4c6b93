// Start-up: finding the data tree, the per-user folders, the graphics mode, the loading screen and
// the order in which every screen loads its assets.
#pragma once

#include <string>
#include <vector>

// The per-user folder (home + "/Library/Preferences/.tessaroPuzzleGame").
extern std::string myDocsFolder;
// False when the per-user folders could not be made: the game then runs on default settings.
extern bool userFolderReady;
// The settings and saved games can be stored (false for a read-only folder); start-up says once when
// they cannot, and nothing is said at each attempt after that.
extern bool userFolderWritable;

// The program's run of the game (runGame); a second call returns 0 at once.
int tessaroMain(const std::vector<std::string>& pictures = {});
// One whole run of the game, from scratch: every global object is made anew, so a test can run the
// game again in the same process. `pictures` (absolute paths) are brought into the player's pictures
// and offered as the menu opens, as if dropped onto the window.
int runGame(const std::vector<std::string>& pictures = {});

// Finds the data tree (gfx/, sfx/, dane/) and makes it the current folder; false when none is found.
bool enterDataTree(std::string* searched = nullptr);
std::string HomeDir();
void GetDataFolders();
// Opens the 800 x 600 mode, full screen when `fullScreen` is non-zero, and hides the system cursor
// (unless the game has no cursor of its own to draw).
void openGraphics(int fullScreen);
void startGame();
void loadAll();
