#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/stats/stat_constants.h"

namespace vh {

class DatabaseObject;

/// Tests over the permission levels of a guild row, whose "perms" maps each member's user name to a level of
/// `StatConstants::GuildPermissions`.
namespace GuildUtilities {

/// Whether the player's level is at least `permissionLevel`. Whoever the map does not name counts as a plain member.
bool HasGuildPermission(std::string_view playerName, std::uint8_t permissionLevel, const DatabaseObject& guild);
bool HasGuildPermission(std::string_view playerName, StatConstants::GuildPermissions level,
                        const DatabaseObject& guild);
/// The player's level, 0 when the map does not name the player.
std::int64_t PermissionOf(std::string_view playerName, const DatabaseObject& guild);
/// How many members are leaders.
std::uint8_t TotalLeaders(const DatabaseObject& guild);
/// The leaders' names, in the map's order.
std::vector<std::string> Leaders(const DatabaseObject& guild);

}  // namespace GuildUtilities
}  // namespace vh
