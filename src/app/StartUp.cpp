// The start-up sequence.
#include "app/StartUp.h"

#include "app/Globals.h"
#include "app/PlayerPictures.h"
#include "app/TCredits.h"
#include "app/TGame.h"
#include "app/TGameSettings.h"
#include "app/TMessageWindow.h"
#include "app/TMoreGames.h"
#include "app/TWyborZestawu.h"
#include "audio/TGlobalSnd.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "platform/Audio.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "platform/System.h"
#include "play/BoardWindows.h"
#include "play/TPuzzelGame.h"
#include "play/TSpark.h"
#include "storage/TProfileManager.h"

#include <cstdio>
#include <cstdlib>
#include <future>
#include <stdexcept>
#include <vector>

std::string myDocsFolder;
bool userFolderReady = false;
bool userFolderWritable = false;

namespace {

const char* const windowTitleText = "Tessaro Puzzle Game";

// Where `cmake --install` puts the data tree, seen from the installed executable.
#ifdef TESSARO_DATA_FROM_BIN
const char* const installedDataFromBin = TESSARO_DATA_FROM_BIN;
#else
const char* const installedDataFromBin = "../share/tessaro-puzzle-game";
#endif

bool holdsDataTree(const std::string& folder) {
    return !folder.empty() && platform::fileType(folder + "/gfx") == platform::fileFolder;
}

} // namespace

bool enterDataTree(std::string* searched) {
    std::vector<std::string> candidates;
    if (const char* env = std::getenv("TESSARO_DATA"); env && *env) candidates.emplace_back(env);
    const std::string exe = platform::executableFolder();
    candidates.push_back(exe + "/data");
    candidates.push_back(exe + "/" + installedDataFromBin);
    candidates.push_back(exe);
    candidates.push_back(platform::currentFolder());
    for (const auto& folder : candidates) {
        if (holdsDataTree(folder) && platform::setCurrentFolder(folder)) return true;
    }
    if (searched) {
        for (const auto& folder : candidates) *searched += "\n  " + folder;
    }
    return false;
}

std::string HomeDir() {
    return platform::homeDir();
}

void GetDataFolders() {
    myDocsFolder = HomeDir() + "/Library/Preferences/.tessaroPuzzleGame";
    const std::string data = myDocsFolder + "/data", profiles = myDocsFolder + "/profiles";
    userFolderReady = platform::createFolders(myDocsFolder) && platform::createFolders(data) &&
                      platform::createFolders(profiles);
    userFolderWritable =
        userFolderReady && platform::folderWritable(data) && platform::folderWritable(profiles);
    // Said here once for the whole run: the settings window and the board then store nothing quietly.
    if (!userFolderReady) {
        std::fprintf(stderr,
                     "Cannot create the folder %s: the game runs with default settings and stores nothing "
                     "(settings, saved games).\n",
                     myDocsFolder.c_str());
    } else if (!userFolderWritable) {
        std::fprintf(stderr,
                     "The folder %s cannot be written: the game stores nothing (settings, saved games).\n",
                     myDocsFolder.c_str());
    } else {
        // Left by saves that were killed half way; a save running in another copy of the game keeps its own.
        platform::removeStaleTempFiles(data);
        platform::removeStaleTempFiles(profiles);
    }
    std::fflush(stderr);
    // The player's own pictures, beside data/ and profiles/ (made when it can be; read when it is there).
    pictureFolder = std::make_shared<TPictureFolder>(myDocsFolder + "/pictures");
    if (userFolderWritable) pictureFolder->create();
}

void openGraphics(int fullScreen) {
    if (std::string why; !platform::openGraphics(screenX, screenY, fullScreen != 0, &why)) {
        throw std::runtime_error("Cannot open the game's 800 x 600 graphics mode. " + why);
    }
    // The game draws its own pointer; the system's stays only when the game has none to draw.
    platform::showSystemCursor(mouse && mouse->cursorMissing);
}

namespace {

// The board reaches the windows it opens over itself through these.
void connectBoardWindows() {
    boardWindows.openSettings = [] { settings->start(1); };
    boardWindows.confirmSortUp = [] {
        messageWindow->setMessage(0);
        return messageWindow->mainLoop() != 0;
    };
    boardWindows.takeDroppedPictures = [] { return takeDroppedPictures().said; };
}

} // namespace

void loadAll() {
    mouse->loadCursor("gfx/kursor.png", 1, 1);
    game->setup();
    profileManager->setup(userFolderWritable ? myDocsFolder : std::string());
    TZegar::setup();
    loadSparks();
    // The other screens load their pictures when they first open (their ensureSetUp): the board, the
    // selection, the credits, more games, the settings and the question window. The stored levels are
    // the live volumes from here on.
    settings->setupSounds();
    zegar = stworzZegar(screenX / 2, 380);
    globalSnd->load();
    connectBoardWindows();
}

void startGame() {
    // The loading screen shows the menu picture, loaded once here for both. It is decoded on a thread of
    // its own while the window is made, which takes longer, so the loading screen shows as soon as the
    // window is there. (A picture that cannot be loaded is told by the menu's setup.)
    auto menuPicture =
        std::async(std::launch::async, [] { return platform::loadPixmap("gfx/menu-screen.jpg"); });
    platform::setWindowTitle(windowTitleText);
    // The desktop icon, drawn by the data generator, for the taskbar; no picture there is no loss.
    platform::setWindowIcon(platform::loadPixmap("gfx/icon/64x64.png"));
    platform::seedRnd(platform::startSeed());
    deltatime->SetFPS(60.0f);
    platform::setWindowSize({settings->windowWidth, settings->windowHeight, settings->windowMaximised != 0});
    openGraphics(settings->fullScreen);
    // The stored size as fitted to this display: only the player's own resizing is stored again.
    settings->noteWindowSize();
    game->background = platform::Image::fromPixmap(menuPicture.get());

    platform::setBlend(platform::blendAlpha);
    platform::drawImage(game->background, 0, 0);
    platform::setImageFont(loadingFont);
    const std::string loadingText = "Loading...";
    platform::drawText(loadingText, static_cast<float>(400 - platform::textWidth(loadingText) / 2), 290);
    platform::flip();

    // The sound device opens after the first picture: finding it can take a noticeable time.
    platform::openAudio();
    loadAll();
    game->start();
}

int tessaroMain(const std::vector<std::string>& pictures) {
    static bool started = false;
    if (started) return 0;
    started = true;
    return runGame(pictures);
}

int runGame(const std::vector<std::string>& pictures) {
    std::string searched;
    if (!enterDataTree(&searched)) {
        throw std::runtime_error("The game's data folder (gfx/, sfx/, dane/) was not found. Looked in:" +
                                 searched + "\nSet TESSARO_DATA to the folder that holds it.");
    }
    createGlobals();
    screenX = 800;
    screenY = 600;
    GetDataFolders();
    settings->Load();
    game->picturesToOffer = pictures;
    try {
        startGame();
    } catch (const platform::QuitRequested&) {
        settings->keepWindowSize(); // the window was closed: its size is kept all the same
        throw;
    }
    settings->keepWindowSize();
    platform::showSystemCursor(true);
    return 0;
}
