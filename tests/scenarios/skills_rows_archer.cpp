#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// One for each arrow that leaves the bow.
SentMessage Arrows(int count) { return {"a", "", {}, count, count}; }
/// An arrow's hit: the knock-back, its lift and depth, the main hand and the skill that shot it.
SentMessage ArrowHit(const char* skill, int atMost = 0) {
    return {"dmgE", "string float int int bool string", {{0, "$enemy"}, {5, skill}}, 1, atMost};
}
const SentMessage Guard{"leafG", "", {}, 1, 1};
/// Arrows lie where they landed for 8 seconds.
constexpr double ArrowsLie = 9;
/// A guard of the first level lasts 17 seconds.
constexpr double GuardLasts = 18;

SkillRow Archer(SkillRow row) {
    row.Class = ClassType::Archer;
    row.Enemy = "great frog";
    row.Distance = 0.6f;
    return row;
}

}  // namespace

// Each active skill of the class: what it sends when cast at an enemy. The hoards are drawn while special 1 is held,
// the homing arrows while special 2 is.
std::vector<SkillRow> ArcherSkillRows() {
    return {
        Archer({.Skill = "arrow hoard", .HoldSeconds = 1.4, .Mana = 2, .Sends = {Arrows(2)}, .Lasts = ArrowsLie}),
        Archer({.Skill = "sharp hoard", .HoldSeconds = 1.4, .Mana = 3, .Sends = {Arrows(2)}, .Lasts = ArrowsLie}),
        Archer({.Skill = "cupids hoard", .HoldSeconds = 1.4, .Mana = 3, .Sends = {Arrows(2)}, .Lasts = ArrowsLie}),
        Archer({.Skill = "raining hoard", .HoldSeconds = 1.4, .Mana = 4, .Sends = {Arrows(12)}, .Lasts = ArrowsLie}),
        Archer({.Skill = "arrow homing",
                .Key = Control::N,
                .HoldSeconds = 0.8,
                .Mana = 2,
                .Sends = {Arrows(1), ArrowHit("arrow homing", 1)},
                .Lasts = ArrowsLie}),
        Archer({.Skill = "mini homings",
                .Key = Control::N,
                .HoldSeconds = 0.8,
                .Mana = 3,
                .Sends = {Arrows(1), ArrowHit("arrow homing", 1), ArrowHit("mini homings")},
                .Lasts = ArrowsLie}),
        Archer({.Skill = "leaf guard", .Key = Control::M, .Mana = 3, .Sends = {Guard}, .Lasts = GuardLasts}),
        Archer({.Skill = "razor guard",
                .Key = Control::M,
                .Mana = 5,
                .Sends = {Guard, {"dmgE", "string float float float bool string", {{0, "$enemy"}, {5, "razor guard"}}}},
                .Lasts = GuardLasts}),
        Archer({.Skill = "bouncing rain",
                .Key = Control::M,
                .Mana = {3, 2},
                .Sends = {Guard, Arrows(4)},
                .Lasts = GuardLasts}),
    };
}

}  // namespace vh::test
