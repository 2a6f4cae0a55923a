#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/speaker.h"

namespace vh::audio {

/// One playing of a clip.
struct Playback {
    Ref<AudioSource> Source;
    Asset<Sound> Clip;
    bool IsMain = false;
    double Time = 0;
    float VolumeScale = 1;
    Speaker::Channel Channel = Speaker::NoChannel;
    bool NeedsStart = true;

    bool Loops() const { return IsMain && Source->Loop; }
};

/// Keeps the time of all that plays, and lends the device's channels to what can be heard.
class Mixer {
public:
    static Mixer& OfThisRun();

    void Start(Playback playback);
    void StopMain(const AudioSource& source);
    void StopAll(const AudioSource& source);
    Playback* MainOf(const AudioSource& source);
    bool IsPlaying(const AudioSource& source) const;
    void RunFrame();

    float Volume = 1;
    std::vector<Ref<AudioListener>> Listeners;
    std::unique_ptr<Speaker> Device;

private:
    /// Tells whether it goes on.
    bool Advance(Playback& playback);
    void Voice(Playback& playback);
    void Silence(Playback& playback);

    std::vector<Playback> Playing;
};

}  // namespace vh::audio
