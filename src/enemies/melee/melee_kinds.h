#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// What the walking kinds do alike with their buttons, their speed and their back.
namespace MeleeKinds {

/// "isAttackPressed" follows the attack button of the presser that the mover reads now.
void FollowAttack(Component& kind, const Ref<BasicWalkMover>& mover, const Ref<Animator>& animator);
/// "isMovingXZ": whether the body moves along the ground.
void SetMovingXZ(const Ref<Animator>& animator, const Ref<RigidBody>& body);
/// Shows the back while the presser points away from the viewer and the front while it points towards it; between
/// the two nothing changes.
void FaceAway(const Ref<SpriteRenderer>& renderer, const Asset<Sprite>& front, const Asset<Sprite>& back,
              const Ref<BasicWalkMover>& mover);

}  // namespace MeleeKinds

}  // namespace vh
