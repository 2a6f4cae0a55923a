#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

/// Plays its own clip, and any number of one-shots over it. Switched off, it is silent and ignores every request.
class AudioSource final : public Component {
public:
    void Describe(Members& members) override;

    /// Plays `Clip` from its start, or from where `SetTime` has put it since it last played.
    void Play();
    /// Does nothing without a clip.
    void PlayOnce(const Asset<Sound>& clip, float volumeScale = 1);
    /// Ends the one-shots too.
    void Stop();
    /// Whether its clip or a one-shot still sounds.
    bool IsPlaying() const;

    /// Seconds into its own clip.
    float Time() const;
    void SetTime(float seconds);
    float Volume() const { return m_Volume; }
    void SetVolume(float volume) { m_Volume = Clamp01(volume); }

    /// What `Play` plays next.
    Asset<Sound> Clip;
    bool Loop = false;
    /// Plays its clip whenever it is switched on.
    bool PlayAtOnce = true;
    float Pitch = 1;
    /// 0 sounds the same everywhere; 1 fades linearly between the two distances from the listener.
    float Spatial = 0;
    float MinDistance = 4, MaxDistance = 20;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    /// Also true before its own creation callback, when an earlier component already uses it.
    bool IsOn() const { return IsEnabled() && IsActive(); }

    float m_Volume = 1;
    float StartTime = 0;
    /// Whether code has played or stopped it ahead of its first `OnEnable`, which must then not overrule that.
    bool WasDirected = false;
};

/// The ears. Of several, the one that was switched on last hears.
class AudioListener final : public Component {
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vh
