#pragma once

#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/animation/state_machine.h"

namespace vh {

/// Plays one layer of a state machine for one animator. Any call into game code may change the state under it.
class LayerPlayer {
public:
    LayerPlayer(Animator& animator, const StateMachine::Layer& layer);

    /// Looks up the parts of every state's clip and adds the behaviours.
    void Bind(Rig& rig);
    /// Enters the current state for the first time, once all layers are bound.
    void Begin();
    void Advance(float seconds);
    void AddTo(Pose& pose);

    /// False when this layer has no such state.
    bool Play(std::string_view stateName, float fade);
    void Restart() { Enter(Layer->Start, 0); }

    AnimatorState State() const;
    bool IsFading() const { return Faded < FadeLength; }

    float Weight;

private:
    struct BoundState {
        BoundClip Motion;
        std::vector<Ref<StateBehaviour>> Behaviours;
    };

    const StateMachine::State& Current() const { return Layer->States[CurrentIndex]; }
    /// Takes the first that is due by the clip time `until`, if any.
    bool TakeTransition(double until);
    /// The clip time at which a transition is taken, if that is by `until`.
    std::optional<double> DueTime(const StateMachine::Transition& transition, double until) const;
    /// Makes the calls from now up to but not including `until`; false when one of them changed the state.
    bool PlayUpTo(double until);
    void Enter(size_t state, float fade);
    void StartClip(float fade);
    void Tell(size_t state, void (StateBehaviour::*notice)(Animator&));

    Animator* Driver;
    const StateMachine::Layer* Layer;
    const Rig* TheRig = nullptr;
    std::vector<BoundState> States;

    size_t CurrentIndex;
    bool Begun = false;
    /// Counts the entries into states, to notice one made by game code.
    unsigned Entries = 0;
    std::optional<std::uint64_t> EnteredInStep;
    double ClipTime = 0;
    float Faded = 0, FadeLength = 0;
    Pose Shown, FadingFrom;
};

}  // namespace vh
