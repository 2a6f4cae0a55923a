#pragma once

#include <cstdint>
#include <string>

#include "core/stats/event_flags.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class NPCAnimatorController;

/// A zone where a character stops the player with a word and sends him back the way he came, until he has done what
/// the story asks.
class DialoguePositionTrigger final : public Component {
public:
    enum class MoveDirection { North, East, South, West };

    Asset<Template> NPCChat_template;
    Ref<NPCAnimatorController> NPC;
    std::uint32_t DialogueID = 0;
    EventFlags::Flags TriggerIfNoEvent{};
    MoveDirection MoveBackDir = MoveDirection::South;

    void Describe(Members& members) override;

private:
    /// A mount is set further out, so that it clears the zone whole.
    static constexpr float MountExtraDistance = 1.5f;
    static constexpr float Margin = 0.1f;

    void OnTriggerEnter(const Contact& contact) override;
    void MoveBack(Object& body) const;
};

/// A voice that speaks when the player first walks in, unless he already has a flag.
class TalkTrigger final : public Component {
public:
    Asset<Template> NPCChat_template;
    std::uint32_t DialogueID = 0;
    std::string DialogueHeader = "voice";
    EventFlags::Flags EventToNotExist{};
    bool CanTriggerMultipleTimes = false;

    void Describe(Members& members) override;

private:
    void OnTriggerEnter(const Contact& contact) override;

    bool WasTriggered = false;
};

/// The edge of a building site, where a foreman turns back beginners who come without a hard hat.
class ConstructionHatTrigger final : public Component {
public:
    static constexpr std::uint32_t DialogueID = 18;
    static constexpr std::uint32_t HighestTurnedBackLevel = 5;

    Asset<Template> NPCChat_template;

    void Describe(Members& members) override;

private:
    static constexpr float PushBack = 1;

    void OnTriggerEnter(const Contact& contact) override;
};

}  // namespace vh
