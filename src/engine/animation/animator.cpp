/*
 * Plays a state machine on an object's parts: named parameters go in, one player per layer works
 * out its state, and the layers are blended into a single pose. Creation copies the parameters,
 * builds the players and joins the list that AdvanceAll walks. The rig is built on the first
 * advance, and the layers begin only then.
 */
#include "engine/animation/animator.h"

#include "engine/animation/layer_player.h"
#include "engine/base/lists.h"
#include "engine/base/time.h"
#include "engine/scene/roster.h"

namespace vh {
namespace {

RunLocal<Roster<Animator>> AllAnimators;

}  // namespace

bool AnimatorState::IsAnyOf(std::span<const std::string_view> names) const { return IsIn(Name, names); }

bool AnimatorState::HasTag(std::string_view tag) const { return IsIn(tag, Tags); }

std::int32_t AnimatorState::NameHash() const { return Wrap<std::int32_t>(TextHash()(Name)); }

VH_DESCRIBE(Animator, Component, m_Machine, KeepStateWhileInactive, Play)

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::AdvanceAll() {
    AllAnimators->ForEachRunning([](Animator& animator) { animator.Advance(); });
}

void Animator::OnCreate() {
    // Without a machine it has no layers and never joins the list, so it is not advanced;
    // parameters can still be set and read.
    if (!m_Machine) return;
    // Components created before this one may have set parameters already.
    for (const AnimatorParameter& early : std::exchange(Parameters, m_Machine->Parameters))
        Set(early.Name, early.Value);
    for (const StateMachine::Layer& layer : m_Machine->Layers) Players.emplace_back(*this, layer);
    AllAnimators->Add(this);
}

void Animator::OnEnable() {
    // The mark is used up here, so one switch-off causes at most one restart.
    if (!std::exchange(RestartsWhenEnabled, false)) return;
    for (LayerPlayer& player : Players) player.Restart();
}

// Marks a restart only if IsActive() is false at this point and the state is not to be kept;
// disabling the component while it stays active lets the layers carry on where they were.
void Animator::OnDisable() { RestartsWhenEnabled = !IsActive() && !KeepStateWhileInactive; }

void Animator::Advance() {
    if (!TheRig) {
        TheRig = std::make_unique<Rig>(TheObject(), Rig::Reach::Descendants);
        // Every layer is bound to the rig before any begins, hence the two loops.
        for (LayerPlayer& player : Players) player.Bind(*TheRig);
        for (LayerPlayer& player : Players) player.Begin();
    }
    for (LayerPlayer& player : Players) player.Advance(Time::FrameLength);
    // Blended is reused between frames, so without clearing it the layers would be added on top of
    // the last pose.
    TheRig->Clear(Blended);
    for (LayerPlayer& player : Players) player.AddTo(Blended);
    TheRig->Show(Blended);
}

void Animator::Set(std::string_view name, double value) {
    if (const auto known = IndexOfName(Parameters, name)) {
        Parameters[*known].Value = value;
    } else {
        // An unknown name is stored rather than refused, which lets other components set values
        // before OnCreate has run.
        Parameters.push_back({std::string(name), AnimatorParameter::Kind::Float, value});
    }
}

double Animator::Value(std::string_view name) const {
    const auto known = IndexOfName(Parameters, name);
    return known ? Parameters[*known].Value : 0;
}

int Animator::GetInt(std::string_view name) const { return Truncate<int>(Value(name)); }

void Animator::ResetTriggers() {
    for (AnimatorParameter& parameter : Parameters) {
        if (parameter.Type == AnimatorParameter::Kind::Trigger) parameter.Value = 0;
    }
}

// Asks the machine, not Parameters, since that list also holds names which were merely set and
// never declared.
bool Animator::HasParam(std::string_view name) const { return m_Machine && IndexOfName(m_Machine->Parameters, name); }

AnimatorState Animator::State(int layer) const {
    return HasIndex(Players, layer) ? Players[static_cast<size_t>(layer)].State() : AnimatorState{};
}

bool Animator::IsInTransition(int layer) const {
    return HasIndex(Players, layer) && Players[static_cast<size_t>(layer)].IsFading();
}

void Animator::Play(const std::string& stateName) {
    for (LayerPlayer& player : Players) {
        // The first layer that accepts the name wins and later ones are not asked. Players exist
        // only if there is a machine, so m_Machine is not null here; without one the loop is
        // skipped and the call throws.
        if (player.Play(stateName, m_Machine->Fade)) return;
    }
    throw GameError("\"{}\" has no animation state \"{}\".", Name(), stateName);
}

int Animator::LayerIndex(std::string_view name) const {
    const auto index = m_Machine ? IndexOfName(m_Machine->Layers, name) : std::nullopt;
    // An unknown name gives -1 instead of an error.
    return index ? static_cast<int>(*index) : -1;
}

float Animator::LayerWeight(int layer) const {
    return HasIndex(Players, layer) ? Players[static_cast<size_t>(layer)].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (HasIndex(Players, layer)) Players[static_cast<size_t>(layer)].Weight = Clamp01(weight);
}

}  // namespace vh
