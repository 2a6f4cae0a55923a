#pragma once

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class Message;
class ObjectsInMeTriggerRecorder;
class WorldText;

/// The door of a boss's hall: once the last creature of the area has fallen it rises and opens the portal behind it
/// for a while, then comes down again.
class FacilityBossDoor final : public Component {
public:
    static constexpr float StepDistance = 0.1f;
    static constexpr double PortalSeconds = 50;

    Ref<Collider> Boss_portal;
    float RaiseHeight = 2;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnFrame() override;
    Routine OpenAndClose();

    bool WasBossPresentLastFrame = false;
    float OriginalY = 0;
    Task Opening;
};

/// A gate on the room's clock: it shows the seconds that the room counts down, opens at nought and falls shut again
/// a little later.
class GateTimedOpen final : public Component {
public:
    static constexpr float GateStep = 0.05f;
    static constexpr double OpenSeconds = 4.5;

    bool OnServerMessage(const Message& message);

    Ref<WorldText> TimeRemaining_txt;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    Routine Open();
    Routine Lower();

    Vec3 OriginalPos{0};
};

/// A sliding door that stands open while anything is inside its trigger.
class LabDoor final : public Component {
public:
    static constexpr float StepDistance = 0.1f;

    void OnFirstObjectInTrigger();
    void OnLastObjectInTrigger();

    float RaiseHeight = 100;
    Asset<Sound> OpeningSound, ClosingSound;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    Routine Open();
    Routine Close();
    void PlayOnce(const Asset<Sound>& clip);

    Ref<ObjectsInMeTriggerRecorder> InMeRecorder;
    float OriginalY = 0;
};

}  // namespace vh
