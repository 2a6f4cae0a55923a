#pragma once

#include <cstdint>
#include <string>

#include "backend/database/database_object.h"
#include "engine/base/time.h"

namespace vh {

/// How a member shares the experience that he earns with his guild.
enum class GuildXPSharing : std::uint8_t { Off = 0, Nearby = 1, Global = 2 };

/// One line of the guild hub's member table, from the member's row and what the web said of him.
struct GuildMemberDisplayInfo {
    std::string Name;
    std::uint16_t Level = 1;
    /// 1 January 2020 when the row tells none.
    UtcTime Login;
    std::uint32_t Contribution = 0;
    GuildXPSharing Sharing = GuildXPSharing::Off;
    bool Online = false;

    GuildMemberDisplayInfo(const DatabaseObject& row, bool online, GuildXPSharing sharing);

    /// Whole days since the last log-in, cut toward zero.
    std::uint16_t DaysSinceLogin() const;
    std::string Status() const { return Online ? "online" : "offline"; }
    /// The text of the table's column of that name: "Name", "Level", "Login", "Contribution", "Sharing", "Status".
    std::string Field(std::string_view column) const;
};

}  // namespace vh
