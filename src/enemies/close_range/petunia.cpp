/*
 * Turns a plant to follow its presser, bends its stem after its head, and reports its bites. The
 * two facing flags together decide the mirroring, so both setters must keep the scale in step with
 * them. CanDamage is raised outside the attack state and dropped once a bite is reported, which
 * limits each attack to one.
 */
#include "enemies/close_range/petunia.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/shapes/spline_sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "session/network_service.h"

namespace vh {
namespace {

/// Where the stem meets the head, from the head's local position.
constexpr Vec3 StemJoint{-0.4f, -0.1f, 0};
// Moves the joint along x as the head moves in depth.
constexpr float StemLeanPerDepth = 0.5f;

}  // namespace

VH_DESCRIBE(Petunia, Component, HeadBack_sprite, HeadTop, Stem, PlayerHitVelocity)

void Petunia::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    InputReader = Get<InputPresser>();
    MeleeKinds::ShowBlows(*this, TheAnimator);
    MeleeKinds::FollowAttack(*this, InputReader, TheAnimator);
    if (HeadTop) HeadForward_sprite = HeadTop->Sprite;
}

void Petunia::OnFrame() {
    if (!Stem || !HeadTop || Stem->Points.size() < 2) return;
    const Vec3 head = HeadTop->LocalPosition();
    // A head at (1, 2, 0.4) puts the point at x 1 - 0.4 + 0.2 = 0.8, y 1.9 and z 0.4.
    Stem->Points[1].Position = head + StemJoint + Vec3(head.z * StemLeanPerDepth, 0, 0);
}

void Petunia::OnStep() {
    if (!TheAnimator) return;
    TheAnimator->SetBool("isBeingHit", false);
    if (!TheAnimator->State().HasTag("Attack")) CanDamage = true;
    if (!InputReader) return;
    MeleeKinds::FaceAfterMovement(
        InputReader->MovementValue(), [this](bool right) { SetFacingRight(right); },
        [this](bool forward) { SetFacingForward(forward); });
}

void Petunia::SetFacingRight(bool right) {
    if (right == My_FacingRight) return;
    My_FacingRight = right;
    // Facing away, the plant is turned by half a circle, which swaps its sides, so the mirroring
    // is reversed: right and forward gives 1, right and away gives -1, left and away gives 1.
    SetScaleX((right == My_FacingForward) ? 1.0f : -1.0f);
}

void Petunia::SetFacingForward(bool forward) {
    if (forward == My_FacingForward) return;
    My_FacingForward = forward;
    SetAngles({0, forward ? 0.0f : 180.0f, 0});
    // The half turn would swap left and right, and flipping the scale keeps the plant facing the
    // same side.
    SetScaleX(-Scale().x);
    if (HeadTop) HeadTop->Sprite = forward ? HeadForward_sprite : HeadBack_sprite;
}

void Petunia::OnTriggerEnter(const Contact& contact) {
    if (!CanDamage) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const float velocity = static_cast<float>(PlayerHitVelocity);
    // Facing right and forward with a strength of 8, the throw is (8, 0, -8).
    Message report("dmgP", Name(), false, My_FacingRight ? velocity : -velocity, std::int32_t{0},
                   My_FacingForward ? -velocity : velocity, Tag());
    EnemyReport::Send(*service, report);
    CanDamage = false;
}

}  // namespace vh
