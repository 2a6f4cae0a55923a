/*
 * Tells a player's climb controller to start or stop climbing as he enters or leaves the climb
 * region, which is picked once at start.
 */
#include "world/climbing/climb_spot.h"

#include "engine/physics/physics.h"
#include "player/movement/player_climb_controller.h"

namespace vh {

Ref<BoxCollider> ClimbSpot::Box() const { return Get<BoxCollider>(); }

void ClimbSpot::OnStart() {
    // The first trigger box wins; later ones are ignored.
    for (const Ref<BoxCollider>& box : GetAll<BoxCollider>()) {
        if (box->IsTrigger()) {
            m_ClimbRegion = box;
            break;
        }
    }
}

void ClimbSpot::OnTriggerEnter(const Contact& contact) {
    // Contacts with the object's other colliders must not start a climb.
    if (contact.Own != m_ClimbRegion) return;
    if (const auto climber = contact.Other->Get<PlayerClimbController>()) climber->StartClimbing(this);
}

void ClimbSpot::OnTriggerExit(const Contact& contact) {
    // Mirrors the test on entering, so leaving another collider does not end the climb.
    if (contact.Own != m_ClimbRegion) return;
    if (const auto climber = contact.Other->Get<PlayerClimbController>()) climber->StopClimbing();
}

}  // namespace vh
