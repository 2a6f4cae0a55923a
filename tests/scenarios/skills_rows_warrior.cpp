/*
 * Lists the warrior's skill cases, one row for each skill with its mana cost and the messages its
 * cast must send. The four smashes and the ninja slash expect a blow that names the enemy, while
 * the rages expect a message of their own and leave the effect time to end. Messages shared by
 * several rows are constants, so a change to one reaches each row that lists it.
 */
#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

// A swing of the weapon: knock-back, lift and depth, the main hand, and the skill's name.
const SentMessage SmashBlow{"dmgE", "string float int int bool string", {{0, "$enemy"}, {5, "power smash"}}, 1, 1};
const SentMessage Rage{"rage", ""};
/// The rage lasts 23 seconds and 3 more for each level.
constexpr double RageSeconds = 27;

}  // namespace

// The variants of rage expect the same message, so blind and pure rage, at 4 mana each, differ in
// their rows by the skill learnt alone.
std::vector<SkillRow> WarriorSkillRows() {
    return {
        {.Class = ClassType::Warrior, .Skill = "power smash", .Mana = {2}, .Sends = {SmashBlow}},
        {.Class = ClassType::Warrior,
         .Skill = "exploding smash",
         .Mana = {3},
         .Sends = {SmashBlow,
                   {"dmgE", "string float float float bool string", {{0, "$enemy"}, {5, "exploding smash"}}}}},
        {.Class = ClassType::Warrior,
         .Skill = "poison smash",
         .Mana = {3},
         .Sends = {SmashBlow, {"skillPoisE", "string string bool", {{0, "$enemy"}, {1, "poison smash"}}, 1, 1}}},
        {.Class = ClassType::Warrior, .Skill = "lava smash", .Mana = {3}, .Sends = {SmashBlow}},
        {.Class = ClassType::Warrior,
         .Skill = "rage",
         .Key = Control::N,
         .Mana = {2},
         .Sends = {Rage},
         .Lasts = RageSeconds},
        {.Class = ClassType::Warrior,
         .Skill = "blind rage",
         .Key = Control::N,
         .Mana = {4},
         .Sends = {Rage},
         .Lasts = RageSeconds},
        {.Class = ClassType::Warrior,
         .Skill = "cautious rage",
         .Key = Control::N,
         .Mana = {3},
         .Sends = {Rage},
         .Lasts = RageSeconds},
        {.Class = ClassType::Warrior,
         .Skill = "pure rage",
         .Key = Control::N,
         .Mana = {4},
         .Sends = {Rage},
         .Lasts = RageSeconds},
        {.Class = ClassType::Warrior,
         .Skill = "ninja slash",
         .Key = Control::M,
         .Mana = {3},
         .Sends = {{"dmgE", "string float float float bool string", {{0, "$enemy"}, {5, "ninja slash"}}, 1, 1}}},
    };
}

}  // namespace vh::test
