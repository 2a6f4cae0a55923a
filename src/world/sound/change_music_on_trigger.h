#pragma once

#include "engine/audio/audio_source.h"

namespace vh {

/// Fades the area's music over to another tune when the local player first comes this way.
class ChangeMusicOnTrigger final : public Component {
public:
    Asset<Sound> Music;

private:
    void Describe(Members& members) override;
    void OnTriggerEnter(const Contact& contact) override;
    Routine ChangeMusic(Ref<AudioSource> source);

    static constexpr float FadeSeconds = 2;

    bool MusicChanged = false;
};

/// Fades the area's music out, or back in, when the local player comes this way.
class FadeMusicTrigger final : public Component {
public:
    bool FadeOut = true;
    /// Jumps at every entry instead of fading at the first.
    bool Immediate = false;

private:
    void Describe(Members& members) override;
    void OnTriggerEnter(const Contact& contact) override;
    Routine Fade(Ref<AudioSource> source);

    static constexpr float VolumePerFrame = 0.008f;

    bool FadeStarted = false;
};

/// Whether a collider belongs to the local player, whose object alone carries a network service.
bool IsLocalPlayer(const Node& collider);

}  // namespace vh
