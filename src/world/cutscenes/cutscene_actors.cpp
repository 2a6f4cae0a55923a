/*
 * Gives timelines control over the paper figures in cutscenes. One component watches a number that
 * the timeline keys and turns the doll when it changes; the other answers signals by playing
 * animation states, sounds and a delayed shake of the shard. They share no state.
 */
#include "world/cutscenes/cutscene_actors.h"

#include "core/shaker.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "player/looks/player_front_back_controller.h"

namespace vh {

namespace {

constexpr double ShardHitDelay = 0.2;
constexpr std::uint32_t ShardShakeSteps = 10;
constexpr float ShardShakeMagnitude = 0.08f;

// Only 0 means front; every other value counts as back.
PlayerFrontBackController::FacingDirection ToFacing(std::int32_t value) {
    return value == 0 ? PlayerFrontBackController::FacingDirection::Front
                      : PlayerFrontBackController::FacingDirection::Back;
}

}  // namespace

VH_DESCRIBE(PlayerCutSceneFrontBackController, Component, FacingDir)

void PlayerCutSceneFrontBackController::OnStart() { FBController = Get<PlayerFrontBackController>(); }

void PlayerCutSceneFrontBackController::OnFrame() {
    // Both numbers start at 0, so a doll keyed to 0 from the beginning is left as it is until the
    // key changes.
    if (FacingDir == FacingDirLastFrame) return;
    if (FBController) {
        // The doll swaps its sprites only on a change, so it is turned the other way first.
        const auto wanted = ToFacing(FacingDir);
        FBController->SetFacingDir(wanted == PlayerFrontBackController::FacingDirection::Front
                                       ? PlayerFrontBackController::FacingDirection::Back
                                       : PlayerFrontBackController::FacingDirection::Front);
        FBController->SetFacingDir(wanted);
    }
    // Stored even without a controller, so each change is handled once.
    FacingDirLastFrame = FacingDir;
}

VH_DESCRIBE(PlayerEndCutsceneSignalReceiver, Component, FootStep_sound, ShardMachineHit_sound, ShardHolder, ChangeState,
            PlayFootStepSound, WeaponLungeForward, StartShakeShard)

void PlayerEndCutsceneSignalReceiver::ChangeState(const std::string& stateName) {
    const Ref<Animator> animator = Get<Animator>();
    if (!animator) return;
    animator->Play(stateName);
    // Set on every change, so leaving "Walking" takes the legs layer out again and they follow the
    // rest of the body.
    animator->SetLayerWeight("Legs", stateName == "Walking" ? 1.0f : 0.0f);
}

void PlayerEndCutsceneSignalReceiver::PlayFootStepSound() { PlayOnce(FootStep_sound); }

void PlayerEndCutsceneSignalReceiver::StartShakeShard() {
    // The shake and its sound come 0.2 seconds after the signal, and both start together in
    // ShakeShard.
    After(ShardHitDelay, &PlayerEndCutsceneSignalReceiver::ShakeShard);
}

void PlayerEndCutsceneSignalReceiver::ShakeShard() {
    Shaker::StartShake(ShardHolder, ShardShakeSteps, ShardShakeMagnitude);
    PlayOnce(ShardMachineHit_sound);
}

void PlayerEndCutsceneSignalReceiver::PlayOnce(const Asset<Sound>& clip) {
    const Ref<AudioSource> source = Get<AudioSource>();
    // A missing source or clip just means silence; the cutscene goes on.
    if (source && clip) source->PlayOnce(clip);
}

}  // namespace vh
