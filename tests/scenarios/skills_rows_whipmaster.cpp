#include "engine/render/camera.h"
#include "player/stats/player_stats_equips.h"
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
/// Where the tip of the whip lands on the claystone, the sturdiest of the grounds' creatures.
constexpr float WhipReach = 1.1f;

/// A blow of the whip's tip: the knock-back, its lift and depth, the main hand, the skill, and that the tip struck.
SentMessage TipBlow(const char* skill) {
    return {"dmgE", "string float int int bool string bool", {{0, "$enemy"}, {5, skill}}};
}

/// A second tap of attack before the first crack lands, held so that the cracks that follow boom. The whip points
/// where the pointer meets the ground under her feet, which is put at the creature.
void DoubleTap(TestGame& game) {
    const Ref<PlayerStatsEquips> caster = PlayerStatsEquips::Player1();
    const Ref<Object> enemy = Object::FindWithTag("Enemy");
    if (caster && enemy) {
        const Vec3 at = enemy->Position();
        game.MoveMouse(Camera::Main()->WorldToScreenPoint({at.x, caster->Position().y, at.z}));
    }
    game.Tap(Control::C);
    game.RunSeconds(0.04);
    game.Hold(Control::C, 1);
}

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
        // Every other boom is paid for; one learnt with the enchanted tip pays for both at once.
        {.Class = ClassType::WhipMaster,
         .Skill = "sonic boom",
         .Cast = DoubleTap,
         .Mana = {1},
         .Sends = {TipBlow("sonic boom")},
         .Enemy = "claystone",
         .Distance = WhipReach},
        {.Class = ClassType::WhipMaster,
         .Skill = "enchanted tip",
         .Cast = DoubleTap,
         .Mana = {2},
         .Sends = {TipBlow("enchanted tip")},
         .Enemy = "claystone",
         .Distance = WhipReach},
    };
}

}  // namespace vh::test
