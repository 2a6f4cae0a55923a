#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// A grenade asked of the room: where it leaves the hand and how fast it flies, all floats.
SentMessage Grenades(int count) {
    return {"dropI", "string float float float float float float", {{0, "grenade"}}, count, count};
}
const SentMessage Drone{"createDrone", "", {}, 1, 1};
/// A laser of the drone: the enemy's velocity, the hand, the skill, and that a skill sent it.
const SentMessage Laser{"dmgE", "string float float float bool string bool", {{0, "$enemy"}, {5, "drone"}}};
/// A grenade bursts after a second and a half; its blast lasts 1.6 seconds and its poison 8.
constexpr double GrenadeSeconds = 4, PoisonSeconds = 11;
/// The room grants a drone for twelve seconds at the first level; a falling one is gone eight seconds later.
constexpr double DroneSeconds = 22;

}  // namespace

// The coin shot (held with the attack) and the rolls' traps and flares (a double press of run while moving) need
// more than one button; the gunman's own scenario casts them.
std::vector<SkillRow> GunmanSkillRows() {
    return {
        {.Class = ClassType::Gunman,
         .Skill = "grenade",
         .Mana = 2,
         .Sends = {Grenades(1)},
         .Lasts = GrenadeSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "multi grenade",
         .Mana = 4,
         .Sends = {Grenades(2)},
         .Lasts = GrenadeSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "poison zone",
         .Mana = 2,
         .Sends = {Grenades(1)},
         .Lasts = PoisonSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "drone",
         .Key = Control::M,
         .Mana = 8,
         .Sends = {Drone, Laser},
         .Distance = 3,
         .Lasts = DroneSeconds},
        {.Class = ClassType::Gunman,
         .Skill = "exploding drone",
         .Key = Control::M,
         .Mana = 8,
         // Its lasers may fell the crab before its time is up, and then it has nothing to dive into.
         .Sends = {Drone, Laser},
         .Distance = 3,
         .Lasts = DroneSeconds},
    };
}

}  // namespace vh::test
