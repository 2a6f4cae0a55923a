#include "world/furniture/movers.h"

#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {

VH_DESCRIBE(MoveObject, Component, MinX, MaxX, MoveSpeedX)
VH_DESCRIBE(ObjectSpawner, Component, Object_template, Intervals, TimeSinceLastSpawn)
VH_DESCRIBE(ObjectRemovalArea, Component, RemoveOnlyNamesContaining)

void MoveObject::OnStart() { TheRenderer = FindInChildren<Renderer>(); }

void MoveObject::OnFrame() {
    // What was never on screen has had no word that it is not.
    if (TheRenderer && !TheRenderer->IsVisible()) return SetEnabled(false);
    Vec3 at = LocalPosition();
    at.x += MoveSpeedX;
    if (at.x < MinX) {
        at.x = MaxX;
    } else if (at.x > MaxX) {
        at.x = MinX;
    }
    SetLocalPosition(at);
}

void ConveyorBelt::OnTriggerStay(const Contact& contact) {
    if (!contact.Own || !contact.Own->IsTrigger() || !contact.Other) return;
    const Ref<Object> carried = contact.Other->TheObject();
    // A collider on a child of its body is carried by that body's own collider, once.
    if (!carried || !carried->Has<RigidBody>()) return;
    carried->Move({-BeltStep, 0, 0});
}

void ObjectSpawner::OnStep() {
    TimeSinceLastSpawn += Time::Delta();
    if (TimeSinceLastSpawn <= Intervals) return;
    TimeSinceLastSpawn = 0;
    if (Object_template) Instantiate(Object_template, Placement(Position()));
}

void ObjectRemovalArea::OnTriggerEnter(const Contact& contact) {
    if (!contact.Own || !contact.Own->IsTrigger() || !contact.Other) return;
    const Ref<Object> entered = contact.Other->TheObject();
    // A player may bear any name, and walking through a cloud's end must not end him.
    if (!entered || entered->HasTag("Player") || entered->Has<PlayerStatsEquips>() || entered->Has<NetworkService>()) {
        return;
    }
    if (!RemoveOnlyNamesContaining.empty() && entered->Name().find(RemoveOnlyNamesContaining) == std::string::npos) {
        return;
    }
    entered->DestroyObject();
}

}  // namespace vh
