// Experience, levels, and the ability and skill points that they bring.
#include "localserver/families/progress.h"

#include "core/stats/all_skills.h"
#include "core/stats/other_stat_info.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"

namespace vh::server {
namespace {

// Field is a member pointer, so one handler serves every row, and Step is what a single point is
// worth in that field. Least and Most are tested on the value before the step: 25 base health may
// drop to 20, but 20 may not drop further.
struct Ability {
    Attribute<std::uint32_t> Character::*Field;
    std::uint32_t Least;
    int Step = 1;
    std::uint32_t Most = std::numeric_limits<std::int32_t>::max();
};

/// By their numbers on the wire.
constexpr Ability Abilities[] = {
    {&Character::BaseTotalHealth, 20, 5},
    {&Character::TotalMP, 0, 5},
    {&Character::Expertise, 0, 1, 40},
    {&Character::Defense, 1},
    {&Character::Strength, 1},
    {&Character::Archery, 1},
    {&Character::Artillery, 1},
    {&Character::Magic, 1},
    {&Character::Finesse, 1},
};

void ChangeAbilityPoint(Player& player, const Message& message) {
    const std::uint8_t number = message.GetByte(0);
    const bool increase = message.GetBoolean(1);
    // The number comes from the message, so it must be checked before it indexes the table.
    Require(HasIndex(Abilities, number), "there is no such ability");
    const Ability& ability = Abilities[number];
    const Character sheet = player.Sheet();
    const auto& value = sheet.*ability.Field;
    if (increase) {
        Require(sheet.Points() > 0 && value() < ability.Most, "no point can be spent there");
    } else {
        // LevelUp sets this flag and the next line clears it, so a level-up allows one point to be
        // taken back, however many were spent.
        Require(sheet.CanDowngrade() && value() > ability.Least, "no point can be taken back there");
        sheet.CanDowngrade.Set(false);
    }

    // The current amount moves first, within the old maximum.
    const int step = increase ? ability.Step : -ability.Step;
    // With 5 health left, taking a point back would leave 0, so it is refused. A dead player skips
    // this block and only the maximum changes.
    if (ability.Field == &Character::BaseTotalHealth && sheet.IsAlive()) {
        const std::int64_t health = std::int64_t{sheet.Health()} + step;
        Require(health > 0, "taking that point back would be fatal");
        StoreHealth(player, health);
    }
    if (ability.Field == &Character::TotalMP) StoreMP(player, std::int64_t{sheet.MP()} + step);
    value.Add(step);
    sheet.Points.Add(increase ? -1 : 1);
    player.ToAll("abilityIncDecr", player.Name, number, increase);
}

const SpecialSkill& SkillNamed(const std::string& name) {
    const SpecialSkill* skill = AllSkills::FindSkill(name);
    Require(skill, "there is no such skill");
    return *skill;
}

// The sender has already applied a skill change, so only the others hear of it.
void UpgradeSkill(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const SkillSet skills = player.Skills();
    // SkillNamed refuses an unknown name here, before anything is stored.
    Require(skills.Level(name) < SkillNamed(name).MaxUpgrade && skills.Points() > 0, "no point can be spent there");
    skills.SetLevel(name, skills.Level(name) + 1);
    skills.Points.Add(-1);
    player.ToOthers("skillUp", player.Name, name);
}

void DowngradeSkill(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const SkillSet skills = player.Skills();
    // Skills have a CanDowngrade of their own, so taking back an ability point does not use this
    // one up.
    Require(skills.CanDowngrade() && skills.Learnt().Contains(name), "no point can be taken back there");
    skills.SetLevel(name, skills.Level(name) - 1);
    skills.Points.Add(1);
    skills.CanDowngrade.Set(false);
    player.ToOthers("skillDown", player.Name, name);
}

}  // namespace

// Experience is left to the caller. Two levels at once bring 8 points and 4 skill points, but
// still one take-back of each sort, as the flags do not count.
void LevelUp(const Character& sheet, const SkillSet& skills) {
    sheet.Level.Add(1);
    sheet.Points.Add(PointsPerLevel);
    sheet.CanDowngrade.Set(true);
    skills.Points.Add(SkillPointsPerLevel);
    skills.CanDowngrade.Set(true);
}

void GiveExperience(Player& player, std::uint32_t amount) {
    const Character sheet = player.Sheet();
    sheet.XP.Add(amount);
    // XP holds only the progress within the current level, so each threshold is deducted and the
    // next one looked up for the new level. If levels 5 and 6 needed 100 and 150, a level 4 player
    // reaching 290 XP would end at level 6 with 40.
    for (std::uint32_t needed = 0; sheet.XP() >= (needed = OtherStatInfo::NextXP(sheet.Level() + 1));) {
        sheet.XP.Set(sheet.XP() - needed);
        LevelUp(sheet, player.Skills());
    }
    player.Send("xp", amount);
}

void AddProgress(World& world) {
    world.On("changeAbilityPoint", ChangeAbilityPoint);
    world.On("upSkill", UpgradeSkill);
    world.On("downSkill", DowngradeSkill);
}

}  // namespace vh::server
