/*
 * Turns a member's database row into the values and texts of one table line. The constructor reads
 * the row once, and Field later answers from the stored values, so changes made to the row
 * afterwards do not show.
 */
#include "screens/guild/guild_member_display_info.h"

#include <chrono>

#include "backend/time_text.h"
#include "core/numbers_extensions.h"
#include "engine/base/numbers.h"

namespace vh {
namespace {

constexpr DateTime NeverSeen{.Year = 2020, .Month = 1, .Day = 1};

}  // namespace

// A log text that is absent or does not parse falls back to NeverSeen.
GuildMemberDisplayInfo::GuildMemberDisplayInfo(const DatabaseObject& row, bool online, GuildXPSharing sharing)
    : Name(row.Key),
      Level(row.GetInteger<std::uint16_t>("lvl", 1)),
      Login(ParseTime(row.GetString("log", "")).value_or(NeverSeen.ToUtc().value_or(UtcTime{}))),
      Contribution(row.GetInteger<std::uint32_t>("guildC", 0)),
      Sharing(sharing),
      Online(online) {}

std::uint16_t GuildMemberDisplayInfo::DaysSinceLogin() const {
    const std::chrono::duration<double, std::ratio<86400>> since = Time::Utc() - Login;
    return Truncate<std::uint16_t>(since.count());
}

std::string GuildMemberDisplayInfo::Field(std::string_view column) const {
    static constexpr const char* SharingNames[] = {"Off", "Nearby", "Global"};
    if (column == "Name") return Name;
    if (column == "Level") return std::to_string(Level);
    if (column == "Login") {
        const std::uint16_t days = DaysSinceLogin();
        // Being online wins over the date; otherwise 0 days gives "today" and 5 gives "5 days
        // ago".
        return Online ? "now" : days == 0 ? "today" : days == 1 ? "yesterday" : std::to_string(days) + " days ago";
    }
    if (column == "Contribution") return ToCommaString(Contribution);
    // A value above 2 reads as "Global", which keeps the index inside the table.
    if (column == "Sharing") return SharingNames[std::min<std::size_t>(static_cast<std::size_t>(Sharing), 2)];
    if (column == "Status") return Status();
    return {};
}

}  // namespace vh
