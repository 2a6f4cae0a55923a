/*
 * Speeds a block up while its attack is held, and on touching a player makes it clang, rebound and
 * report the hit. OnStart ties the attack button to the mover's top speed. OnContactEnter then
 * works alone: sound, bounce and report follow one another in a single call.
 */
#include "enemies/close_range/steel_block.h"

#include "backend/message.h"
#include "enemies/attacks/enemy_report.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float ChargeFactor = 2.5f, Rebound = -2;

}  // namespace

VH_DESCRIBE(SteelBlock, Component, AttackTink_sound)

void SteelBlock::OnStart() {
    TheMover = Require<BasicWalkMover>();
    // The walking speed is kept apart so that repeated presses do not compound: 4 becomes 10 while
    // held and 4 again on release.
    WalkMaxMoveVel = TheMover->MaxMoveVel;
    if (const Ref<InputPresser> presser = Get<InputPresser>()) {
        presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
            TheMover->MaxMoveVel = pressed ? WalkMaxMoveVel * ChargeFactor : WalkMaxMoveVel;
        });
    }
}

void SteelBlock::OnContactEnter(const Contact& contact) {
    if (!contact.Other || !contact.Other->HasTag("Player")) return;
    if (const Ref<AudioSource> speaker = Get<AudioSource>(); speaker && AttackTink_sound) {
        speaker->PlayOnce(AttackTink_sound);
    }
    const Ref<RigidBody> body = Get<RigidBody>();
    // A relative velocity of (3, 0, 0) gives (-6, 0, 0), which replaces the body's own velocity
    // instead of adding to it.
    const Vec3 bounce = Rebound * contact.RelativeVelocity;
    if (body) body->SetVelocity(bounce);
    if (const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, false)) {
        EnemyReport::Send(*service, EnemyReport::DamageHead(*this, true, body ? body->Velocity() : bounce));
    }
}

}  // namespace vh
