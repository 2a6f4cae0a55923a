/*
 * Reads the permission map nested in a guild row and answers questions about it. Each public
 * function gets its answer through PermissionsOf, which finds the map, and LevelIn, which reads
 * one member's level, so a guild without a usable map yields level 0 and no leaders rather than an
 * error.
 */
#include "world/guilds/guild_utilities.h"

#include "backend/database/database_object.h"
#include "engine/base/numbers.h"

namespace vh::GuildUtilities {
namespace {

constexpr std::string_view Permissions = "perms";
constexpr auto LeaderLevel = static_cast<std::int64_t>(StatConstants::GuildPermissions::Leader);

/// A level that is not a number counts as none, as an absent one does.
std::int64_t LevelIn(const DatabaseObject& permissions, std::string_view name) {
    const DatabaseObject::Value value = permissions.GetValue(name, 0.0);
    const double* number = std::get_if<double>(&value);
    return number ? Truncate<std::int64_t>(*number) : 0;
}

// Null both when the row has no such entry and when the entry is not a nested object; callers need
// not tell the two apart.
const DatabaseObject* PermissionsOf(const DatabaseObject& guild) {
    if (!guild.Contains(Permissions)) return nullptr;
    const DatabaseObject::Value& value = guild.GetValue(Permissions);
    return std::get_if<DatabaseObject>(&value);
}

}  // namespace

std::int64_t PermissionOf(std::string_view playerName, const DatabaseObject& guild) {
    const DatabaseObject* permissions = PermissionsOf(guild);
    return permissions ? LevelIn(*permissions, playerName) : 0;
}

bool HasGuildPermission(std::string_view playerName, std::uint8_t permissionLevel, const DatabaseObject& guild) {
    // A required level of 0 also admits a name the map does not hold, because PermissionOf gives 0
    // for it.
    return PermissionOf(playerName, guild) >= permissionLevel;
}

bool HasGuildPermission(std::string_view playerName, StatConstants::GuildPermissions level,
                        const DatabaseObject& guild) {
    return HasGuildPermission(playerName, static_cast<std::uint8_t>(level), guild);
}

std::vector<std::string> Leaders(const DatabaseObject& guild) {
    std::vector<std::string> leaders;
    const DatabaseObject* permissions = PermissionsOf(guild);
    if (!permissions) return leaders;
    for (const std::string& name : permissions->Properties()) {
        // Only the exact level counts, so a higher number would pass HasGuildPermission for
        // leaders and still not be listed here.
        if (LevelIn(*permissions, name) == LeaderLevel) leaders.push_back(name);
    }
    return leaders;
}

std::uint8_t TotalLeaders(const DatabaseObject& guild) {
    // A plain cast to eight bits would turn 256 leaders into 0.
    return Saturate<std::uint8_t>(static_cast<std::int64_t>(Leaders(guild).size()));
}

}  // namespace vh::GuildUtilities
