/*
 * Opens an NPC's chat box when the local player enters one of three kinds of trigger zone. Each
 * handler first discards contacts that are not the local player, then tests his flags, level or
 * helmet, and only then speaks. Two of the three also set him down outside the zone, so the
 * condition is tested again each time he walks back in.
 */
#include "world/interaction/dialogue_triggers.h"

#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/interaction/npc_animator_controller.h"
#include "world/sound/change_music_on_trigger.h"

namespace vh {

VH_DESCRIBE(DialoguePositionTrigger, Component, NPCChat_template, NPC, DialogueID, TriggerIfNoEvent, MoveBackDir)
VH_DESCRIBE(TalkTrigger, Component, NPCChat_template, DialogueID, DialogueHeader, EventToNotExist,
            CanTriggerMultipleTimes)
VH_DESCRIBE(ConstructionHatTrigger, Component, NPCChat_template)

namespace {

// A player without PlayerOtherData counts as not having the flag, so a zone that waits for a flag
// still acts on him.
bool HasFlag(const Node& player, EventFlags::Flags flag) {
    const Ref<PlayerOtherData> story = player.Get<PlayerOtherData>();
    return story && story->HasEFlag(flag);
}

/// The size of the zone's own box, zero for another shape.
Vec3 BoxSize(const Component& zone) {
    const Ref<BoxCollider> box = zone.Get<BoxCollider>();
    return box ? box->Size() : Vec3(0);
}

}  // namespace

void DialoguePositionTrigger::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other->HasTag("Player") || !IsLocalPlayer(*contact.Other)) return;
    const Ref<PlayerStatsEquips> player = contact.Other->Get<PlayerStatsEquips>();
    if (!player || HasFlag(*player, TriggerIfNoEvent)) return;
    // Only the opening of the box depends on no other being open. The push back below happens
    // regardless, so an open dialogue is no way through the zone.
    if (!NPCChatBox::IsOpenUnderMainUI() && NPC) {
        NPCChatBox::Open(NPCChat_template, player, NPCChatBox::HeaderOf(NPC->Name()), DialogueID);
    }
    if (NPC) {
        const Ref<Animator> animator = NPC->Get<Animator>();
        const Ref<NPCChatBox> box = NPCChatBox::FindOpen();
        if (animator && box && animator->HasParam("framesSinceTalked")) {
            // NPCAnimatorController adds one to this parameter per frame, so a negative start is a
            // countdown to 0. Words that take 90 frames to display start it at -180.
            animator->SetInt("framesSinceTalked",
                             -2 * static_cast<int>(NPCChatBox::NumberOfFramesToDisplayText(box->Words())));
        }
    }
    MoveBack(*player->TheObject());
}

void DialoguePositionTrigger::MoveBack(Object& body) const {
    if (MoveBackDir == MoveDirection::North) throw GameError("Moving back to the north is not implemented.");
    const Ref<Collider> zone = Get<Collider>();
    if (!zone) return;
    const Bounds bounds = zone->WorldBounds();
    const Vec3 size = BoxSize(*this);
    const float mount = body.HasTag("Enemy") ? MountExtraDistance : 0;
    Vec3 position = body.Position();
    switch (MoveBackDir) {
        case MoveDirection::East:
            // With the zone centred at x = 10, a half extent of 2 and a box 4 wide, a player on
            // foot lands at 10 + 2 + 2 + 0.1 = 14.1, well past the edge at 12. A zone of another
            // shape has size 0 here and leaves him just 0.1 outside.
            position.x = bounds.Center.x + bounds.Extents.x + 0.5f * size.x + Margin + mount;
            break;
        case MoveDirection::West:
            position.x = bounds.Center.x - bounds.Extents.x - 0.5f * size.x - Margin - mount;
            break;
        case MoveDirection::South: position.z = bounds.Center.z - bounds.Extents.z - 0.5f * size.z - Margin; break;
        case MoveDirection::North: break;
    }
    body.SetPosition(position);
    // Speed kept from walking in would carry the body straight back into the zone.
    if (const Ref<RigidBody> rb = body.Get<RigidBody>()) rb->SetVelocity(Vec3(0));
}

void TalkTrigger::OnTriggerEnter(const Contact& contact) {
    if (!IsLocalPlayer(*contact.Other) || DialogueID == 0) return;
    if (WasTriggered && !CanTriggerMultipleTimes) return;
    const Ref<PlayerStatsEquips> player = contact.Other->FindInParents<PlayerStatsEquips>();
    // Leaving here does not set WasTriggered, so a visit that stayed silent does not use up the
    // single one.
    if (EventToNotExist != EventFlags::Flags::Empty && player && HasFlag(*player, EventToNotExist)) return;
    if (NPCChat_template) {
        for (const Ref<Object>& old : Object::FindAllNamed(NPCChat_template->Name())) {
            // The search goes by name alone, so a player's object that shares the template's name
            // has to be spared.
            if (!old->Has<PlayerStatsEquips>()) old->DestroyObject();
        }
    }
    NPCChatBox::Open(NPCChat_template, player, DialogueHeader, DialogueID);
    WasTriggered = true;
}

void ConstructionHatTrigger::OnTriggerEnter(const Contact& contact) {
    if (!IsLocalPlayer(*contact.Other)) return;
    const Ref<PlayerStatsEquips> player = contact.Other->Get<PlayerStatsEquips>();
    // Level 5 is still turned back and level 6 passes, with or without the hat.
    if (!player || player->Helmet() == "hard hat" || player->Level > HighestTurnedBackLevel) return;
    if (!NPCChatBox::IsOpenUnderMainUI()) NPCChatBox::Open(NPCChat_template, player, "Construction Worker", DialogueID);
    const Ref<Collider> zone = Get<Collider>();
    if (!zone) return;
    const Vec3 position = player->Position();
    // Always towards lower z: a zone centred at z = 20 with a box 6 deep puts him at 20 - 3 - 1 =
    // 16, while x and y stay as they were.
    player->SetPosition({position.x, position.y, zone->WorldBounds().Center.z - 0.5f * BoxSize(*this).z - PushBack});
}

}  // namespace vh
