#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace vh {

class Animator;
class BasicWalkMover;
class Collider;
class InputPresser;
class PlayerStatsEquips;
class RigidBody;

/// What every kind of mount does with the buttons of whoever drives it, its own presser or a rider's: each button that
/// the kind listens to sets the animation parameter of its name, and the mover stands still while the kind is locked
/// in an attack. A kind holds one and starts it when the kind starts.
class MountControls {
public:
    struct Buttons {
        bool Attack = false, Special1 = false, Run = false;
    };

    /// Finds the mount's parts and listens to the presser that its mover reads; from then on it follows the rider.
    /// `onRun` hears the run button too, and `onMountChanged` each mounting and dismounting.
    void Start(Component& kind, Buttons buttons, std::function<void(bool)> onRun = {},
               std::function<void(Ref<PlayerStatsEquips>, bool)> onMountChanged = {});
    /// Each physics step: whether it moves and stands on the ground, and whether the mover may move.
    void Step(bool locked);

    Ref<InputPresser> InputReader() const { return m_InputReader; }
    /// Listens to this presser's buttons from now on, and no longer to the last one's; none stops listening.
    void SetInputReader(Ref<InputPresser> presser);

    Ref<Animator> TheAnimator;
    Ref<BasicWalkMover> TheMover;
    Ref<RigidBody> RB;
    Ref<Collider> TheCollider;

private:
    void ReleaseButtons();

    Component* Kind = nullptr;
    Buttons Listened;
    std::function<void(bool)> OnRun;
    Ref<InputPresser> m_InputReader;
};

}  // namespace vh
