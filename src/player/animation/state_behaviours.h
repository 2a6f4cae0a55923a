#pragma once

#include <string>

#include "engine/animation/state_behaviour.h"

namespace vh {

class PlayerStatsEquips;

/// Raises the second arm of a player whose second weapon is a gun, while a shooting state plays.
class PlayerShootingState final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override;
    void OnStateUpdate(Animator& animator) override;
    void OnStateExit(Animator& animator) override;

private:
    /// Looked up once, also when there is none.
    Ref<PlayerStatsEquips> Player(const Animator& animator);

    bool AttemptedToGetPStats = false;
    Ref<PlayerStatsEquips> PStats;
};

/// Ends the dodge roll when the rolling state is left, however it is left.
class PlayerRollEnded final : public StateBehaviour {
public:
    void OnStateExit(Animator& animator) override;
};

/// Lets the legs walk at once when a walkable state begins while the player moves.
class PlayerWalkableState final : public StateBehaviour {
public:
    void Describe(Members& members) override;
    void OnStateEnter(Animator& animator) override;

    std::string isMovingParamName = "isMovingXZ";
};

/// Forgets every press that the state machine has not used yet.
class ResetTriggersState final : public StateBehaviour {
public:
    void OnStateEnter(Animator& animator) override { animator.ResetTriggers(); }
};

}  // namespace vh
