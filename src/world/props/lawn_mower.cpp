/*
 * Starts the mower when a blade strikes it and stops the grass when its sound ends. No flag
 * records that it runs: IsRunning asks the audio source, and both OnTriggerEnter and OnStep go by
 * that answer.
 */
#include "world/props/lawn_mower.h"

#include "core/shaker.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "world/props/weapon_names.h"

namespace vh {

VH_DESCRIBE(LawnMower, Component, LawnMower_sound)

void LawnMower::OnStart() {
    TheAudioSource = FindInChildren<AudioSource>();
    GrassParticles = FindInChildren<ParticleSystem>();
    Drawing = Require<Renderer>();
}

void LawnMower::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !WeaponNames::IsBlade(contact.Other->Name())) return;
    // A running mower ignores further blows, so neither shake nor sound begins anew.
    if (IsRunning() || !Drawing || !Drawing->IsVisible()) return;
    Shaker::StartShake(TheObject(), ShakeSteps, ShakeMagnitude);
    if (TheAudioSource && LawnMower_sound) {
        TheAudioSource->Clip = LawnMower_sound;
        TheAudioSource->Play();
    }
    if (GrassParticles) GrassParticles->EmissionEnabled = true;
}

void LawnMower::OnStep() {
    // This also silences grass that would emit before the first blow.
    if (GrassParticles && !IsRunning()) GrassParticles->EmissionEnabled = false;
}

}  // namespace vh
