#include "enemies/melee/melee_kinds.h"

#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"

namespace vh::MeleeKinds {

namespace {

constexpr float StillSpeed = 0.01f, TurnThreshold = 0.25f;

}  // namespace

void FollowAttack(Component& kind, const Ref<BasicWalkMover>& mover, const Ref<Animator>& animator) {
    const Ref<InputPresser> presser = mover->InputReader();
    if (!presser) return;
    presser->AttackChangedDispatcher.Add(&kind,
                                         [animator](bool pressed) { animator->SetBool("isAttackPressed", pressed); });
}

void SetMovingXZ(const Ref<Animator>& animator, const Ref<RigidBody>& body) {
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    animator->SetBool("isMovingXZ", std::abs(velocity.x) > StillSpeed || std::abs(velocity.z) > StillSpeed);
}

void FaceAway(const Ref<SpriteRenderer>& renderer, const Asset<Sprite>& front, const Asset<Sprite>& back,
              const Ref<BasicWalkMover>& mover) {
    const Ref<InputPresser> presser = mover->InputReader();
    if (!presser) return;
    const float y = presser->MovementValue().y;
    if (y > TurnThreshold) {
        renderer->Sprite = back;
    } else if (y < -TurnThreshold) {
        renderer->Sprite = front;
    }
}

}  // namespace vh::MeleeKinds
