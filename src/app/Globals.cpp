// Creating the global objects in the start-up order.
#include "app/Globals.h"

#include "app/TCredits.h"
#include "app/TGame.h"
#include "app/PlayerPictures.h"
#include "app/TGallery.h"
#include "app/TGameSettings.h"
#include "app/TMessageWindow.h"
#include "app/TMoreGames.h"
#include "app/TPictureSetup.h"
#include "app/TWyborZestawu.h"
#include "audio/TGlobalSnd.h"
#include "audio/TOptions.h"
#include "audio/TSongManager.h"
#include "core/TDeltaTime.h"
#include "core/TMouse.h"
#include "core/TZegar.h"
#include "cutting/TKreatorKlockow.h"
#include "cutting/TRozcinacz.h"
#include "play/TPuzzelGame.h"
#include "play/TSpark.h"
#include "storage/TProfile.h"
#include "storage/TProfileManager.h"

#include <cstdio>

namespace {

// Returns what the loader gave, null included. With a null font the game runs on and its texts do
// not show.
platform::ImageFontPtr loadGameFont(int size) {
    auto loaded = platform::ImageFont::load("gfx/bluehigh.ttf", size, true);
    if (!loaded) std::fprintf(stderr, "Cannot load the font gfx/bluehigh.ttf: texts will not show.\n");
    return loaded;
}

} // namespace

// The assignments run top to bottom, so a constructor that reads another global finds only the
// ones made above it. Each reassignment drops this pointer's hold on the object made by an earlier
// run.
void createGlobals() {
    // 1-3: the clock's images, the spark list and the spark images are class-level arrays and lists
    // that exist from program start; emptied, in case a run came before.
    TZegar::img = {};
    SparkList.clear();
    sparkImages = {};
    // These are left empty here: loadAll makes zegar later with stworzZegar.
    zegar = nullptr;
    muzyka = nullptr;
    songManager = std::make_shared<TSongManager>();
    rozcinacz = std::make_shared<TRozcinacz>();
    puzzelGame = std::make_shared<TPuzzelGame>();
    deltatime = std::make_shared<TDeltaTime>();
    mouse = std::make_shared<TPuzzelMouse>();
    kreatorKlockow = std::make_shared<TKreatorKlockow>();
    profileManager = std::make_shared<TProfileManager>();
    game = std::make_shared<TGame>();
    profile = std::make_shared<TProfile>();
    wyborZestawu = std::make_shared<TWyborZestawu>();
    moreGamesWindow = std::make_shared<TMoreGames>();
    autorzy = std::make_shared<TCredits>();
    settings = std::make_shared<TGameSettings>();
    options = std::make_shared<TOptions>();
    globalSnd = std::make_shared<TGlobalSnd>();
    // The three fonts load independently at 14, 20 and 36, so a missing font file prints its
    // message three times.
    font = loadGameFont(14);
    titleFont = loadGameFont(20);
    loadingFont = loadGameFont(36);
    messageWindow = std::make_shared<TMessageWindow>();
    gallery = std::make_shared<TGallery>();
    pictureSetup = std::make_shared<TPictureSetup>();
    // runGame calls GetDataFolders right after this, and that is where the folder is made.
    pictureFolder = nullptr; // made with the per-user folders
}
