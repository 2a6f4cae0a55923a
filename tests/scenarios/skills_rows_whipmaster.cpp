#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// What the skills' own hit detectors send: the velocity, the main hand, the skill and whether it bursts.
constexpr const char* SkillHit = "string float float float bool string bool";
const SentMessage Tornado{"dmgE", SkillHit, {{0, "$enemy"}, {5, "tornado"}}};
const SentMessage Snakes{"dmgE", SkillHit, {{0, "$enemy"}, {5, "snakes"}}};
/// Snakes last up to 20 seconds.
constexpr double SnakeSeconds = 22;
/// A tornado blows for 15 seconds.
constexpr double TornadoSeconds = 17;
constexpr float WhipRange = 1.4f;

}  // namespace

std::vector<SkillRow> WhipmasterSkillRows() {
    return {
        {.Class = ClassType::WhipMaster,
         .Skill = "dicing whirl",
         .HoldSeconds = 1.5,
         .Mana = {2},
         .Sends = {{"dmgE", SkillHit, {{0, "$enemy"}, {5, "dicing whirl"}}}},
         .Distance = WhipRange},
        {.Class = ClassType::WhipMaster,
         .Skill = "fireball whirl",
         .HoldSeconds = 1.5,
         .Mana = {3},
         .Sends = {{"dmgE", SkillHit, {{0, "$enemy"}, {5, "fireball whirl"}}}},
         .Distance = WhipRange},
        {.Class = ClassType::WhipMaster,
         .Skill = "tornado",
         .Key = Control::N,
         .Mana = {2},
         .Sends = {Tornado},
         .Distance = WhipRange,
         .Lasts = TornadoSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "snakes",
         .Key = Control::M,
         .Mana = {3},
         .Sends = {Snakes},
         .Distance = WhipRange,
         .Lasts = SnakeSeconds},
        {.Class = ClassType::WhipMaster,
         .Skill = "venom snakes",
         .Key = Control::M,
         .Mana = {3},  // the venom adds nothing to the cost of the snakes
         .Sends = {Snakes, {"skillPoisE", "string string", {{0, "$enemy"}, {1, "venom snakes"}}}},
         .Distance = WhipRange,
         .Lasts = SnakeSeconds},
    };
}

}  // namespace vh::test
