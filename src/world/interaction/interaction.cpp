/*
 * Turns a button press or a right click by the local player into a conversation with this object.
 * The button counts only while he stands in the trigger, the click only while the pointer is over
 * the click area; both end in Interact, which checks the distance, plays the animation, chooses
 * and shows a dialogue, schedules the sound and fires the event. Enabled instances keep themselves
 * in one shared list, which the hover test walks.
 */
#include "world/interaction/interaction.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "player/input/misc_helpers.h"
#include "player/input/real_input_presser.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "world/areas/time_and_light.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/sound/change_music_on_trigger.h"

namespace vh {

VH_DESCRIBE(Interaction, Component, NPCChat_template, DialogueID, NightDialogue, Interaction_sound,
            NightInteraction_sound, SpecificClickArea, GoToAnimation, SecondDialogueEvent, ThirdDialogueEvent,
            FourthDialogueEvent, FifthDialogueEvent, SecondDialogueID, ThirdDialogueID, FourthDialogueID,
            FifthDialogueID, Trigger_event)

namespace {

bool HasFlag(const Node& player, EventFlags::Flags flag) {
    const Ref<PlayerOtherData> story = player.Get<PlayerOtherData>();
    return story && story->HasEFlag(flag);
}

// The clip is captured by value because the call runs after the caller's reference may have ended.
// The main UI is looked up only then, since it may have gone or changed during the delay.
void PlayOnMainUILater(Owner& owner, const Asset<Sound>& clip) {
    owner.After(Interaction::SoundDelay, [clip] {
        if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) mainUI->Speaker()->PlayOnce(clip);
    });
}

}  // namespace

bool Interaction::IsHoveringOverInteraction() {
    for (const Ref<Interaction>& each : *All) {
        if (each && MiscHelpers::CheckForMouseOver(each->SpecificClickArea)) return true;
    }
    return false;
}

void Interaction::OnStart() {
    // Both the hover test and the right click use this area, so an object without a special one
    // falls back to its own collider.
    if (!SpecificClickArea) SpecificClickArea = Get<Collider>();
    if (!SystemInfo::IsMobile()) {
        RightClick_action = std::make_unique<InputAction>("mouse right", "<Mouse>/rightButton");
        RightClick_action->Performed.Add(this, &Interaction::OnRightClick);
        RightClick_action->Enable();
    }
    if (const Ref<RealInputPresser> presser = RealInputPresser::Player1Input()) {
        presser->InteractChangedDispatcher.Add(this, &Interaction::OnInteractChanged);
    }
}

void Interaction::OnEnable() { All->push_back(Ref<Interaction>(this)); }

void Interaction::OnDisable() { std::erase(*All, Ref<Interaction>(this)); }

void Interaction::OnTriggerEnter(const Contact& contact) {
    if (contact.Other->HasTag("Player") && IsLocalPlayer(*contact.Other)) IsPlayer1InTrigger = true;
}

void Interaction::OnTriggerExit(const Contact& contact) {
    if (contact.Other->HasTag("Player") && IsLocalPlayer(*contact.Other)) IsPlayer1InTrigger = false;
}

void Interaction::OnInteractChanged(bool pressed) {
    // The dispatcher reports releases too; without the first test one push of the button would
    // interact twice.
    if (!pressed || !IsPlayer1InTrigger) return;
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) Interact(*player->TheObject());
}

void Interaction::OnRightClick() {
    if (!MiscHelpers::CheckForMouseOver(SpecificClickArea)) return;
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) Interact(*player->TheObject());
}

std::uint32_t Interaction::Interact(Node& causer) {
    // A distance of exactly 12 is already too far. Nothing below runs in that case, neither the
    // animation nor Trigger_event.
    if (Distance(causer.Position(), Position()) >= MaxDistance) {
        PlayerUIHandler::CreateAlert("You are too far away to interact with this object.", Colors::Red);
        return 0;
    }
    if (!GoToAnimation.empty()) {
        Ref<Animator> animator = Get<Animator>();
        if (!animator) animator = FindInChildren<Animator>();
        if (animator) animator->Play(GoToAnimation);
    }
    const std::uint32_t shown = ChooseDialogue(causer);
    // ShowDialogue may decline to open a box, yet the sound and the event still follow. The result
    // therefore tells which dialogue was chosen, not that it was seen.
    if (shown != 0) ShowDialogue(causer, shown);
    // An object without any dialogue has 0 on both sides, so its sound still plays. A dialogue
    // unlocked by a flag has no sound of its own and stays silent unless its number equals one of
    // these two.
    if (Interaction_sound && shown == DialogueID) {
        PlayOnMainUILater(*this, Interaction_sound);
    } else if (NightInteraction_sound && shown == NightDialogue) {
        PlayOnMainUILater(*this, NightInteraction_sound);
    }
    Trigger_event.Invoke();
    return shown;
}

std::uint32_t Interaction::ChooseDialogue(const Node& causer) const {
    // The order decides: the latest stage comes first, so a player with the flags of both the
    // second and the fourth dialogue gets the fourth. Stages numbered 0 are passed over, and the
    // night matters only when no stage applies.
    const std::pair<std::uint32_t, EventFlags::Flags> unlocked[] = {{FifthDialogueID, FifthDialogueEvent},
                                                                    {FourthDialogueID, FourthDialogueEvent},
                                                                    {ThirdDialogueID, ThirdDialogueEvent},
                                                                    {SecondDialogueID, SecondDialogueEvent}};
    for (const auto& [dialogue, flag] : unlocked) {
        if (dialogue != 0 && HasFlag(causer, flag)) return dialogue;
    }
    // NightDialogue replaces DialogueID but does not stand alone: with DialogueID 0 it is not
    // shown even at night.
    if (DialogueID == 0) return 0;
    return NightDialogue != 0 && TimeAndLight::IsNight() ? NightDialogue : DialogueID;
}

void Interaction::ShowDialogue(Node& causer, std::uint32_t dialogueId) {
    const Ref<MainUI> mainUI = MainUI::TheMainUI();
    // These cases end without a word to the player; only an open trade gets an alert.
    if (!mainUI || !mainUI->IsActive() || NPCChatBox::IsOpenUnderMainUI()) return;
    if (NPCChatBox::FindSceneObject("TradeMenu")) {
        PlayerUIHandler::CreateAlert("Cannot interact while trading.", Colors::Red);
        return;
    }
    NPCChatBox::Open(NPCChat_template, causer.Get<PlayerStatsEquips>(), NPCChatBox::HeaderOf(Name()), dialogueId);
}

}  // namespace vh
