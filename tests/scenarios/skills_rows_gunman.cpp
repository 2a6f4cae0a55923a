#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

// What a grenade thrown sends: its type, where it leaves the hand and the velocity it leaves with.
const SentMessage Grenade{"dropI", "string float float float float float float", {{0, "grenade"}}, 1, 1};
const SentMessage Drone{"createDrone", ""};
/// The room lets a drone fly 10 seconds and 2 more for each level; then it falls for 8.
constexpr double DroneSeconds = 24;
/// A flare that touches nothing burns out after 6 seconds.
constexpr double FlareSeconds = 8;
constexpr float GunRange = 3;

/// A dodge roll to the right: two quick taps of the run key while walking.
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
         .Sends = {Grenade},
         .Distance = GunRange,
         .Items = {"grenade:4"}},
        {.Class = ClassType::Gunman,
         .Skill = "multi grenade",
         .Mana = {4},
         .Sends = {{"dropI", "string float float float float float float", {{0, "grenade"}}, 2, 2}},
         .Distance = GunRange,
         .Items = {"grenade:4"}},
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
         .Sends = {Drone},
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
