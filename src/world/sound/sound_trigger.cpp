/*
 * Plays sounds through the object's AudioSource, in response to a trigger entry, to outside calls
 * or to a component's start. The source is asked for at the moment of use, so no component here
 * keeps a reference to it.
 */
#include "world/sound/sound_trigger.h"

#include "engine/audio/sound.h"
#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "world/sound/change_music_on_trigger.h"

namespace vh {

VH_DESCRIBE(SoundTrigger, Component, LocalPlayersOnly, OnlyPlayOnce)

void SoundTrigger::OnTriggerEnter(const Contact& contact) {
    if (OnlyPlayOnce && Played) return;
    if (LocalPlayersOnly && !IsLocalPlayer(*contact.Other)) return;
    Require<AudioSource>()->Play();
    // Set after both checks, so a visitor turned away as not local does not use up the single
    // play.
    Played = true;
}

VH_DESCRIBE(OneShotPlayer, Component, PlaySound, HalfChancePlaySound, PlayExistingSound, StopSound)

void OneShotPlayer::PlaySound(const Asset<Sound>& clip) { Require<AudioSource>()->PlayOnce(clip); }

void OneShotPlayer::HalfChancePlaySound(const Asset<Sound>& clip) {
    if (Random::Value() < 0.5f) PlaySound(clip);
}

void OneShotPlayer::PlayExistingSound() { Require<AudioSource>()->Play(); }

void OneShotPlayer::StopSound() { Require<AudioSource>()->Stop(); }

VH_DESCRIBE(RandomizeAudioSource, Component, Clips)

void RandomizeAudioSource::OnStart() {
    if (Clips.empty()) return;
    const Ref<AudioSource> source = Require<AudioSource>();
    source->PlayOnce(Random::Pick(Clips), source->Volume());
}

void RandomizeAudioSourceStart::OnStart() {
    const Ref<AudioSource> source = Require<AudioSource>();
    // The offset lies between 0 and the clip's length, so a source without a clip is left alone.
    if (source->Clip) source->SetTime(Random::Range(0, source->Clip->Length()));
}

VH_DESCRIBE(SoundMaterial, Component, FootStepSound)

}  // namespace vh
