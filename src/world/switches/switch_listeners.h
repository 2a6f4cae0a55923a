#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class StandOnSwitch;

/// Whether every plate is down; true for none.
bool AreAllPressed(const std::vector<Ref<StandOnSwitch>>& switches);

/// A wall that rises its own height while all its plates are down, and sinks back when one comes up. A plate pressed
/// while others are still up only makes it shudder.
class RaisingSwitchWall final : public Component {
public:
    static constexpr std::uint32_t ShakeSteps = 6;
    static constexpr float ShakeMagnitude = 0.03f;

    bool AllSwitchesPressed() const { return AreAllPressed(Switches); }

    float MovingVelcity = 2;
    std::vector<Ref<StandOnSwitch>> Switches;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnPressChange(bool pressed);
    Routine Rise();
    Routine Sink();
    void Halt();

    float OriginalY = 0;
    Task Rising, Lowering;
};

/// A clock face whose hand goes once round in the time that its plate stays down after the last one has stepped off.
class SwitchClockTimer final : public Component {
public:
    Ref<Object> Hand;
    Ref<StandOnSwitch> Switch;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnPressChange(bool pressed);
    Routine WaitForEmptyPlate();
    Routine TurnHand();

    Task Counting;
};

/// Beside a spawn point that only switches wake: once all its plates are down, it asks the room for the creatures.
class SwitchSpawner final : public Component {
public:
    bool AreAllSwitchesPressed() const { return AreAllPressed(Switches); }

    std::vector<Ref<StandOnSwitch>> Switches;
    /// The spawn point's, kept before it removes itself.
    Vec3 SpawnOffset{0};

    void Describe(Members& members) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPressChange();
};

/// A tree with a face of bark that sings while its plate is down.
class SingingLogHeadTree final : public Component {
public:
    Ref<StandOnSwitch> Switch;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnPressChange(bool pressed);
};

/// A wooden stage whose plate makes the trumpets about it blow.
class WoodMusicalPlatform final : public Component {
public:
    Asset<Sound> MusicNote;
    std::vector<Ref<Object>> TrumpetsToPlay;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnPressChange(bool pressed);
};

}  // namespace vh
