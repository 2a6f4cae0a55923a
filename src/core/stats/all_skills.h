#pragma once

#include <string_view>
#include <vector>

#include "core/stats/special_skill.h"

/// The table of every special skill.
namespace vh::AllSkills {

inline constexpr std::uint16_t FORCE_FIELD_DURATION = 1200;

const std::vector<SpecialSkill>& Skills();
/// Throws for a name that is not in the table.
const SpecialSkill& GetSkill(std::string_view skillName);
/// Null for a name that is not in the table; for names that came from outside.
const SpecialSkill* FindSkill(std::string_view skillName);

}  // namespace vh::AllSkills
