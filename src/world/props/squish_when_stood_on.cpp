/*
 * Squashes the prop under the first collider that stands on it and restores it afterwards.
 * ObjectsOnTop doubles as the squashed state: OnContactEnter fills it, and whichever of
 * OnContactExit and OnStep empties it calls Recover, so each squash is undone once.
 */
#include "world/props/squish_when_stood_on.h"

#include "core/helpers/wall_ground_checker.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(SquishWhenStoodOn, Component, DownOffset, TheCollider, ObjectsOnTop)

void SquishWhenStoodOn::OnStart() {
    if (!TheCollider) TheCollider = FindInChildren<BoxCollider>();
}

void SquishWhenStoodOn::OnContactEnter(const Contact& contact) {
    if (!ObjectsOnTop.empty() || !contact.Other || !TheCollider) return;
    // A touch from the side does not count; the other collider must have this one as its ground.
    if (WallGroundChecker::GetCurrentGround(contact.Other) != Ref<Collider>(TheCollider)) return;
    SetScale(SquashedScale);
    Move({0, -DownOffset, 0});
    ObjectsOnTop.push_back(contact.Other);
    // With the default offset the prop sinks 0.08 and the stander 0.16.
    contact.Other->TheObject()->Move({0, -2 * DownOffset, 0});
}

void SquishWhenStoodOn::OnContactExit(const Contact& contact) {
    if (ObjectsOnTop.empty() || !contact.Other) return;
    std::erase(ObjectsOnTop, contact.Other);
    if (ObjectsOnTop.empty()) Recover();
}

void SquishWhenStoodOn::OnStep() {
    // A body destroyed or switched off while it stood here says no goodbye, so the prop would stay squashed.
    if (ObjectsOnTop.empty()) return;
    std::erase_if(ObjectsOnTop, [](const Ref<Collider>& each) { return !each || !each->IsEnabledAndActive(); });
    if (ObjectsOnTop.empty()) Recover();
}

void SquishWhenStoodOn::Recover() {
    SetScale(Vec3(1));
    // This undoes the earlier move only if DownOffset has not changed meanwhile.
    Move({0, DownOffset, 0});
}

}  // namespace vh
