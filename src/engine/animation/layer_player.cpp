/*
 * Runs one layer of a state machine. Advance moves the clip's time, makes the timed calls it
 * passes and may take a transition; AddTo then samples the pose and lays it over those of other
 * layers. Bind has to come before Begin, which needs the rig and the bound states. Calls and
 * behaviours may change the state while they run, so Entries counts the changes and lets the
 * callers notice.
 */
#include "engine/animation/layer_player.h"

#include "engine/base/time.h"

namespace vh {
namespace {

/// Absorbs rounding, so that a clip of 0.5 seconds ends in its 30th frame and makes the calls at its very end.
constexpr double Slack = 1e-4;

Ref<StateBehaviour> AddBehaviour(Object& object, const XmlElement& element) {
    const ComponentType* type = ComponentRegistry::OfThisRun().Find(element.Name);
    // An unknown type and a component that is no StateBehaviour both end up null and are reported
    // alike.
    const auto behaviour = type ? object.Add(*type).As<StateBehaviour>() : nullptr;
    if (!behaviour) element.Fail(fmt::format("there is no state behaviour \"{}\"", element.Name));
    ReadMembers([&](Members& members) { behaviour->Describe(members); }, element, object);
    return behaviour;
}

}  // namespace

LayerPlayer::LayerPlayer(Animator& animator, const StateMachine::Layer& layer)
    : Weight(Clamp01(layer.Weight)), Driver(&animator), Layer(&layer), CurrentIndex(layer.Start) {}

void LayerPlayer::Bind(Rig& rig) {
    TheRig = &rig;
    std::unordered_map<std::string_view, Ref<StateBehaviour>> shared;
    for (const StateMachine::State& state : Layer->States) {
        BoundState& bound = States.emplace_back(BoundState{rig.Bind(state.Motion), {}});
        for (const XmlElement* element : state.Behaviours) {
            Ref<StateBehaviour> own;
            // Elements without attributes are interchangeable, so states of this layer that name
            // the same one share a single component. One with attributes has its own settings and
            // gets its own.
            Ref<StateBehaviour>& behaviour = element->Attributes.empty() ? shared[element->Name] : own;
            if (!behaviour) Guard(Driver, [&] { behaviour = AddBehaviour(*Driver->TheObject(), *element); });
            bound.Behaviours.push_back(behaviour);
        }
    }
}

void LayerPlayer::Begin() {
    // Set before the behaviours hear of it, because a state entered from OnStateEnter starts its
    // clip only once the layer has begun.
    Begun = true;
    TheRig->Clear(Shown);
    TheRig->Clear(FadingFrom);
    StartClip(0);
    Tell(CurrentIndex, &StateBehaviour::OnStateEnter);
}

void LayerPlayer::Advance(float seconds) {
    Faded = std::min(Faded + seconds, FadeLength);
    // A negative speed counts as 0, so a clip never runs backward.
    const double until = ClipTime + seconds * std::max(0.0, Current().Speed.Value(Driver->Parameters));
    // Steps are rarer than frames, and code that watches the state in each step must not miss one.
    const bool mayLeave = EnteredInStep != Time::StepCount();
    if (mayLeave && TakeTransition(until)) return;
    // OnStateUpdate is left out when a transition was taken, or when one of the calls has entered
    // a state.
    if (PlayUpTo(until)) Tell(CurrentIndex, &StateBehaviour::OnStateUpdate);
}

bool LayerPlayer::TakeTransition(double until) {
    // The first transition in the list that is both due and holds is taken.
    for (const StateMachine::Transition& transition : Current().Transitions) {
        const std::optional<double> due = DueTime(transition, until);
        if (!due || !transition.When.Holds(Driver->Parameters)) continue;
        // Comes before the calls in PlayUpTo, so a trigger that one of them sets is kept for the
        // next transition.
        transition.When.ConsumeTriggers(Driver->Parameters);
        // The old state still makes its calls up to the exit. If one of them enters a state, that
        // wins and this transition is dropped.
        if (PlayUpTo(*due)) Enter(transition.To, transition.Fade);
        return true;
    }
    return false;
}

void LayerPlayer::AddTo(Pose& pose) {
    TheRig->Sample(States[CurrentIndex].Motion, Current().Motion.PlaceAt(ClipTime), Shown);
    if (IsFading()) FadeFrom(Shown, FadingFrom, Faded / FadeLength);
    if (Weight > 0) CoverWith(pose, Shown, Weight);
}

bool LayerPlayer::Play(std::string_view stateName, float fade) {
    const auto state = IndexOfName(Layer->States, stateName);
    if (state) Enter(*state, fade);
    return state.has_value();
}

AnimatorState LayerPlayer::State() const {
    const StateMachine::State& state = Current();
    const float length = state.Motion.Length;
    // A clip without length reads as played once, which avoids dividing by 0.
    return {state.Name, state.Tags, length, state.FrameRate, length > 0 ? static_cast<float>(ClipTime / length) : 1};
}

std::optional<double> LayerPlayer::DueTime(const StateMachine::Transition& transition, double until) const {
    // Without an exit time the transition is due at once, and PlayUpTo then has no stretch of time
    // to cover.
    if (!transition.Exit) return ClipTime;
    const Clip& clip = Current().Motion;
    double due = static_cast<double>(*transition.Exit) * clip.Length;
    const bool everyRound = clip.Loop && clip.Length > 0 && *transition.Exit <= 1;
    // Moves the exit to the first round that is not yet past. For a clip of 2 seconds with an exit
    // of 0.75 at time 4.2, 1.5 becomes 1.5 + 2 * 2 = 5.5. An exit above 1 in a loop is instead
    // counted from the state's start.
    if (everyRound && due < ClipTime) due += std::ceil((ClipTime - due) / clip.Length) * clip.Length;
    if (due > until + Slack) return std::nullopt;
    // A loop stops short of its seam, where the calls of the next round begin.
    return clip.Loop ? due : due + Slack;
}

bool LayerPlayer::PlayUpTo(double until) {
    // The time moves on before any call is made. A call that enters a state sets ClipTime anew,
    // and that value must not be overwritten afterwards.
    const double from = std::exchange(ClipTime, std::max(ClipTime, until));
    const std::vector<BoundClip::Call>& calls = States[CurrentIndex].Motion.Calls;
    // A layer of weight 0 keeps its time running but makes no calls.
    if (Weight == 0 || calls.empty()) return true;

    const Clip& clip = Current().Motion;
    const double period = clip.Loop ? clip.Length : 0;
    const unsigned entry = Entries;
    for (const BoundClip::Call& call : calls) {
        double time = call.What->Time;
        // Shifts the call into the current round. With a period of 2, a call at 0.5 and a start at
        // 3.9, it falls due at 0.5 + 2 * 2 = 4.5.
        if (period > 0 && time < from) time += std::ceil((from - time) / period) * period;
        // The end is left out and the start included, so a call on the border between two frames
        // is made once, in the later one.
        if (time >= from && time < until) call.Make();
        if (Entries != entry) return false;
    }
    return true;
}

void LayerPlayer::Enter(size_t state, float fade) {
    const size_t left = std::exchange(CurrentIndex, state);
    const unsigned entry = ++Entries;
    EnteredInStep = Time::StepCount();
    // Before Begin only the choice of state is recorded; Begin then starts its clip and tells its
    // behaviours.
    if (!Begun) return;
    StartClip(fade);
    Tell(left, &StateBehaviour::OnStateExit);
    // An exit notice may itself enter another state, which has then already been announced; this
    // one is no longer current and is passed over.
    if (Entries == entry) Tell(state, &StateBehaviour::OnStateEnter);
}

void LayerPlayer::StartClip(float fade) {
    const Clip& clip = Current().Motion;
    // The offset is a share of the clip: 0.25 of 2 seconds starts at 0.5. A negative one counts as
    // 0.
    ClipTime = std::max(0.0, Current().Offset.Value(Driver->Parameters)) * clip.Length;
    Faded = 0;
    FadeLength = fade;
    FadingFrom = Shown;
    // Shown holds the new state's first pose only for a moment, as the counterpart that Unwind
    // needs for the old one.
    TheRig->Sample(States[CurrentIndex].Motion, clip.PlaceAt(ClipTime), Shown);
    TheRig->Unwind(FadingFrom, Shown);
    // A second change of state before the next frame fades from what is really on the screen.
    Shown = FadingFrom;
}

void LayerPlayer::Tell(size_t state, void (StateBehaviour::*notice)(Animator&)) {
    for (const Ref<StateBehaviour>& behaviour : States[state].Behaviours) {
        if (behaviour) Guard(behaviour, [&] { ((*behaviour).*notice)(*Driver); });
    }
}

}  // namespace vh
