// The loaded-game fixture.
#include "LoadedGame.h"

#include "app/Globals.h"
#include "app/StartUp.h"
#include "app/TCredits.h"
#include "app/TGameSettings.h"
#include "app/TMessageWindow.h"
#include "app/TMoreGames.h"
#include "app/TWyborZestawu.h"
#include "core/Screen.h"
#include "core/TDeltaTime.h"
#include "core/Trace.h"
#include "platform/Audio.h"
#include "play/TPuzzelGame.h"
#include "play/TSpark.h"

namespace testing_support {

void LoadedGameTest::SetUp() {
    HeadlessTest::SetUp();
    enterDataTree();
    // Without the canvas or the data tree nothing below can load: stop here with the failure.
    if (HasFatalFailure()) return;
    platform::openAudio();
    createGlobals();
    screenX = 800;
    screenY = 600;
    deltatime->SetFPS(60.0f);
    setTraceEnabled(false);
    loadAll();
    // Start-up leaves these to the screens' first visits; the tests of what they hold look at once.
    puzzelGame->setup();
    wyborZestawu->setup();
    autorzy->setup();
    moreGamesWindow->setup();
    settings->setup();
    messageWindow->setup();
    SparkList.clear();
}

void LoadedGameTest::TearDown() {
    SparkList.clear();
    setTraceEnabled(true);
    HeadlessTest::TearDown();
}

} // namespace testing_support
