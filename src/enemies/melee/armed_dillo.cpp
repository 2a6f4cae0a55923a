/*
 * Turns the input presser's attack into an animation whose event throws the body at the nearest
 * living player. Contacts count only while the attacking state lasts, and CanDamage limits them to
 * one report for each attack. While walking, the late frame swaps the body sprite and hides the
 * mouth to show front or back.
 */
#include "enemies/melee/armed_dillo.h"

#include "enemies/attacks/enemy_report.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float FlingReach = 99, FlingSpeed = 11, FlingLift = 5, NoDistance = 0.00001f, TurnThreshold = 0.25f;

}  // namespace

VH_DESCRIBE(ArmedDillo, Component, BodyBack_texture, Body, Mouth, FlingToward)

void ArmedDillo::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    RB = Require<RigidBody>();
    TheMover = Require<BasicWalkMover>();
    // Kept because OnLateFrame overwrites this sprite, and the front look must be put back later.
    if (Body) BodyFront_texture = Body->Sprite;
    MeleeKinds::FollowAttack(*this, TheMover, TheAnimator);
}

void ArmedDillo::OnFrame() {
    // Leaving the attacking state arms the next hit, so a long contact within one attack cannot
    // hurt twice.
    if (!TheAnimator->IsInState("Attacking")) CanDamage = true;
}

void ArmedDillo::OnStep() { MeleeKinds::SetMovingXZ(TheAnimator, RB); }

void ArmedDillo::OnLateFrame() {
    if (!Mouth) return;
    if (!TheAnimator->IsInState("Walking")) return Mouth->SetEnabled(true);
    const Ref<InputPresser> presser = TheMover->InputReader();
    if (!BodyBack_texture || !Body || !presser) return;
    const float y = presser->MovementValue().y;
    // Between -0.25 and 0.25 the last look stays, so a y of 0.1 after walking away still shows the
    // back.
    if (y > TurnThreshold) {
        Body->Sprite = BodyBack_texture;
        Mouth->SetEnabled(false);
    } else if (y < -TurnThreshold) {
        Body->Sprite = BodyFront_texture;
        Mouth->SetEnabled(true);
    }
}

void ArmedDillo::Strike(const Contact& contact) {
    if (!CanDamage || !TheAnimator->IsInState("Attacking")) return;
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    // Spent only once a service is found, so touching a wall does not use up the attack's one hit.
    CanDamage = false;
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, false, EnemyReport::VelocityOf(contact.Other)));
}

void ArmedDillo::FlingToward() {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), FlingReach, distance);
    if (!player) return;
    const Vec3 offset = player->Position() - Position();
    const float length = glm::length(offset);
    // A player at the very same spot would mean dividing by zero; the leap then goes straight up.
    const Vec3 direction = length <= NoDistance ? Vec3(0) : offset / length;
    // Height counts in the length, so an offset of (3, 4, 0) gives a direction x of 0.6 and a
    // speed of 6.6, not 11.
    RB->SetVelocity({FlingSpeed * direction.x, FlingLift, FlingSpeed * direction.z});
}

}  // namespace vh
