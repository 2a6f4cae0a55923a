/*
 * Moves a plate down when something lands on it, and back up once its list of occupants is empty
 * and the delay has run. Whether it is pressed is read from its position, not from a flag, so the
 * move itself changes the state. Landings and departures edit the list, and a departure, by
 * stepping off or by destruction, schedules CheckReleaseSwitch. Listeners hear of a change after
 * the position is set, so IsPressed already agrees with the event.
 */
#include "world/switches/stand_on_switch.h"

#include <algorithm>

#include "core/destroy_along_with.h"
#include "core/helpers/wall_ground_checker.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "world/switches/presence_recorders.h"

namespace vh {

VH_DESCRIBE(StandOnSwitch, Component, PushDownDistance, Press_sound, Release_sound, StickDownTime, CheckReleaseSwitch)

void StandOnSwitch::OnCreate() { OriginalPosition = Position(); }

bool StandOnSwitch::IsPressed() const {
    const Vec3 away = Position() - OriginalPosition;
    // The length is squared, so the limit is a distance of 0.00001, and smaller rounding errors
    // pass as unmoved.
    return glm::dot(away, away) >= 1e-10f;
}

std::uint16_t StandOnSwitch::NumObjectsOnMe() const {
    return static_cast<std::uint16_t>(std::min<std::size_t>(ObjectsOnMe.size(), UINT16_MAX));
}

void StandOnSwitch::OnContactEnter(const Contact& contact) {
    // Only what lands on top counts, not what brushes its side.
    if (!contact.Other || WallGroundChecker::GetCurrentGround(contact.Other) != contact.Own) return;
    const Ref<Object> landed = MoverOf(contact.Other);
    if (!landed) return;
    // Read before the plate moves, as the move below changes the answer.
    const bool was = IsPressed();

    const float before = Position().y;
    SetPosition(OriginalPosition - Vec3(0, PushDownDistance, 0));
    // What landed moves by the plate's real change in height: 0.2 down for the first landing at
    // the default distance, 0 for one on a plate already down.
    landed->Move({0, Position().y - before, 0});

    const Ref<DestroyedInformer> informer = landed->Add<DestroyedInformer>();
    ObjectsOnMe.push_back(informer);
    informer->DestroyedDispatcher.Add(this, [this, informer] {
        std::erase(ObjectsOnMe, informer);
        After(StickDownTime, &StandOnSwitch::CheckReleaseSwitch);
    });
    // Drops a release left pending by an earlier departure, so that the next departure begins a
    // full delay.
    CancelCalls(&StandOnSwitch::CheckReleaseSwitch);

    if (was) return;
    PlayOnce(Press_sound);
    PressChangeDispatcher.Raise(true);
}

void StandOnSwitch::OnContactExit(const Contact& contact) {
    const Ref<Object> left = MoverOf(contact.Other);
    const auto found = std::find_if(ObjectsOnMe.begin(), ObjectsOnMe.end(), [&](const Ref<DestroyedInformer>& each) {
        return each && each->TheObject() == left;
    });
    if (found == ObjectsOnMe.end()) return;
    const Ref<DestroyedInformer> informer = *found;
    ObjectsOnMe.erase(found);
    Forget(informer);
    After(StickDownTime, &StandOnSwitch::CheckReleaseSwitch);
}

void StandOnSwitch::CheckReleaseSwitch() {
    // A call that finds the plate occupied or already up does nothing, so one release is told once
    // even if several calls come.
    if (!ObjectsOnMe.empty() || !IsPressed()) return;
    SetPosition(OriginalPosition);
    PlayOnce(Release_sound);
    PressChangeDispatcher.Raise(false);
}

void StandOnSwitch::OnDestroy() {
    for (const Ref<DestroyedInformer>& informer : ObjectsOnMe) Forget(informer);
    ObjectsOnMe.clear();
    PressChangeDispatcher.Clear();
}

void StandOnSwitch::Forget(const Ref<DestroyedInformer>& informer) {
    if (!informer) return;
    // Unsubscribed first, so that taking the informer away is not mistaken for the end of what
    // stood here.
    informer->DestroyedDispatcher.Remove(this);
    informer->DestroyComponent();
}

void StandOnSwitch::PlayOnce(const Asset<Sound>& clip) {
    if (!clip) return;
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(clip);
}

}  // namespace vh
