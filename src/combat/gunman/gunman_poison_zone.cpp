/*
 * Tracks who stands in a poison zone and reports each arrival and departure to the room, but only
 * on the client of the player who made it. Init decides whether this client is that one, and the
 * trigger handlers do nothing elsewhere. ObjectsWithin holds those reported as inside, which keeps
 * arrivals from being sent twice and lets OnDestroy report the departures still owed.
 */
#include "combat/gunman/gunman_poison_zone.h"

#include <algorithm>

#include "core/destroy_along_with.h"
#include "core/helpers/unit_conversions.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

bool Counts(const Object& other) { return other.HasTag("Enemy") || other.HasTag("Player"); }

}  // namespace

VH_DESCRIBE(GunmanPoisonZone, Component, IsForPlayer1, InitCalled)

void GunmanPoisonZone::Init(const Ref<PlayerSpecialSkills>& creator) {
    Initialized.Set();
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // The two components differ in type, so their objects are compared to see whether the maker is
    // the local player.
    IsForPlayer1 = creator && local && creator->TheObject() == local->TheObject();
    DestroyAlongWith::Bind(*this, creator ? creator->TheObject() : Ref<Object>());
    // The skill's value is taken in feet and converted before it becomes the scale.
    if (creator) SetScale(UnitConversions::FeetToUnits(creator->GetSkillVal1Output("poison zone")));
    InitCalled = true;
}

void GunmanPoisonZone::OnTriggerEnter(const Contact& contact) {
    const Ref<Object> other = contact.Other ? contact.Other->TheObject() : nullptr;
    if (!IsForPlayer1 || !other || !Counts(*other)) return;
    std::pair<std::string, std::string> entry{other->Name(), other->Tag()};
    // A body of several colliders enters once.
    if (std::find(ObjectsWithin.begin(), ObjectsWithin.end(), entry) != ObjectsWithin.end()) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->Send("pZEn", entry.first, entry.second);
    // Moved only after sending, since the strings may be empty once moved from.
    ObjectsWithin.push_back(std::move(entry));
}

void GunmanPoisonZone::OnTriggerExit(const Contact& contact) {
    const Ref<Object> other = contact.Other ? contact.Other->TheObject() : nullptr;
    if (!IsForPlayer1 || !other || !Counts(*other)) return;
    const std::pair<std::string, std::string> entry{other->Name(), other->Tag()};
    const auto inside = std::find(ObjectsWithin.begin(), ObjectsWithin.end(), entry);
    // Someone who was never listed has no arrival to cancel, so no departure is sent.
    if (inside == ObjectsWithin.end()) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->Send("pZEx", entry.first, entry.second);
    ObjectsWithin.erase(inside);
}

void GunmanPoisonZone::OnDestroy() {
    if (IsForPlayer1 && NetworkService::IsPrimaryConnected()) {
        // Without this the room would still count them as inside a zone that no longer exists.
        for (const auto& [name, tag] : ObjectsWithin) NetworkService::PrimaryService()->Send("pZEx", name, tag);
    }
    ObjectsWithin.clear();
}

}  // namespace vh
