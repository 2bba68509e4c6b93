// Sound effects.
#include "audio/TGlobalSnd.h"

#include "audio/SoundFiles.h"
#include "audio/TOptions.h"

std::shared_ptr<TGlobalSnd> globalSnd;

platform::ChannelPtr playSound2(const platform::SoundPtr& sound, const platform::ChannelPtr& channel,
                                int restart) {
    // With a channel given and restart 0, a channel still playing is handed back untouched; any
    // other given channel is stopped before anything new starts.
    if (channel) {
        if (restart == 0 && channel->playing()) return channel;
        channel->stop();
    }
    // Nothing starts without a sound, without options or at an effect volume of 0: the result is
    // then null, even when a given channel was just stopped.
    if (sound && options && options->soundVol > 0) {
        auto started = platform::playSound(sound);
        if (started) started->setVolume(options->soundVol);
        return started;
    }
    return nullptr;
}

void TGlobalSnd::load() {
    sounds[0] = loadGameSound("sfx/zolts-klik-over1.ogg", false);
    sounds[2] = loadGameSound("sfx/zolts-info-good.ogg", false);
    sounds[1] = loadGameSound("sfx/info.ogg", false);
    sounds[3] = loadGameSound("sfx/zolts-info-bad.ogg", false);
}

platform::ChannelPtr TGlobalSnd::play(int index, const platform::ChannelPtr& channel, int restart) {
    // Out-of-range indexes and empty slots return null without touching `channel`.
    if (index < 0 || index >= tableSize || !sounds[static_cast<size_t>(index)]) return nullptr;
    auto playing = playSound2(sounds[static_cast<size_t>(index)], channel, restart);
    // Counted only when a new channel started: a call that got back the same still-playing channel
    // (restart 0) does not count again.
    if (playing && playing != channel) ++started[static_cast<size_t>(index)];
    return playing;
}

void TGlobalSnd::click() {
    play(0, nullptr, 0);
}
void TGlobalSnd::good() {
    play(1, nullptr, 0);
}
void TGlobalSnd::bad() {
    play(3, nullptr, 0);
}
void TGlobalSnd::info() {
    play(2, nullptr, 0);
}

void TGlobalSnd::pause(int index) {
    if (index >= 0 && index < tableSize && channels_[static_cast<size_t>(index)]) {
        channels_[static_cast<size_t>(index)]->pause();
    }
}

void TGlobalSnd::resume(int index) {
    if (index >= 0 && index < tableSize && channels_[static_cast<size_t>(index)]) {
        channels_[static_cast<size_t>(index)]->resume();
    }
}
