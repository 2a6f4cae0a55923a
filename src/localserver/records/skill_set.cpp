/*
 * Keeps each skill level as a number attribute of one row, with the spaces of the skill's name
 * stored as underscores and turned back when the skills are listed.
 */
#include "localserver/records/skill_set.h"

#include "core/stats/all_skills.h"

namespace vh::server {
namespace {

std::string AttributeOf(std::string_view skill) { return ReplaceAll(skill, " ", "_"); }

}  // namespace

std::uint32_t SkillSet::Level(std::string_view skill) const {
    return Truncate<std::uint32_t>(Data.Number(AttributeOf(skill)));
}

void SkillSet::SetLevel(std::string_view skill, std::uint32_t level) const {
    // Level 0 is stored as no attribute at all, which keeps unlearnt skills out of `Learnt`.
    if (level == 0) return Data.Remove(AttributeOf(skill));
    Data.SetNumber(AttributeOf(skill), level);
}

OrderedMap<std::string, std::uint32_t> SkillSet::Learnt() const {
    OrderedMap<std::string, std::uint32_t> levels;
    for (const RowEntry& entry : Data.Entries()) {
        // "p" and "d" belong to `Points` and `CanDowngrade`. `Level` can take the stored name,
        // since "Fire_Ball" has no space left to replace.
        if (!IsIn(entry.Name, {"p", "d"})) levels.Add(ReplaceAll(entry.Name, "_", " "), Level(entry.Name));
    }
    return levels;
}

float SkillSet::Value1(std::string_view skill) const { return AllSkills::GetSkill(skill).Value1(Level(skill)); }

float SkillSet::Value2(std::string_view skill) const { return AllSkills::GetSkill(skill).Value2(Level(skill)); }

}  // namespace vh::server
