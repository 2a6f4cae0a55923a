#pragma once

#include <cstdint>
#include <string>

namespace vh {

class Message;
class PlayerStatsEquips;

/// What every attack does around the report of a hit.
namespace HitReports {

/// The jolt of the view that a reported hit gives, in physics steps.
inline constexpr std::uint32_t ShakeSteps = 6;
inline constexpr float ShakeMagnitude = 0.02f;

/// Shakes the main camera, when there is one.
void ShakeMainCamera(std::uint32_t steps = ShakeSteps, float magnitude = ShakeMagnitude);
/// Whether the weapon in that hand carries the electric upgrade, whose hits chain to others nearby.
bool IsElectricWeapon(const PlayerStatsEquips& player, bool primary);
/// Appends the name of the skill that made the hit, when there was one.
void AddSkillName(Message& report, const std::string& skill);

}  // namespace HitReports

}  // namespace vh
