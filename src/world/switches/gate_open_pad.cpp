/*
 * Keeps a list of the tagged objects that stand on the pad and drives the gate from its size. A
 * landing adds an entry with a DestroyedInformer; stepping off or being destroyed removes it. When
 * a landing finds enough entries and the story allows it, Open raises the gate, waits for an empty
 * pad and then for the hold time, and hands over to Lower. Both routines move the same gate, so a
 * new opening cancels them before it starts.
 */
#include "world/switches/gate_open_pad.h"

#include <algorithm>

#include "core/destroy_along_with.h"
#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "world/switches/presence_recorders.h"

namespace vh {

VH_DESCRIBE(GateOpenPad, Component, SteppedOn_sound, SteppedOff_sound, Gate, Counter_txt, RequiredObjects,
            RemainOpenTime, TagRequired, RequiredEvent, ActivatedDispatcher)

void GateOpenPad::OnCreate() {
    // It counts landings on solid ground; a trigger beside them would count each walker twice.
    const auto colliders = GetAll<Collider>();
    const bool triggers = std::any_of(colliders.begin(), colliders.end(), [](auto& c) { return c->IsTrigger(); });
    const bool solids = std::any_of(colliders.begin(), colliders.end(), [](auto& c) { return !c->IsTrigger(); });
    if (triggers && solids) {
        Log::Warning("{}", Name() + " does not allow both trigger colliders and non-triggers colliders.");
    }
}

void GateOpenPad::OnStart() {
    if (Gate) GateOriginalPos = Gate->LocalPosition();
}

void GateOpenPad::OnContactEnter(const Contact& contact) {
    const Ref<Object> thing = MoverOf(contact.Other);
    if (!thing || !thing->HasTag(TagRequired)) return;
    // A body with several colliders can begin several contacts, yet it holds one entry and so
    // counts once.
    const auto known = [&](const OnPad& entry) { return entry.Thing == thing; };
    if (std::any_of(ObjectsOnPad.begin(), ObjectsOnPad.end(), known)) return;

    const Ref<DestroyedInformer> informer = thing->Add<DestroyedInformer>();
    ObjectsOnPad.push_back({thing, informer});
    ObjectSteppedOnOrOff(true);
    informer->DestroyedDispatcher.Add(this, [this, informer] {
        std::erase_if(ObjectsOnPad, [&](const OnPad& entry) { return entry.Informer == informer; });
        ObjectSteppedOnOrOff(false);
    });

    // With the default of 3, the third landing opens the gate, and a fourth restarts the opening
    // and invokes the dispatcher again.
    if (ObjectsOnPad.size() < RequiredObjects || !MayOpen()) return;
    Opening.Cancel();
    Lowering.Cancel();
    Opening = Run(Open());
    ActivatedDispatcher.Invoke();
}

void GateOpenPad::OnContactExit(const Contact& contact) {
    const Ref<Object> thing = MoverOf(contact.Other);
    // Testing entry.Thing keeps an entry whose object is gone from matching a contact that has no
    // mover.
    const auto found = std::find_if(ObjectsOnPad.begin(), ObjectsOnPad.end(),
                                    [&](const OnPad& entry) { return entry.Thing && entry.Thing == thing; });
    if (found == ObjectsOnPad.end()) return;
    // Copied, since the erase below ends the life of the element that found points to.
    const OnPad entry = *found;
    ObjectsOnPad.erase(found);
    Unbind(entry);
    ObjectSteppedOnOrOff(false);
}

void GateOpenPad::OnDestroy() {
    for (const OnPad& entry : ObjectsOnPad) Unbind(entry);
    ObjectsOnPad.clear();
}

bool GateOpenPad::MayOpen() const {
    if (RequiredEvent == EventFlags::Flags{}) return true;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> story = player ? player->Get<PlayerOtherData>() : nullptr;
    return story && story->HasEFlag(RequiredEvent);
}

void GateOpenPad::Unbind(const OnPad& entry) {
    if (!entry.Informer) return;
    // Unsubscribed before the component goes, so that its removal cannot run the handler and
    // report the same departure twice.
    entry.Informer->DestroyedDispatcher.Remove(this);
    entry.Informer->DestroyComponent();
}

void GateOpenPad::ObjectSteppedOnOrOff(bool steppedOn) {
    if (Counter_txt) {
        Counter_txt->SetText(std::to_string(std::min<std::size_t>(ObjectsOnPad.size(), MostShown)));
    }
    const Asset<Sound>& clip = steppedOn ? SteppedOn_sound : SteppedOff_sound;
    if (!clip) return;
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(clip);
}

Routine GateOpenPad::Open() {
    if (!Gate) co_return;
    // One gate height along the gate's own up axis, measured from where it stood at the start: a
    // gate 2 high rises by 2, and one reopened halfway down still stops at the same place.
    const Vec3 open = GateOriginalPos + Gate->LocalRotation() * Vec3(0, Gate->Size().y, 0);
    while (Gate && Gate->LocalPosition() != open) {
        // At 0.05 a frame, a rise of 2 takes about 40 frames.
        Gate->SetLocalPosition(MoveTowards(Gate->LocalPosition(), open, GateStep));
        co_await NextFrame();
    }
    while (!ObjectsOnPad.empty()) co_await NextFrame();
    // Once it has begun to wait, only a new opening keeps the gate up.
    co_await Seconds(RemainOpenTime);
    Lowering = Run(Lower());
}

Routine GateOpenPad::Lower() {
    while (Gate && Gate->LocalPosition() != GateOriginalPos) {
        Gate->SetLocalPosition(MoveTowards(Gate->LocalPosition(), GateOriginalPos, GateStep));
        co_await NextFrame();
    }
}

}  // namespace vh
