/*
 * Makes a drone when a "spawnDDrone" message arrives, flies it around the waypoints and back home,
 * and lets it drop an item at each "iFromDrone" message. The location loads the drone and hands it
 * the number of steps already flown; the drone then reads its path from the location throughout
 * the flight. Movement is counted in steps of fixed length and not in seconds, which is what lets
 * a late client replay the missed steps. Once home, the drone climbs until it is out of view and
 * destroys itself.
 */
#include "world/shared_objects/donation_drone.h"

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/helpers/tweener.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "world/drops/item_drop.h"

namespace vh {
namespace {

/// Below the drone, where a dropped item appears.
constexpr float DropBelow = 0.6f;
constexpr float PopScale = 1.35f;
constexpr double PopSeconds = 0.4;

}  // namespace

VH_DESCRIBE(DonationDrone, Component, ItemDrop_template, Plop_sound)

void DonationDrone::Init(std::uint32_t framesElapsed, Ref<DonationDroneLocation> droneLocation) {
    // Set before a flight runs, since Fly gives up at once without it.
    Nav = droneLocation;
    Run(Flight());
    // A second flight over the same drone brings it to where the others see it; it ends with the flight.
    Routine catchUp = Flight();
    // Both flights move the same position and NextLocationIndex, so the running one goes on where
    // this one stops. For 500 elapsed steps the drone covers up to 500 * 0.02 = 10 units before
    // Init returns.
    for (std::uint32_t step = 0; step < framesElapsed && catchUp.Resume(); ++step) {
    }
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &DonationDrone::OnMessage);
}

void DonationDrone::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

Routine DonationDrone::Flight() {
    while (Fly()) co_await NextStep();
}

bool DonationDrone::Fly() {
    if (!Nav) return false;
    const std::vector<Vec3>& points = Nav->FlyPoints;
    const Vec3 home = Nav->Position();
    // The index equal to the size stands for the way home. With four points, 1 to 3 are waypoints,
    // 4 is home and 5 starts the climb; with no points, the initial 1 is already past the end and
    // the drone climbs at once.
    if (NextLocationIndex <= points.size()) {
        const Vec3 target = NextLocationIndex == points.size() ? home : home + points[NextLocationIndex];
        SetPosition(MoveTowards(Position(), target, StepDistance));
        // Compares squares: below 1e-10 means nearer than 0.00001 units, which allows for
        // rounding. The next leg starts with the next step.
        if (const Vec3 left = target - Position(); glm::dot(left, left) < 1e-10f) ++NextLocationIndex;
        return true;
    }
    const Ref<Renderer> sprite = FindInChildren<Renderer>();
    // A drone without a renderer counts as out of view, so it cannot climb for ever.
    if (!sprite || !sprite->IsVisible()) {
        DestroyObject();
        return false;
    }
    SetPosition(Position() + Vec3(0, StepDistance, 0));
    return true;
}

bool DonationDrone::OnMessage(const Message& message) {
    if (message.Type() != "iFromDrone") return false;
    if (ItemDrop_template) {
        const Ref<Object> made = Instantiate(ItemDrop_template, Placement(Position() - Vec3(0, DropBelow, 0)));
        // Field 1 is the item, field 0 the name of the new object, and fields 2 to 4 its velocity,
        // where a missing part counts as 0.
        made->Require<ItemDrop>()->Init(message.GetString(1), 0, "", "");
        made->SetName(message.GetString(0));
        const Vec3 velocity(message.GetFloat(2, 0), message.GetFloat(3, 0), message.GetFloat(4, 0));
        if (const Ref<RigidBody> body = made->Get<RigidBody>()) body->SetVelocity(velocity);
    }
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(Plop_sound);
    Run(Tweener::TweenScale(TheObject(), PopScale, 1, PopSeconds, Easing::EaseOutElastic));
    return true;
}

VH_DESCRIBE(DonationDroneLocation, Component, DonationDrone_asset, FlyPoints)

bool DonationDroneLocation::DroneExists() {
    // A drone that is still loading cannot be found in the scene, so the locations are asked as
    // well.
    if (Object::FindOfType<DonationDrone>()) return true;
    for (const Ref<DonationDroneLocation>& location : Object::FindAllOfType<DonationDroneLocation>()) {
        if (location->Loading) return true;
    }
    return false;
}

void DonationDroneLocation::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &DonationDroneLocation::OnMessage);
    NetworkService::CallUnprocessed(this, &DonationDroneLocation::OnMessage);
}

void DonationDroneLocation::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool DonationDroneLocation::OnMessage(const Message& message) {
    if (message.Type() != "spawnDDrone") return false;
    if (DroneExists()) return true;
    const std::uint32_t framesElapsed = message.GetUInt(0, 0);
    const Vec3 start = Position() + (FlyPoints.empty() ? Vec3(0) : FlyPoints.front());
    // Both success and failure clear this. If a failed load left it set, DroneExists would stay
    // true while this location lives, and no later message could make a drone.
    Loading = true;
    InstantiateAsync(this, DonationDrone_asset, Placement(start), [this, framesElapsed](const Ref<Object>& made) {
        Loading = false;
        made->Require<DonationDrone>()->Init(framesElapsed, this);
    }).Otherwise(this, [this] { Loading = false; });
    return true;
}

}  // namespace vh
