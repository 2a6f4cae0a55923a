#pragma once

#include <vector>

#include "engine/audio/audio_source.h"

namespace vh {

/// Plays its source's clip when someone comes this way.
class SoundTrigger final : public Component {
public:
    bool LocalPlayersOnly = true;
    bool OnlyPlayOnce = false;

private:
    void Describe(Members& members) override;
    void OnTriggerEnter(const Contact& contact) override;

    bool Played = false;
};

/// Sounds for animation events and scene calls, on the object's audio source.
class OneShotPlayer final : public Component {
public:
    void PlaySound(const Asset<Sound>& clip);
    void HalfChancePlaySound(const Asset<Sound>& clip);
    void PlayExistingSound();
    void StopSound();

private:
    void Describe(Members& members) override;
};

/// Plays one of its clips, picked at random, when it starts.
class RandomizeAudioSource final : public Component {
public:
    std::vector<Asset<Sound>> Clips;

private:
    void Describe(Members& members) override;
    void OnStart() override;
};

/// Starts its source's clip at a random point, so that many alike do not sound in step.
class RandomizeAudioSourceStart final : public Component {
    void OnStart() override;
};

/// Marks a ground by the sound of a step on it.
class SoundMaterial final : public Component {
public:
    Asset<Sound> FootStepSound;

private:
    void Describe(Members& members) override;
};

}  // namespace vh
