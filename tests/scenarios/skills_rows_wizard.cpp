#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// A cloud lasts the first values of "storm cloud" and "wicked cloud", 13 and 2 a level and 3 unlearnt; a field ten
/// seconds and one a level, on the room's clock.
constexpr double CloudSeconds = 19, FieldSeconds = 12;

}  // namespace

// The basic attack's portals are the wizard's own scenario's.
std::vector<SkillRow> WizardSkillRows() {
    return {
        {.Class = ClassType::Wizard,
         .Skill = "storm cloud",
         .Mana = 3,
         .Sends = {{"dmgE", "string int int int bool string", {{0, "$enemy"}, {5, "storm cloud"}}}},
         .Lasts = CloudSeconds},
        {.Class = ClassType::Wizard,
         .Skill = "protection field",
         .Key = Control::N,
         .Mana = 3,
         .Sends = {{"fField", "", {}, 1, 1}},
         .Lasts = FieldSeconds},
        {.Class = ClassType::Wizard,
         .Skill = "magic breathe",
         .Key = Control::M,
         .HoldSeconds = 1.6,
         .Mana = 1,
         .Sends = {{"dmgE", "string float float float bool string", {{0, "$enemy"}, {5, "magic breathe"}}}},
         .Lasts = 2},
    };
}

}  // namespace vh::test
