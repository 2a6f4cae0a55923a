#pragma once

#include "localserver/world/player.h"

namespace vh::server {

inline constexpr int PointsPerLevel = 4, SkillPointsPerLevel = 2;

/// Sends "xp", and works out the level-ups that the client works out from it.
void GiveExperience(Player& player, std::uint32_t amount);
/// One level with its points.
void LevelUp(const Character& sheet, const SkillSet& skills);

}  // namespace vh::server
