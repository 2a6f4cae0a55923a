#pragma once

#include "core/stats/stat_constants.h"
#include "engine/base/numbers.h"
#include "localserver/records/character.h"
#include "localserver/store/record.h"

namespace vh::server {

/// A guild, keyed by its name. "perms" maps each member to a level of `StatConstants::GuildPermissions`.
struct Guild : Record {
    using Permissions = StatConstants::GuildPermissions;
    static constexpr std::string_view Table = "Guilds";

    std::int64_t Permission(std::string_view member) const {
        const Row* permissions = Data.Find<Row>("perms");
        const double* level = permissions ? permissions->Find<double>(member) : nullptr;
        return level ? Truncate<std::int64_t>(*level) : 0;
    }
    bool Allows(std::string_view member, Permissions level) const {
        return Members.Has(member) && Permission(member) >= static_cast<std::int64_t>(level);
    }
    void SetPermission(std::string_view member, Permissions level) const {
        Data.Map("perms").SetNumber(member, static_cast<double>(level));
    }
    int Leaders() const {
        int leaders = 0;
        for (const std::string& member : Members()) {
            leaders += Permission(member) == static_cast<std::int64_t>(Permissions::Leader) ? 1 : 0;
        }
        return leaders;
    }
    ListAttribute Members{Data, "m"}, Pending{Data, "pending"};
    Attribute<std::uint32_t> Expansions{Data, "expands"}, LevelRequirement{Data, "lvl", 1};
    Attribute<std::string> Description{Data, "d"};
    Attribute<bool> Sharing{Data, "share"};
    Attribute<double> TotalContributions{Data, "tContr"}, TotalLevels{Data, "tLvls"};
    /// The last announcement as the hub shows it, composed by the room.
    Attribute<Bytes> Announcement{Data, "announce"};
};

/// A member's part of a guild, in the member's character row.
struct GuildMember : Character {
    Attribute<std::uint32_t> Contribution{Data, "guildC"};
};

/// The flag that a guild's leaders drew, as a PNG picture. Clients fetch it from the web API, never from the table.
struct GuildFlagPicture : Record {
    static constexpr std::string_view Table = "private/GuildFlags";
    Attribute<Bytes> Png{Data, "png"};
};

}  // namespace vh::server
