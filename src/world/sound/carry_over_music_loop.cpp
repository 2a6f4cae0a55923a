/*
 * Carries a clip's play position from one scene to the next through storage that outlives the
 * component. Each step saves the position and destruction saves the clip's name, so the old loop
 * must be destroyed before the new one is created and compares names.
 */
#include "world/sound/carry_over_music_loop.h"

#include "engine/audio/sound.h"
#include "engine/render/camera.h"
#include "session/network_service.h"

namespace vh {

void CarryOverMusicLoop::SetMusicOn(bool on) {
    *MusicOff = !on;
    // The setting is stored before this search, so it holds even where the scene has no music
    // loop.
    const Ref<CarryOverMusicLoop> music = Object::FindOfType<CarryOverMusicLoop>();
    if (!music || !music->TheMusicSource) return;
    if (on) {
        music->TheMusicSource->Play();
    } else {
        music->TheMusicSource->Stop();
    }
}

Ref<AudioSource> CarryOverMusicLoop::MusicSource() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Get<AudioSource>() : nullptr;
}

void CarryOverMusicLoop::OnCreate() {
    TheMusicSource = Require<AudioSource>();
    if (TheMusicSource->Clip && TheMusicSource->Clip->Name() == *LastMusicName) {
        TheMusicSource->SetTime(*LastMusicTimePosition);
    }
    if (!MusicOn()) TheMusicSource->Stop();
}

void CarryOverMusicLoop::OnStart() {
    if (const Ref<NetworkService> player = NetworkService::PrimaryService())
        P1Collider = player->Get<CapsuleCollider>();
}

void CarryOverMusicLoop::OnStep() {
    *LastMusicTimePosition = TheMusicSource->Time();
    // Chosen anew at each step, so the pitch returns to 1 by itself after the player leaves the
    // water.
    TheMusicSource->Pitch = P1Collider && P1Collider->IsInWater() ? UnderWaterPitch : 1;
}

void CarryOverMusicLoop::OnDestroy() {
    if (TheMusicSource && TheMusicSource->Clip) *LastMusicName = TheMusicSource->Clip->Name();
}

}  // namespace vh
