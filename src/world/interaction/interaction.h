#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/stats/event_flags.h"
#include "engine/audio/sound.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "engine/scene/operation_calls.h"
#include "engine/scene/template.h"

namespace vh {

class Collider;

/// A character or object that talks when the local player presses the interact button beside it or right-clicks it.
/// Which of its dialogues it opens depends on the player's story flags and on the night.
class Interaction final : public Component {
public:
    /// Beyond this the player is told to come closer.
    static constexpr float MaxDistance = 12;
    /// The interaction's sound follows its dialogue by this much.
    static constexpr double SoundDelay = 2.5;

    /// The enabled interactions, in the order in which they were enabled.
    static const std::vector<Ref<Interaction>>& AllInteractions() { return *All; }
    /// Whether the pointer is over the click area of any of them; an attack press is then meant for them.
    static bool IsHoveringOverInteraction();

    /// The interaction of `causer`, a player's object. Gives the dialogue it chose, or 0.
    std::uint32_t Interact(Node& causer);

    Asset<Template> NPCChat_template;
    std::uint32_t DialogueID = 0, NightDialogue = 0;
    Asset<Sound> Interaction_sound, NightInteraction_sound;
    Ref<Collider> SpecificClickArea;
    std::string GoToAnimation;
    EventFlags::Flags SecondDialogueEvent{}, ThirdDialogueEvent{}, FourthDialogueEvent{}, FifthDialogueEvent{};
    std::uint32_t SecondDialogueID = 0, ThirdDialogueID = 0, FourthDialogueID = 0, FifthDialogueID = 0;
    OperationCalls Trigger_event;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(const Contact& contact) override;
    void OnTriggerExit(const Contact& contact) override;

    void OnInteractChanged(bool pressed);
    void OnRightClick();
    /// The dialogue for a player with these flags, at this time; 0 for none.
    std::uint32_t ChooseDialogue(const Node& causer) const;
    void ShowDialogue(Node& causer, std::uint32_t dialogueId);

    static inline RunLocal<std::vector<Ref<Interaction>>> All;

    bool IsPlayer1InTrigger = false;
    std::unique_ptr<InputAction> RightClick_action;
};

}  // namespace vh
