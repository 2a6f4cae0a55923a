#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class DonationDroneLocation;
class Message;
class Sound;

/// The drone that flies over an area on a donation day and lets fall the items that the room server gives away. Every
/// client flies it along the same path, a step per physics step, so that all see it in the same place.
class DonationDrone final : public Component {
public:
    /// How far the drone flies in a physics step.
    static constexpr float StepDistance = 0.02f;

    /// Binds a new drone to its start point and flies it `framesElapsed` steps ahead at once, to where the others see
    /// it.
    void Init(std::uint32_t framesElapsed, Ref<DonationDroneLocation> droneLocation);

    Asset<Template> ItemDrop_template;
    Asset<Sound> Plop_sound;
    Ref<DonationDroneLocation> Nav;
    /// The waypoint that the drone flies to next; past the last one it goes back to its start point.
    std::uint8_t NextLocationIndex = 1;

    void Describe(Members& members) override;

private:
    void OnDestroy() override;
    Routine Flight();
    /// One step of the flight; false once the drone has flown out of sight.
    bool Fly();
    bool OnMessage(const Message& message);
};

/// Where the donation drone of an area sets off, and the waypoints of its flight as offsets from here.
class DonationDroneLocation final : public Component {
public:
    /// Whether a drone flies in this scene, or is being made for it.
    static bool DroneExists();

    AssetReference<Template> DonationDrone_asset = "Donation Drone";
    /// Point 0 is where the drone appears; the others are its waypoints, in order.
    std::vector<Vec3> FlyPoints;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    bool OnMessage(const Message& message);

    /// Set from the request for a drone until it exists, so a second call in between makes none.
    bool Loading = false;
};

}  // namespace vh
