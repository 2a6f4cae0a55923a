#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

// A skill's blow: the enemy, its body's velocity, the main hand, the skill's name, and whether it counts as the tip's.
SentMessage SkillBlow(const char* skill) {
    return {"dmgE", "string float float float bool string bool", {{0, "$enemy"}, {5, skill}}};
}
/// The whirl pays again while it lasts, every round of its clip and a second more.
const SentMessage WhirlMana{"useMP", "uint", {}, 2};
constexpr double WhirlSeconds = 2;
/// The tornado blows fifteen seconds, a snake lives twenty, a fireball fades out within six.
constexpr double TornadoSeconds = 16, SnakeSeconds = 21, FireballSeconds = 8;

}  // namespace

std::vector<SkillRow> WhipmasterSkillRows() {
    return {
        {.Class = ClassType::WhipMaster,
         .Skill = "whirl",
         .HoldSeconds = WhirlSeconds,
         .Mana = 1,
         .Sends = {WhirlMana}},
        {.Class = ClassType::WhipMaster,
         .Skill = "dicing whirl",
         .HoldSeconds = WhirlSeconds,
         .Mana = 2,
         .Sends = {WhirlMana, SkillBlow("dicing whirl")}},
        {.Class = ClassType::WhipMaster,
         .Skill = "fireball whirl",
         .HoldSeconds = WhirlSeconds,
         .Mana = 3,
         .Sends = {SkillBlow("fireball whirl")},
         .Lasts = FireballSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "tornado",
         .Key = Control::N,
         .Mana = 2,
         .Sends = {SkillBlow("tornado")},
         .Lasts = TornadoSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "air bursts",
         .Key = Control::N,
         .Mana = 3,
         .Sends = {SkillBlow("tornado")},
         .Lasts = TornadoSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "evil nado",
         .Key = Control::N,
         .Mana = 3,
         .Sends = {SkillBlow("tornado")},
         .Lasts = TornadoSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "snakes",
         .Key = Control::M,
         .Mana = 3,
         .Sends = {SkillBlow("snakes")},
         .Lasts = SnakeSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "venom snakes",
         .Key = Control::M,
         .Mana = 3,
         .Sends = {SkillBlow("snakes"), {"skillPoisE", "string string", {{0, "$enemy"}, {1, "venom snakes"}}}},
         .Lasts = SnakeSeconds},
    };
}

}  // namespace vh::test
