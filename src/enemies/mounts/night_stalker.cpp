#include "enemies/mounts/night_stalker.h"

#include "core/helpers/wall_ground_checker.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/input/logon_ai_presser.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "session/master_client.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float StillSpeed = 0.01f, EatingReach = 3;

}  // namespace

VH_DESCRIBE(NightStalker, Component, AttackVelocity, CheckEatFood)

void NightStalker::OnStart() {
    TheAnimator = FindInChildren<Animator>();
    TheMover = Require<BasicWalkMover>();
    RB = Get<RigidBody>();
    TheCollider = Get<Collider>();
    SetInputReader(TheMover->InputReader());
}

void NightStalker::SetInputReader(Ref<InputPresser> presser) {
    if (m_InputReader) {
        m_InputReader->AttackChangedDispatcher.Remove(this);
        m_InputReader->Special1ChangedDispatcher.Remove(this);
    }
    m_InputReader = presser;
    if (!presser) return;
    presser->AttackChangedDispatcher.Add(this,
                                         [this](bool pressed) { TheAnimator->SetBool("isAttackPressed", pressed); });
    presser->Special1ChangedDispatcher.Add(
        this, [this](bool pressed) { TheAnimator->SetBool("isSpecial1Pressed", pressed); });
}

void NightStalker::OnStep() {
    const Vec3 velocity = RB ? RB->Velocity() : Vec3(0);
    TheAnimator->SetBool("isMovingXZ", std::abs(velocity.x) > StillSpeed || std::abs(velocity.z) > StillSpeed);
    TheAnimator->SetBool("onGround", TheCollider && WallGroundChecker::IsOnGround(TheCollider));
    const AnimatorState state = TheAnimator->State();
    TheMover->CanMove = !state.Is("Attacking") && !state.HasTag("Immovable");
}

void NightStalker::CheckEatFood() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->Has<MasterClient>()) return;
    float distance = 0;
    const Ref<Object> food = LogonAIPresser::FindNearFood(Position(), EatingReach, distance);
    if (food) service->Send(Message("eEatItem", Name(), food->Name()));
}

void NightStalker::OnTriggerEnter(const Contact& contact) {
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    const Vec3 theirs = EnemyReport::VelocityOf(contact.Other);
    const float sideways = Scale().x > 0 ? AttackVelocity : -AttackVelocity;
    service->Send(EnemyReport::DamageHead(*this, true, {sideways, theirs.y, theirs.z}));
}

}  // namespace vh
