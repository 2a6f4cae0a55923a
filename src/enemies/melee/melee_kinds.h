#pragma once

#include <functional>

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class InputPresser;
class RigidBody;
class Sprite;
class SpriteRenderer;

/// What the walking kinds do alike with their buttons, their speed and their back.
namespace MeleeKinds {

/// "isAttackPressed" follows the attack button of the presser that the mover reads now.
void FollowAttack(Component& kind, const Ref<BasicWalkMover>& mover, const Ref<Animator>& animator);
/// The same for this presser; none is left alone.
void FollowAttack(Component& kind, const Ref<InputPresser>& presser, const Ref<Animator>& animator);
/// "isBeingHit" after each blow that takes health, for the kind to clear again; `onBlow` hears those blows too.
void ShowBlows(Component& kind, const Ref<Animator>& animator, std::function<void()> onBlow = {});
/// Turns a kind that faces four ways after its presser's movement: right above 0.5 and left below -0.5 along x, away
/// above 0.5 and towards the viewer below -0.5 along y. In between it keeps its facing.
void FaceAfterMovement(Vec2 movement, const std::function<void(bool right)>& setRight,
                       const std::function<void(bool forward)>& setForward);
/// "isMovingXZ": whether the body moves along the ground.
void SetMovingXZ(const Ref<Animator>& animator, const Ref<RigidBody>& body);
/// Shows the back while the presser points away from the viewer and the front while it points towards it; between
/// the two nothing changes.
void FaceAway(const Ref<SpriteRenderer>& renderer, const Asset<Sprite>& front, const Asset<Sprite>& back,
              const Ref<BasicWalkMover>& mover);

}  // namespace MeleeKinds

}  // namespace vh
