/*
 * Alters the main camera's music when the local player's collider enters a trigger: one component
 * changes the clip between two fades, the other only moves the volume. Fades run as routines over
 * several frames, and a flag on each component keeps its fade from starting twice.
 */
#include "world/sound/change_music_on_trigger.h"

#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "world/sound/carry_over_music_loop.h"

namespace vh {

bool IsLocalPlayer(const Node& collider) { return collider.Has<NetworkService>(); }

VH_DESCRIBE(ChangeMusicOnTrigger, Component, Music)

void ChangeMusicOnTrigger::OnTriggerEnter(const Contact& contact) {
    if (MusicChanged || !IsLocalPlayer(*contact.Other)) return;
    const Ref<AudioSource> source = CarryOverMusicLoop::MusicSource();
    if (!source) return;
    // Set only after a source was found, so an entry without one does not use up the trigger.
    MusicChanged = true;
    Run(ChangeMusic(source));
}

Routine ChangeMusicOnTrigger::ChangeMusic(Ref<AudioSource> source) {
    // Both halves scale this volume: from 0.5, one second into either two-second fade gives 0.25.
    const float startVolume = source->Volume();
    for (float t = 0; t < FadeSeconds; t += Time::Delta()) {
        source->SetVolume(startVolume * (1 - t / FadeSeconds));
        co_await NextFrame();
    }
    source->Clip = Music;
    source->SetTime(0);
    // Music switched off stays off; the new tune waits for it to be switched on again.
    if (CarryOverMusicLoop::MusicOn()) source->Play();
    for (float t = 0; t < FadeSeconds; t += Time::Delta()) {
        source->SetVolume(startVolume * t / FadeSeconds);
        co_await NextFrame();
    }
    // The last pass of the loop falls short of FadeSeconds, so the full volume is set here.
    source->SetVolume(startVolume);
}

VH_DESCRIBE(FadeMusicTrigger, Component, FadeOut, Immediate)

void FadeMusicTrigger::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other->HasTag("Player") || !IsLocalPlayer(*contact.Other)) return;
    const Ref<AudioSource> source = CarryOverMusicLoop::MusicSource();
    if (!source) return;
    if (Immediate) {
        source->SetVolume(FadeOut ? 0 : 1);
    } else if (!std::exchange(FadeStarted, true)) {
        Run(Fade(source));
    }
}

Routine FadeMusicTrigger::Fade(Ref<AudioSource> source) {
    while (FadeOut ? source->Volume() > 0 : source->Volume() < 1) {
        // Moves by frames, not by seconds: a full fade takes about 1 / 0.008 = 125 frames.
        source->SetVolume(source->Volume() + (FadeOut ? -VolumePerFrame : VolumePerFrame));
        co_await NextFrame();
    }
}

}  // namespace vh
