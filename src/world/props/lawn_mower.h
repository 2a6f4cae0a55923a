#pragma once

#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class AudioSource;
class ParticleSystem;
class Renderer;

/// An old mower that a blow starts: it rattles and spews grass for as long as its sound runs.
class LawnMower final : public Component {
public:
    void Describe(Members& members) override;

    Asset<Sound> LawnMower_sound;

private:
    void OnStart() override;
    void OnStep() override;
    void OnTriggerEnter(const Contact& contact) override;
    bool IsRunning() const { return TheAudioSource && TheAudioSource->IsPlaying(); }

    static constexpr std::uint32_t ShakeSteps = 150;
    static constexpr float ShakeMagnitude = 0.04f;

    Ref<AudioSource> TheAudioSource;
    Ref<ParticleSystem> GrassParticles;
    Ref<Renderer> Drawing;
};

}  // namespace vh
