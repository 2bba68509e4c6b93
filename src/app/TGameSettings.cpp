// The settings window: its buttons, its loop over the main menu or the board, and the stored settings
// it reads at start-up and writes when confirmed.
#include "app/TGameSettings.h"

#include "app/StartUp.h"
#include "app/TGame.h"
#include "audio/TOptions.h"
#include "audio/TSongManager.h"
#include "core/Fonts.h"
#include "core/FrameLoop.h"
#include "core/Messages.h"
#include "core/Screen.h"
#include "gui/ButtonFactory.h"
#include "gui/MultiDraw.h"
#include "gui/ScreenLoop.h"
#include "platform/Draw.h"
#include "platform/Files.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "platform/System.h"
#include "play/TPuzzelGame.h"
#include "storage/TSCError.h"
#include "storage/TSCFunctions.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

std::shared_ptr<TGameSettings> settings;

namespace {

const char* const widthKey = "windowWidth";
const char* const heightKey = "windowHeight";
const char* const maximisedKey = "windowMaximised";
// The set-up of a picture of the player's remembers the last choice.
const char* const ownPiecesKey = "ownPieces";
const char* const ownCutKey = "ownCut";

// A key that files written before it lack.
std::optional<float> optionalNumber(const TSCFilePtr& file, const char* name) {
    try {
        return GetTSCNumberKey(file, "options", name, 0);
    } catch (const TSCError&) {
        return std::nullopt;
    }
}

// A stored side in whole pixels; nothing for a value no window can have (the platform fits the rest
// to the display).
std::optional<int> windowSide(const TSCFilePtr& file, const char* name) {
    const auto value = optionalNumber(file, name);
    if (!value || !std::isfinite(*value) || *value < 1 || *value > 100000) return std::nullopt;
    return static_cast<int>(*value);
}

void readWindowSize(TGameSettings& settings, const TSCFilePtr& file) {
    const auto width = windowSide(file, widthKey), height = windowSide(file, heightKey);
    if (width && height) {
        settings.windowWidth = *width;
        settings.windowHeight = *height;
    }
    if (const auto maximised = optionalNumber(file, maximisedKey)) settings.windowMaximised = *maximised != 0;
    // Any count is taken (the set-up offers the step nearest to it); a style must be one of the game's.
    if (const auto pieces = optionalNumber(file, ownPiecesKey); pieces && std::isfinite(*pieces) && *pieces >= 1 &&
                                                                 *pieces <= 100000) {
        settings.ownPieces = static_cast<int>(*pieces);
        settings.ownChoiceKept = true;
    }
    if (const auto style = optionalNumber(file, ownCutKey);
        style && ((*style >= 0 && *style <= 4 && *style == std::floor(*style)) || *style == 10)) {
        settings.ownStyle = static_cast<int>(*style);
        settings.ownChoiceKept = true;
    }
}

// Notes "key=value taken as used" for the one message about a file's values out of range.
void noteMended(std::string& mended, const char* key, float value, float used) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%s=%g taken as %g", mended.empty() ? "" : ", ", key,
                  static_cast<double>(value), static_cast<double>(used));
    mended += text;
}

// A stored volume level, 0 to 10; a level beyond would stick the buttons (the plus button does
// nothing above 10) and be written back by OK. Not a number: the first run's level.
float storedLevel(const char* key, float value, std::string& mended) {
    const float used = std::isnan(value) ? 0.5f : std::clamp(value, 0.0f, 10.0f);
    if (!(used == value)) noteMended(mended, key, value, used);
    return used;
}

// The stored window mode, truncated toward zero: 0 (a window) or 1 (full screen).
int storedMode(float value, std::string& mended) {
    const int used = value >= 1.0f ? 1 : 0; // NaN too gives a window
    if (!(value > -1.0f && value < 2.0f)) noteMended(mended, "ekran", value, static_cast<float>(used));
    return used;
}

} // namespace

std::string TGameSettings::settingsPath() const {
    return userFolderReady ? myDocsFolder + "/data/options.tsc" : std::string();
}

void TGameSettings::Load() {
    const std::string path = settingsPath();
    if (!path.empty()) {
        // The data folder exists: the path is empty without it. A read-only one keeps the defaults.
        if (platform::fileType(path) == platform::fileNone) {
            if (!userFolderWritable) return useStoredAsEdited();
            stworzOpcje();
        }
        try {
            auto file = CreateTSCFile();
            LoadTSCFile(file, path);
            const float sound = GetTSCNumberKey(file, "options", "sound", 0);
            const float music = GetTSCNumberKey(file, "options", "music", 0);
            const float screen = GetTSCNumberKey(file, "options", "ekran", 0);
            std::string mended;
            soundLevel = storedLevel("sound", sound, mended);
            musicLevel = storedLevel("music", music, mended);
            fullScreen = storedMode(screen, mended);
            if (!mended.empty()) {
                std::fprintf(stderr, "The settings file %s holds values out of range; read as: %s.\n",
                             path.c_str(), mended.c_str());
            }
            readWindowSize(*this, file);
            fileUsable = true;
        } catch (const TSCError& error) {
            // A damaged file is left as it is for the player to mend or delete; the game starts anyway.
            std::fprintf(
                stderr,
                "The settings file %s cannot be read: %s\nThe game starts with the default settings.\n",
                path.c_str(), error.what());
        }
    }
    useStoredAsEdited();
}

void TGameSettings::useStoredAsEdited() {
    editMusicLevel = musicLevel;
    editSoundLevel = soundLevel;
    editFullScreen = fullScreen;
}

void TGameSettings::stworzOpcje() {
    save();
}

bool TGameSettings::save() {
    // Start-up has said that nothing can be stored.
    if (!userFolderWritable) return false;
    const std::string path = settingsPath();
    try {
        auto file = CreateTSCFile();
        CreateTSCGroup(file, "", "options");
        SetTSCNumberKey(file, "options", "sound", soundLevel, 0);
        SetTSCNumberKey(file, "options", "music", musicLevel, 0);
        SetTSCNumberKey(file, "options", "ekran", static_cast<float>(fullScreen), 0);
        SetTSCNumberKey(file, "options", widthKey, static_cast<float>(windowWidth), 0);
        SetTSCNumberKey(file, "options", heightKey, static_cast<float>(windowHeight), 0);
        SetTSCNumberKey(file, "options", maximisedKey, static_cast<float>(windowMaximised), 0);
        if (ownChoiceKept) {
            SetTSCNumberKey(file, "options", ownPiecesKey, static_cast<float>(ownPieces), 0);
            SetTSCNumberKey(file, "options", ownCutKey, static_cast<float>(ownStyle), 0);
        }
        SaveTSCFile(file, path);
        fileUsable = true;
        return true;
    } catch (const TSCError& error) {
        platform::messageBox(messageTitle, std::string("The settings could not be saved: ") + error.what());
        return false;
    }
}

bool TGameSettings::noteWindowSize() {
    if (!platform::graphicsOpen()) return false;
    const platform::WindowSize size = platform::windowSize();
    const int maximised = size.maximised ? 1 : 0;
    if (size.width == windowWidth && size.height == windowHeight && maximised == windowMaximised)
        return false;
    windowWidth = size.width;
    windowHeight = size.height;
    windowMaximised = maximised;
    return true;
}

void TGameSettings::keepOwnChoice(int pieces, int style) {
    if (ownChoiceKept && pieces == ownPieces && style == ownStyle) return;
    ownChoiceKept = true;
    ownPieces = pieces;
    ownStyle = style;
    if (fileUsable) save();
}

void TGameSettings::keepWindowSize() {
    if (noteWindowSize() && fileUsable) save();
}

namespace {

TDimPtr at(int x, int y) {
    return CreateDim(static_cast<float>(x), static_cast<float>(y), 0, 0, 0, 1, 1, 0);
}

// Shows one of a pair of buttons in the same place and hides the other.
void showOneOf(const TMenu& menu, int shown, int hidden) {
    if (const auto b = menu.GetItem(shown)) b->SetState(1, 1);
    if (const auto b = menu.GetItem(hidden)) b->SetState(0, 0);
}

// Lights points 1 to `level` of a row; a fractional level lights only the whole points below it.
void showLevel(const TMenu& menu, int litBase, int unlitBase, float level) {
    for (int i = 1; i <= 10; ++i) {
        if (static_cast<float>(i) <= level) {
            showOneOf(menu, litBase + i, unlitBase + i);
        } else {
            showOneOf(menu, unlitBase + i, litBase + i);
        }
    }
}

void drawCentred(const std::string& text, int y) {
    platform::drawText(text, static_cast<float>(screenX / 2 - platform::textWidth(text) / 2),
                       static_cast<float>(y));
}

} // namespace

void TGameSettings::setup() {
    setUp = true;
    windowX = 200;
    windowY = 220;
    windowImage = FLoadImage(std::string("gfx/gui/ustawienia/window.png"));
    menu = std::make_shared<TMenu>();
    auto strip = [&](int code, const char* image, int dx, int dy) {
        menu->AddItem(CreateAnimButton(code, std::string(image), {0, 1}, at(windowX + dx, windowY + dy), 1));
    };
    auto single = [&](int code, const TSource& image, int dx, int dy) {
        menu->AddItem(CreateSimpleButton(code, image, at(windowX + dx, windowY + dy), true, true, 0));
    };
    strip(okButton, "gfx/gui/ustawienia/ok.png", 190, 265);
    strip(musicPlus, "gfx/gui/ustawienia/plus.png", 330, 85);
    strip(musicMinus, "gfx/gui/ustawienia/minus.png", 60, 85);
    strip(soundPlus, "gfx/gui/ustawienia/plus.png", 330, 150);
    strip(soundMinus, "gfx/gui/ustawienia/minus.png", 60, 150);
    single(screenOn, std::string("gfx/gui/ustawienia/on.png"), 270, 210);
    single(screenOff, std::string("gfx/gui/ustawienia/off.png"), 270, 210);
    // The forty points share two images.
    const TSource lit = FLoadImage(std::string("gfx/gui/ustawienia/pointOn.png"));
    const TSource unlit = FLoadImage(std::string("gfx/gui/ustawienia/pointoff.png"));
    for (int i = 1; i <= 10; ++i) {
        single(musicPointLit + i, lit, 76 + 23 * i, 90);
        single(musicPointUnlit + i, unlit, 76 + 23 * i, 90);
        single(soundPointLit + i, lit, 76 + 23 * i, 155);
        single(soundPointUnlit + i, unlit, 76 + 23 * i, 155);
    }
    setupSounds();
    screenCheck();
}

void TGameSettings::ensureSetUp() {
    if (!setUp) setup();
}

void TGameSettings::setupSounds() {
    if (menu) {
        showLevel(*menu, soundPointLit, soundPointUnlit, editSoundLevel);
        showLevel(*menu, musicPointLit, musicPointUnlit, editMusicLevel);
    }
    // Levels outside 0..10 (reachable from a fractional level) stay as they are: the audio layer
    // plays a negative volume as silence and one above 1 at full volume.
    options->soundVol = editSoundLevel / 10.0f;
    options->musicVol = editMusicLevel / 10.0f;
}

void TGameSettings::screenCheck() {
    if (!menu) return;
    if (editFullScreen) {
        showOneOf(*menu, screenOff, screenOn);
    } else {
        showOneOf(*menu, screenOn, screenOff);
    }
}

void TGameSettings::switchScreen() {
    editFullScreen = editFullScreen ? 0 : 1;
    screenCheck();
    openGraphics(editFullScreen);
}

void TGameSettings::checkUpSounds(int code) {
    if (code > musicPointLit && code <= musicPointLit + 10) {
        editMusicLevel = static_cast<float>(code - musicPointLit);
    } else if (code > musicPointUnlit && code <= musicPointUnlit + 10) {
        editMusicLevel = static_cast<float>(code - musicPointUnlit);
    } else if (code > soundPointLit && code <= soundPointLit + 10) {
        editSoundLevel = static_cast<float>(code - soundPointLit);
    } else if (code > soundPointUnlit && code <= soundPointUnlit + 10) {
        editSoundLevel = static_cast<float>(code - soundPointUnlit);
    } else if (code == musicPlus) {
        if (editMusicLevel < 10) editMusicLevel += 1;
    } else if (code == musicMinus) {
        if (editMusicLevel > 0) editMusicLevel -= 1;
    } else if (code == soundPlus) {
        if (editSoundLevel < 10) editSoundLevel += 1;
    } else if (code == soundMinus) {
        if (editSoundLevel > 0) editSoundLevel -= 1;
    } else {
        return;
    }
    setupSounds();
}

void TGameSettings::setLoop(int newMode) {
    mode = newMode;
    quit = 0;
    windowAlpha = 0;
    alphaTarget = 1.0f;
    editMusicLevel = musicLevel;
    editSoundLevel = soundLevel;
    // The window mode being edited is the one on screen: after Escape that may differ from the stored
    // one, and the on/off button (which keeps its look between visits) must switch away from it.
    editFullScreen = platform::graphicsOpen() ? (platform::isFullScreen() ? 1 : 0) : fullScreen;
    setupSounds();
}

void TGameSettings::start(int newMode) {
    ensureSetUp();
    setLoop(newMode);
    int code = 0; // the button clicked in this frame
    runScreenLoop({
        .name = "settings",
        .running = [&] { return quit == 0; },
        .update =
            [&] {
                update();
                code = menu ? menu->State() : 0;
            },
        .draw =
            [&] {
                draw();
                if (menu) menu->Draw(1.0f);
            },
        .act =
            [&] {
                if (platform::keyHits(platform::Key::Escape) > 0) exitSettings();
                if (code == screenOn || code == screenOff) switchScreen();
                if (code == okButton) okSettings();
                checkUpSounds(code);
                if (windowAlpha == 0 && alphaTarget == 0) quit = 1;
            },
        .music = TMusicStep::afterActing,
    });
}

void TGameSettings::update() {
    moveToward(windowAlpha, alphaTarget, 0.05f);
}

void TGameSettings::draw() {
    platform::setColour(255, 255, 255);
    platform::setAlpha(1.0f);
    // Only the backdrop's drawing runs: the screen behind stays as it was when the window opened.
    if (mode == 0 && game) {
        game->draw();
    } else if (mode == 1 && puzzelGame) {
        puzzelGame->draw();
    }
    platform::setBlend(platform::blendAlpha);
    platform::setScale(1, 1);
    platform::setColour(255, 255, 255);
    platform::setAlpha(windowAlpha);
    platform::drawImage(windowImage, static_cast<float>(windowX), static_cast<float>(windowY));
    platform::setColour(255, 255, 0);
    platform::setImageFont(titleFont);
    drawCentred("Settings:", windowY + 10);
    platform::setColour(255, 255, 255);
    platform::setImageFont(font);
    drawCentred("Music volume:", windowY + 60);
    drawCentred("Sound volume:", windowY + 125);
    platform::drawText("Window mode:", static_cast<float>(windowX + 140), static_cast<float>(windowY + 215));
    platform::setColour(255, 255, 255);
    if (menu) {
        for (const auto& button : menu->items) button->alpha = windowAlpha;
    }
}

void TGameSettings::okSettings() {
    soundLevel = editSoundLevel;
    musicLevel = editMusicLevel;
    fullScreen = editFullScreen;
    noteWindowSize();
    exitSettings();
    save();
}

void TGameSettings::exitSettings() {
    alphaTarget = 0;
}
