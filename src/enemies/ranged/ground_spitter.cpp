/*
 * Turns a spitting enemy by its movement input and fires its shots. Each physics step passes the
 * input to MeleeKinds::FaceAfterMovement, which gets the two facing setters as callbacks; these
 * change scale, angle and head sprite only when the facing really changes. The late frame then
 * corrects the head's depth, and the shot reads the same facing to choose where it appears.
 */
#include "enemies/ranged/ground_spitter.h"

#include "enemies/attacks/aimed_lob.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"

namespace vh {
namespace {

constexpr float SpitHeight = 1, SpitBackDepth = 0.43f, SpitReach = 50, SpitSpeed = 10, SpitLift = 0.2f;
/// Seen from behind, the head sits a little further back than its pose puts it.
constexpr float BackHeadDepth = 0.02f;

}  // namespace

VH_DESCRIBE(GroundSpitter, Component, HeadBack_sprite, SpitPlop_sound, HeadTop, Shot_template, ShootSpitShot)

void GroundSpitter::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    InputReader = Get<InputPresser>();
    MeleeKinds::ShowBlows(*this, TheAnimator);
    if (InputReader) {
        InputReader->AttackChangedDispatcher.Add(
            this, [this](bool pressed) { TheAnimator->SetBool("isAttackPressed", pressed); });
    }
    // Must be read while the front sprite is still showing, as SetFacingForward later overwrites
    // it with the back one.
    if (HeadTop) HeadForward_sprite = HeadTop->Sprite;
}

void GroundSpitter::OnStep() {
    TheAnimator->SetBool("isBeingHit", false);
    if (!InputReader) return;
    MeleeKinds::FaceAfterMovement(
        InputReader->MovementValue(), [this](bool right) { SetFacingRight(right); },
        [this](bool forward) { SetFacingForward(forward); });
}

void GroundSpitter::SetFacingRight(bool right) {
    // The field starts true, so a first call with true does nothing and the object keeps the scale
    // it was placed with.
    if (right == m_FacingRight) return;
    m_FacingRight = right;
    SetScaleX(right ? 1.0f : -1.0f);
}

void GroundSpitter::SetFacingForward(bool forward) {
    if (forward == My_FacingForward) return;
    My_FacingForward = forward;
    // Half a turn about y shows the back; the sprite swap below goes with it, since the head needs
    // a different picture from behind.
    SetAngles({0, forward ? 0.0f : 180.0f, 0});
    if (HeadTop) HeadTop->Sprite = forward ? HeadForward_sprite : HeadBack_sprite;
}

void GroundSpitter::OnLateFrame() {
    if (My_FacingForward || !HeadTop) return;
    // Added to the position the head has now, so it relies on the pose being written anew each
    // frame; otherwise 0.02 would pile up frame after frame.
    HeadTop->SetLocalPosition(HeadTop->LocalPosition() + Vec3(0, 0, BackHeadDepth));
}

void GroundSpitter::ShootSpitShot() {
    if (Shot_template) {
        const Ref<Object> shot = Instantiate(Shot_template);
        shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
        // Facing away, the shot starts 0.43 further along z, in world axes, whichever way the x
        // scale points.
        shot->SetPosition(Position() + Vec3(0, SpitHeight, My_FacingForward ? 0 : SpitBackDepth));
        if (const Ref<RigidBody> body = shot->Get<RigidBody>()) {
            LobAtNearestPlayer(*body, Position(), SpitReach, SpitSpeed, SpitLift);
        }
    }
    // Outside the template check, so the sound plays even when there is no shot to create.
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && SpitPlop_sound)
        speaker->PlayOnce(SpitPlop_sound);
}

}  // namespace vh
