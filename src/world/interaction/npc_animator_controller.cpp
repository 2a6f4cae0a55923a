/*
 * Keeps a character's animator in step with its body and answers the local player's attempts to
 * talk. The physics step finds the ground, each frame sets the movement flag and advances the talk
 * counter, and the input handlers reset that counter and turn the character. Footsteps take their
 * sound from the ground the step found.
 */
#include "world/interaction/npc_animator_controller.h"

#include <limits>

#include "core/helpers/wall_ground_checker.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"
#include "player/input/real_input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/stats/player_stats_equips.h"
#include "world/sound/change_music_on_trigger.h"
#include "world/sound/sound_trigger.h"

namespace vh {

VH_DESCRIBE(NPCAnimatorController, Component, SetParams, Clickable, PlayFootStepSound)

namespace {

// DialoguePositionTrigger writes the same parameter, so the name has to match there.
constexpr std::string_view TalkParameter = "framesSinceTalked";
constexpr float MovingSpeed = 0.01f;
constexpr float FootStepVolume = 0.3f;

/// The states in which a character stands its ground.
bool HoldsStill(const AnimatorState& state) {
    return state.HasTag("Attack") || state.IsAnyOf({"Falling", "Getting Up", "Sitting", "Shooting", "Shooting Two"});
}

}  // namespace

void NPCAnimatorController::OnStart() {
    TheAnimator = Get<Animator>();
    TheCollider = Get<Collider>();
    RB = Get<RigidBody>();
    TheMover = Get<BasicWalkMover>();
    // The right click is hooked up only inside this branch, so without an input presser the
    // character answers to neither input.
    if (const Ref<RealInputPresser> presser = RealInputPresser::Player1Input()) {
        presser->InteractChangedDispatcher.Add(this, &NPCAnimatorController::OnInteractChanged);
        if (!SystemInfo::IsMobile()) {
            RightClick_action = std::make_unique<InputAction>("mouse right", "<Mouse>/rightButton");
            RightClick_action->Performed.Add(this, &NPCAnimatorController::OnRightClick);
            RightClick_action->Enable();
        }
    }
}

void NPCAnimatorController::OnStep() {
    if (!SetParams) return;
    // Stored even when there is no animator, because PlayFootStepSound reads it.
    CurrentGround = WallGroundChecker::GetCurrentGround(TheCollider);
    if (TheAnimator) TheAnimator->SetBool("onGround", static_cast<bool>(CurrentGround));
}

void NPCAnimatorController::OnFrame() {
    if (!SetParams || !TheAnimator) return;
    // Written anew each frame, so a CanMove set elsewhere does not last while SetParams is on.
    if (TheMover) TheMover->CanMove = !HoldsStill(TheAnimator->State(0));
    if (RB) {
        const Vec3 velocity = RB->Velocity();
        // Height is left out, so a straight fall does not count as moving. The axes are tested
        // apart: 0.008 on both is still standing, although together they make about 0.011.
        TheAnimator->SetBool("isMovingXZ", std::abs(velocity.x) > MovingSpeed || std::abs(velocity.z) > MovingSpeed);
    }
    if (TheAnimator->HasParam(TalkParameter)) {
        const int frames = TheAnimator->GetInt(TalkParameter);
        // A character left alone for ever stays at the top rather than wrapping into a long speech.
        if (frames < std::numeric_limits<int>::max()) TheAnimator->SetInt(TalkParameter, frames + 1);
    }
}

void NPCAnimatorController::OnTriggerEnter(const Contact& contact) {
    if (IsLocalPlayer(*contact.Other)) IsPlayer1InTrigger = true;
}

void NPCAnimatorController::OnTriggerExit(const Contact& contact) {
    if (IsLocalPlayer(*contact.Other)) IsPlayer1InTrigger = false;
}

void NPCAnimatorController::OnInteractChanged(bool pressed) {
    if (pressed && IsPlayer1InTrigger) TalkToPlayer();
}

void NPCAnimatorController::OnRightClick() {
    // Clickable governs the mouse alone; the interact button works without it. No distance is
    // tested here, so a click from afar also turns the character.
    if (Clickable && PlayerStatsEquips::Player1() && MiscHelpers::CheckForMouseOver(TheCollider)) TalkToPlayer();
}

void NPCAnimatorController::TalkToPlayer() {
    if (SetParams && TheAnimator && TheAnimator->HasParam(TalkParameter)) {
        // OnFrame adds one per frame, so the count climbs from -120 back to 0 in 120 frames.
        TheAnimator->SetInt(TalkParameter, -GreetingFrames);
    }
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerFrontBackController> facing = Get<PlayerFrontBackController>();
    // Outside the SetParams test, so a character whose animator is driven elsewhere still turns to
    // the player.
    if (player && facing) facing->FaceLocation(player->Position());
}

void NPCAnimatorController::PlayFootStepSound() {
    // With SetParams off, OnStep returns before it looks for the ground, so it has to be found
    // here at the moment of the step.
    if (!SetParams) CurrentGround = WallGroundChecker::GetCurrentGround(TheCollider);
    const Ref<SoundMaterial> material = CurrentGround ? CurrentGround->Get<SoundMaterial>() : nullptr;
    const Ref<AudioSource> source = Get<AudioSource>();
    // Ground without a SoundMaterial, or a material without a clip, makes the step silent.
    if (material && material->FootStepSound && source) source->PlayOnce(material->FootStepSound, FootStepVolume);
}

}  // namespace vh
