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
/// A flare that touches nothing burns out after 6 seconds.
constexpr double FlareSeconds = 8;
constexpr float GunRange = 3;

/// A dodge roll to the right: two quick presses of run while walking.
void Roll(TestGame& game) {
    game.Press(Control::D);
    game.Tap(Control::LeftShift);
    game.Tap(Control::LeftShift);
    game.RunSeconds(0.3);
    game.Release(Control::D);
}

}  // namespace

std::vector<SkillRow> GunmanSkillRows() {
    return {
        {.Class = ClassType::Gunman,
         .Skill = "grenade",
         .Mana = {2},
         .Sends = {Grenades(1)},
         .Lasts = GrenadeSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "multi grenade",
         .Mana = {4},
         .Sends = {Grenades(2)},
         .Lasts = GrenadeSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "poison zone",
         .Mana = {2},
         .Sends = {Grenades(1)},
         .Lasts = PoisonSeconds,
         .Items = {"grenade:10"}},
        {.Class = ClassType::Gunman,
         .Skill = "coin shot",
         .Cast =
             [](TestGame& game) {
                 game.Press(Control::N);
                 game.Hold(Control::C, 1.5);
                 game.Release(Control::N);
             },
         .Sends = {{"rCoin", "uint"}},
         .Distance = GunRange,
         .Coins = 500},
        {.Class = ClassType::Gunman,
         .Skill = "drone",
         .Key = Control::M,
         .Mana = {8},
         .Sends = {Drone, Laser},
         .Distance = GunRange,
         .Lasts = DroneSeconds},
        {.Class = ClassType::Gunman,
         .Skill = "exploding drone",
         .Key = Control::M,
         .Mana = {8},
         // Its lasers may fell the crab before its time is up, and then it has nothing to dive into.
         .Sends = {Drone, Laser},
         .Distance = GunRange,
         .Lasts = DroneSeconds},
        {.Class = ClassType::Gunman,
         .Skill = "trap roll",
         .AlsoLearn = {"dodge roll"},
         .Cast = Roll,
         .Mana = {3, 1},
         .Sends = {{"rollS", ""}, {"dropI", "string float float float int int int", {{0, "clamp trap"}}, 1, 1}},
         .Distance = GunRange,
         .Items = {"clamp trap:2"}},
        {.Class = ClassType::Gunman,
         .Skill = "flare roll",
         .AlsoLearn = {"dodge roll"},
         .Cast = Roll,
         .Mana = {3, 1},
         .Sends = {{"rollS", ""}},
         .Distance = GunRange,
         .Lasts = FlareSeconds},
    };
}

}  // namespace vh::test
