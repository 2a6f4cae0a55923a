#pragma once

#include <initializer_list>
#include <memory>

#include "engine/animation/condition.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class LayerPlayer;
class Rig;
struct ChannelValue;
struct StateMachine;

/// Where one layer of a state machine stands. The texts last as long as the run.
struct AnimatorState {
    bool Is(std::string_view name) const { return Name == name; }
    bool IsAnyOf(std::span<const std::string_view> names) const;
    bool IsAnyOf(std::initializer_list<std::string_view> names) const { return IsAnyOf({names.begin(), names.end()}); }
    bool HasTag(std::string_view tag) const;
    std::int32_t NameHash() const;

    std::string_view Name;
    std::span<const std::string> Tags;
    /// Of its clip, in seconds at normal speed.
    float Length = 0;
    float FrameRate = 0;
    /// How many times the clip has played: 2.5 is halfway through the third round.
    float NormalizedTime = 0;
};

/// Plays a state machine on its object and the descendants, after the frame callbacks and before the late ones.
/// See docs/animation.md.
class Animator final : public Component {
public:
    Animator();
    ~Animator() override;
    void Describe(Members& members) override;

    // A parameter that the machine does not declare is remembered but steers nothing; one never set reads 0.
    void SetBool(std::string_view name, bool value) { Set(name, value); }
    void SetInt(std::string_view name, int value) { Set(name, value); }
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetTrigger(std::string_view name) { Set(name, 1); }
    void ResetTrigger(std::string_view name) { Set(name, 0); }
    void ResetTriggers();
    bool GetBool(std::string_view name) const { return Value(name) != 0; }
    int GetInt(std::string_view name) const;
    float GetFloat(std::string_view name) const { return static_cast<float>(Value(name)); }
    /// Whether the machine declares it.
    bool HasParam(std::string_view name) const;

    /// The current state, which changes at the start of a transition. It has no name when there is no such layer.
    AnimatorState State(int layer = 0) const;
    bool IsInState(std::string_view name) const { return State().Is(name); }
    /// Whether the pose is still fading in from the last state.
    bool IsInTransition(int layer = 0) const;
    /// Starts a state of any layer from its beginning; throws when there is none of that name.
    void Play(const std::string& stateName);

    /// -1 when there is no such layer; its weight then reads 0 and cannot be set.
    int LayerIndex(std::string_view name) const;
    float LayerWeight(int layer) const;
    float LayerWeight(std::string_view name) const { return LayerWeight(LayerIndex(name)); }
    void SetLayerWeight(int layer, float weight);
    void SetLayerWeight(std::string_view name, float weight) { SetLayerWeight(LayerIndex(name), weight); }

    const Asset<StateMachine>& Machine() const { return m_Machine; }

    /// Otherwise every layer starts afresh when the object is switched on again.
    bool KeepStateWhileInactive = false;

    /// The engine's call, once a frame.
    static void AdvanceAll();

private:
    friend class LayerPlayer;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance();

    void Set(std::string_view name, double value);
    double Value(std::string_view name) const;

    Asset<StateMachine> m_Machine;
    /// The machine's own first, in its order.
    std::vector<AnimatorParameter> Parameters;
    std::vector<LayerPlayer> Players;
    /// Made at the first turn, when the object's parts and components are all there.
    std::unique_ptr<Rig> TheRig;
    std::vector<ChannelValue> Blended;
    bool RestartsWhenEnabled = false;
};

}  // namespace vh
