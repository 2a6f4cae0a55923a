#include "scenarios/skills_rows.h"

namespace vh::test {
namespace {

using ClassType = WeaponStat::ClassType;

/// A cloud lasts the first values of "storm cloud" and "wicked cloud", 13 and 2 a level and 3 unlearnt; a field ten
/// seconds and one a level, on the room's clock.
constexpr double CloudSeconds = 19, WickedCloudSeconds = 21, FieldSeconds = 12;

/// A strike of a cloud's lightning: no knock-back, the main hand, and the cloud's skill.
SentMessage Lightning(const char* skill) {
    return {"dmgE", "string int int int bool string", {{0, "$enemy"}, {5, skill}}};
}
/// A stream of fire: the creature's own velocity, the main hand, and the skill that breathed it.
SentMessage Fire(const char* skill) {
    return {"dmgE", "string float float float bool string", {{0, "$enemy"}, {5, skill}}};
}
const SentMessage Field{"fField", "", {}, 1, 1};
/// Where a creature that stands as tall as she does is in the rings of orbs, 1.1 and 1.4 from her, and in the rain of
/// her cloud.
constexpr float RingApart = 1.25f;
/// How long the creature is kept under the cloud once she has left it: a few ticks of its poison.
constexpr int PoisonFrames = 240;

SkillRow Cloud(SkillRow row, double lasts = CloudSeconds) {
    row.Class = ClassType::Wizard;
    row.Lasts = lasts;
    return row;
}

/// A field and what its variants add: the room grants it, and its orbs circle the caster.
SkillRow ForceField(SkillRow row) {
    row.Class = ClassType::Wizard;
    row.Key = Control::N;
    row.Sends.insert(row.Sends.begin(), Field);
    row.Lasts = FieldSeconds;
    return row;
}

}  // namespace

// The basic attack's portals are the wizard's own scenario's. A cloud costs its own mana and that of each variant
// learnt, and so does a field; the storm breathe is the cloud's, and the healing and attack fields cost nothing apart.
std::vector<SkillRow> WizardSkillRows() {
    return {
        Cloud({.Skill = "storm cloud", .Mana = 3, .Sends = {Lightning("storm cloud")}}),
        Cloud({.Skill = "healing cloud",
               .Mana = 4,
               .Sends = {Lightning("storm cloud"), {"rainHeal", "string", {{0, "Ada"}}}}}),
        // The rain's poison goes to one in it each second, so she steps out of it and leaves it to the creature,
        // which the test keeps where the cloud rains on it.
        Cloud(
            {.Skill = "poison cloud",
             .Cast =
                 [](TestGame& game) {
                     const Ref<Object> creature = Object::FindWithTag("Enemy");
                     const Vec3 under = creature ? creature->Position() : Vec3(0);
                     game.Tap(Control::B);
                     game.RunSeconds(1);
                     game.Hold(Control::S, 0.8);
                     for (int frame = 0; frame < PoisonFrames && creature; ++frame) {
                         creature->SetPosition(under);
                         game.RunFrames(1);
                     }
                 },
             .Mana = 4,
             .Sends = {Lightning("storm cloud"), {"skillPoisE", "string string", {{0, "$enemy"}, {1, "poison cloud"}}}},
             .Enemy = "great frog",
             .Distance = RingApart}),
        Cloud({.Skill = "wicked cloud", .Mana = 5, .Sends = {Lightning("storm cloud"), Lightning("wicked cloud")}},
              WickedCloudSeconds),
        // The cloud breathes along with her.
        Cloud({.Skill = "storm breathe",
               .AlsoLearn = {"storm cloud"},
               .Cast =
                   [](TestGame& game) {
                       game.Tap(Control::B);
                       game.RunSeconds(1.2);
                       game.Hold(Control::M, 2);
                   },
               .Mana = {3, 1},
               .Sends = {Fire("storm breathe")}}),
        ForceField({.Skill = "protection field", .Mana = 3}),
        ForceField({.Skill = "defensive field", .Mana = 5}),
        ForceField({.Skill = "healing field", .Mana = 3}),
        ForceField({.Skill = "attack field", .Mana = 3}),
        // The orbs circle at her head's height, 1.1 from her, and the fire orbs 1.4: a tall creature stands in the
        // rings.
        ForceField({.Skill = "orb field",
                    .Mana = 5,
                    .Sends = {Lightning("orb field")},
                    .Enemy = "great frog",
                    .Distance = RingApart}),
        ForceField({.Skill = "fire field",
                    .Mana = 7,
                    .Sends = {Lightning("fire field")},
                    .Enemy = "great frog",
                    .Distance = RingApart}),
        // The shocks come only with both kinds of orbs.
        ForceField({.Skill = "electric field",
                    .AlsoLearn = {"orb field", "fire field"},
                    .Mana = 11,
                    .Sends = {Fire("electric field")}}),
        {.Class = ClassType::Wizard,
         .Skill = "magic breathe",
         .Key = Control::M,
         .HoldSeconds = 1.6,
         .Mana = 1,
         .Sends = {Fire("magic breathe")},
         .Lasts = 2},
    };
}

}  // namespace vh::test
