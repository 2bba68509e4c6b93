// The settings window (music volume, sound volume, window or full screen) and the stored settings it
// edits: read once at start-up, written when the window is confirmed.
#pragma once

#include "gui/TMenu.h"
#include "platform/Image.h"

#include <memory>
#include <string>

class TGameSettings {
  public:
    int windowX = 0;
    int windowY = 0;
    platform::ImagePtr windowImage;
    TMenuPtr menu;
    float windowAlpha = 0;
    float alphaTarget = 0;
    int mode = 0; // what is drawn behind the window: 0 the main menu, 1 the board
    int quit = 0;
    bool setUp = false;
    // The stored values (levels 0 to 10, window mode 1 = full screen) and the ones being edited.
    int fullScreen = 0;
    float musicLevel = 0.5f;
    float soundLevel = 0.5f;
    int editFullScreen = 0;
    float editMusicLevel = 0.5f;
    float editSoundLevel = 0.5f;
    // The window's size when neither full screen nor maximised, and whether it is maximised, as the
    // player left it; stored beside the three keys above, and absent from files written before them.
    int windowWidth = 800;
    int windowHeight = 600;
    int windowMaximised = 0;
    // The last piece count and cut style chosen for a picture of the player's own (10: random).
    int ownPieces = 48;
    int ownStyle = 10;
    // A choice was made or read: only then are its keys stored (a player who never used a picture of
    // their own keeps the file as it was).
    bool ownChoiceKept = false;
    // The stored file was read, or written anew: the game may write it again. A damaged file is the
    // player's to mend, and is never written over unasked.
    bool fileUsable = false;

    // Button codes: OK, the plus and minus buttons of both rows, the window-mode button (on shows in
    // a window, off in full screen), and the first point of each row (lit and unlit, + 1 to 10).
    static constexpr int okButton = 2;
    static constexpr int musicPlus = 10, musicMinus = 21, soundPlus = 30, soundMinus = 41;
    static constexpr int screenOn = 50, screenOff = 51;
    static constexpr int musicPointLit = 100, musicPointUnlit = 200;
    static constexpr int soundPointLit = 300, soundPointUnlit = 400;

    // The window's images and buttons.
    void setup();
    // The first visit loads what setup loads; until then only the stored levels are in force.
    void ensureSetUp();
    // Shows the lit and unlit points for the edited levels and applies them to the live volumes.
    void setupSounds();
    void update();
    void draw();
    void setLoop(int mode);
    // Runs the window over the main menu (mode 0) or the board (mode 1) until it has faded out.
    void start(int mode);
    void okSettings();
    // Acts on a point, plus or minus button; any other code does nothing.
    void checkUpSounds(int code);
    // Switches between window and full screen at once, on the same window.
    void switchScreen();
    // Shows the on or the off button for the edited window mode.
    void screenCheck();
    void exitSettings();

    // Reads the stored settings from the per-user folder (before the graphics mode opens); a missing
    // file is written with the defaults, a damaged one is reported and left alone. Levels outside 0 to
    // 10 and a window mode other than 0 or 1 are brought into range, and said once on stderr.
    void Load();
    void stworzOpcje();
    // Writes the stored values; false (after telling the player) when they could not be written, and
    // quietly for a per-user folder that start-up found unwritable.
    bool save();
    // Takes the window's size from the platform; true when it differs from the stored one.
    bool noteWindowSize();
    // At the end of the game: stores the window's size when the player changed it.
    void keepWindowSize();
    // Remembers the choice of the last own picture's set-up (stored when it changed).
    void keepOwnChoice(int pieces, int style);

    // Where the settings are stored; empty when the per-user folder could not be made.
    std::string settingsPath() const;

  private:
    void useStoredAsEdited();
};

extern std::shared_ptr<TGameSettings> settings;
