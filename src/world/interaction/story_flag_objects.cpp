/*
 * Ties objects in the world to the local player's story flags. One component sets a flag on
 * contact, while the other two read flags at the start and destroy their object if it does not
 * belong to his progress.
 */
#include "world/interaction/story_flag_objects.h"

#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {

VH_DESCRIBE(SetEventFlagOnTrigger, Component, Flag)
VH_DESCRIBE(EventDisabler, Component, RequiredEvent)
VH_DESCRIBE(RemoveIfEventIsComplete, Component, RemoveIfEventComplete, DoOpposite)

namespace {

Ref<PlayerOtherData> LocalStory() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    return player ? player->Get<PlayerOtherData>() : nullptr;
}

}  // namespace

void SetEventFlagOnTrigger::OnTriggerEnter(const Contact& contact) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || contact.Other->TheObject() != player->TheObject()) return;
    if (const Ref<PlayerOtherData> story = player->Get<PlayerOtherData>()) story->SetEFlag(Flag);
}

void EventDisabler::OnStart() {
    const Ref<PlayerOtherData> story = LocalStory();
    // A missing player or missing story data counts as a missing flag, so the object goes then
    // too.
    if (!story || !story->HasEFlag(RequiredEvent)) DestroyObject();
}

void RemoveIfEventIsComplete::OnStart() {
    OtherData = LocalStory();
    if (!OtherData) return;
    // The flags mean nothing until they are loaded, so the decision waits for the dispatcher if
    // need be.
    if (OtherData->OtherDataLoaded) return Decide();
    OtherData->OtherDataLoadedDispatcher.Add(this, [this] {
        OtherData->OtherDataLoadedDispatcher.Remove(this);
        Decide();
    });
}

void RemoveIfEventIsComplete::Decide() {
    const bool complete = OtherData->HasEFlag(RemoveIfEventComplete);
    // Without DoOpposite a set flag destroys the object; with it, an unset one does.
    if (complete != DoOpposite) return DestroyObject();
    OtherData->EventCompletedDispatcher.Add(this, &RemoveIfEventIsComplete::OnEventCompleted);
}

void RemoveIfEventIsComplete::OnEventCompleted(EventFlags::Flags flag) {
    if (flag == RemoveIfEventComplete && !DoOpposite) DestroyObject();
}

}  // namespace vh
