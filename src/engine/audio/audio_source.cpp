/*
 * Turns a component's requests into playbacks in the run's mixer, which moves their clocks on.
 * While a main playback exists, its time is the source's time; otherwise StartTime holds the place
 * for the next Play.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/mixer.h"
#include "engine/scene/fields.h"

namespace vh {

using namespace audio;

VH_DESCRIBE(AudioSource, Component, Clip, Loop, PlayAtOnce, m_Volume, Pitch, Spatial, MinDistance, MaxDistance, Play,
            Stop)

void AudioSource::Play() {
    if (!IsOn()) return;
    WasDirected = true;
    Mixer::OfThisRun().StopMain(*this);
    // The start time is used up here, so a later Play begins at 0 again; without a clip it is
    // kept.
    if (Clip)
        Mixer::OfThisRun().Start({.Source = this, .Clip = Clip, .IsMain = true, .Time = std::exchange(StartTime, 0)});
}

void AudioSource::PlayOnce(const Asset<Sound>& clip, float volumeScale) {
    if (clip && IsOn()) Mixer::OfThisRun().Start({.Source = this, .Clip = clip, .VolumeScale = volumeScale});
}

void AudioSource::Stop() {
    // Stopping a source that is off clears the mark, so that its next OnEnable may play at once.
    WasDirected = IsOn();
    StartTime = 0;
    Mixer::OfThisRun().StopAll(*this);
}

bool AudioSource::IsPlaying() const { return Mixer::OfThisRun().IsPlaying(*this); }

float AudioSource::Time() const {
    const Playback* const main = Mixer::OfThisRun().MainOf(*this);
    return main ? static_cast<float>(main->Time) : StartTime;
}

void AudioSource::SetTime(float seconds) {
    seconds = std::max(0.0f, seconds);
    if (Playback* const main = Mixer::OfThisRun().MainOf(*this)) {
        main->Time = seconds;
        // Without this the device would go on from the old place.
        main->NeedsStart = true;
    } else {
        StartTime = seconds;
    }
}

void AudioSource::OnEnable() {
    if (PlayAtOnce && !WasDirected) Play();
}

void AudioListener::OnEnable() { Mixer::OfThisRun().Listeners.emplace_back(this); }
void AudioListener::OnDisable() { std::erase(Mixer::OfThisRun().Listeners, Ref<AudioListener>(this)); }

}  // namespace vh
