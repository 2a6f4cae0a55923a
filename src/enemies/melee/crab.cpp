/*
 * Follows the attack input with an animation and reports at most one nip for each attack, from
 * whichever contact comes first in the attacking state. Each step also updates the moving flag and
 * the shell's front or back sprite.
 */
#include "enemies/melee/crab.h"

#include "enemies/attacks/enemy_report.h"
#include "enemies/melee/melee_kinds.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(Crab, Component, HeadTopBack_texure, HeadTop, DmgType)

void Crab::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    TheMover = Require<BasicWalkMover>();
    RB = Get<RigidBody>();
    // The starting sprite serves as the front look, to be restored after the back has been shown.
    if (HeadTop) HeadTopFront_texture = HeadTop->Sprite;
    MeleeKinds::FollowAttack(*this, TheMover, TheAnimator);
}

void Crab::OnFrame() {
    // CanDamage starts false, so the crab must be seen outside its attack once before it can hurt.
    if (!TheAnimator->IsInState("Attacking")) CanDamage = true;
}

void Crab::OnStep() {
    MeleeKinds::SetMovingXZ(TheAnimator, RB);
    if (HeadTopBack_texure && HeadTop)
        MeleeKinds::FaceAway(HeadTop, HeadTopFront_texture, HeadTopBack_texure, TheMover);
}

void Crab::Nip(const Contact& contact) {
    if (!CanDamage || !TheAnimator->IsInState("Attacking")) return;
    // Only a test that the local player was touched; the report itself goes out through the
    // primary service.
    if (!EnemyReport::LocalPlayerService(contact.Other, true)) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service) return;
    CanDamage = false;
    Message report = EnemyReport::DamageHead(*this, false, EnemyReport::VelocityOf(contact.Other));
    // A special kind adds two values, so kind 3 appends 1 and then 3. It is sent as one byte and
    // has to lie within 0 to 255.
    if (DmgType != 0) report.Add(std::int32_t{1}, static_cast<std::uint8_t>(DmgType));
    EnemyReport::Send(*service, report);
}

}  // namespace vh
