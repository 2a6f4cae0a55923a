/*
 * Turns the player's stored choices into preference entries and applies the audio one: SetAudio
 * writes the key first and then calls ApplyStoredAudio, which reads it back, so a new choice and a
 * stored one take the same path.
 */
#include "shell/options/stored_settings.h"

#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh::StoredSettings {
namespace {

constexpr int SoundOnlyValue = 1;
constexpr int SilenceValue = 2;

}  // namespace

void SetAudio(AudioChoice choice) {
    switch (choice) {
        case AudioChoice::All: Preferences::Delete(Audio); break;
        case AudioChoice::SoundOnly: Preferences::Set(Audio, SoundOnlyValue); break;
        case AudioChoice::None: Preferences::Set(Audio, SilenceValue); break;
    }
    ApplyStoredAudio();
}

AudioChoice StoredAudio() {
    switch (Preferences::Int(Audio)) {
        case SoundOnlyValue: return AudioChoice::SoundOnly;
        case SilenceValue: return AudioChoice::None;
        // An absent key reads as 0 and lands here together with unknown numbers, so they all mean
        // sound and music.
        default: return AudioChoice::All;
    }
}

void ApplyStoredAudio() {
    const AudioChoice choice = StoredAudio();
    vh::Audio::SetVolume(choice == AudioChoice::None ? 0 : 1);
    CarryOverMusicLoop::SetMusicOn(choice == AudioChoice::All);
}

bool IsMusicOn() { return CarryOverMusicLoop::MusicOn(); }

void SetFlag(std::string_view key, bool on) {
    if (on) {
        Preferences::Set(key, 1);
    } else {
        Preferences::Delete(key);
    }
}

}  // namespace vh::StoredSettings
