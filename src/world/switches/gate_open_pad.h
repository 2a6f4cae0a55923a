#pragma once

#include <string>
#include <vector>

#include "core/stats/event_flags.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/operation_calls.h"

namespace vh {

class BoxCollider;
class DestroyedInformer;
class WorldText;

/// A pad that lifts a gate while enough of those it waits for stand on it, shows how many do, and lets the gate down
/// a while after the last has gone.
class GateOpenPad final : public Component {
public:
    static constexpr float GateStep = 0.05f;
    static constexpr std::uint32_t MostShown = 9;

    /// Shows the count and plays the step's sound.
    void ObjectSteppedOnOrOff(bool steppedOn);

    Asset<Sound> SteppedOn_sound, SteppedOff_sound;
    Ref<BoxCollider> Gate;
    Ref<WorldText> Counter_txt;
    std::uint32_t RequiredObjects = 3;
    float RemainOpenTime = 4;
    std::string TagRequired = "Player";
    /// When set, the gate opens only for a local player who has come so far in the story.
    EventFlags::Flags RequiredEvent{};
    /// Run each time the pad opens the gate.
    OperationCalls ActivatedDispatcher;

    void Describe(Members& members) override;

private:
    struct OnPad {
        Ref<Object> Thing;
        Ref<DestroyedInformer> Informer;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void OnDestroy() override;

    bool MayOpen() const;
    void Unbind(const OnPad& entry);
    Routine Open();
    Routine Lower();

    Vec3 GateOriginalPos{0};
    std::vector<OnPad> ObjectsOnPad;
    Task Opening, Lowering;
};

}  // namespace vh
