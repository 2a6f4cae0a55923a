#pragma once

#include <cstdint>

/// Numbers that the client and the server must agree on.
namespace vh::StatConstants {

inline constexpr std::uint32_t GUILD_PRICE = 300000;
inline constexpr std::uint8_t MAX_GUILD_MEMBERS = 35;
inline constexpr std::uint8_t GUILD_MAX_EXPANSIONS = 3;
inline constexpr float WHIP_TIP_MULTIPLIER = 1.85f;
inline constexpr float WHIP_NON_TIP_MULTIPLIER = 0.55f;
inline constexpr float FREEZE_CHANCE = 0.3f;
inline constexpr std::uint8_t SNAKE_MAX_ATTACKS = 2;
inline constexpr std::uint32_t WISHING_WELL_INDIVIDUAL_COIN_WORTH = 6000;

enum class GuildPermissions { Member, Officer, Chief, Lieutenant, Leader };

}  // namespace vh::StatConstants

namespace vh::DamageStuff {

/// The kind of a hit, by the number that the server sends.
enum class DamageType { PHYSICAL, POISON, FIRE, ELECTRIC };

}  // namespace vh::DamageStuff
