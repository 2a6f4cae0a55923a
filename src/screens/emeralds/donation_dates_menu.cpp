/*
 * Shows when and where the next donation drops happen. OnStart asks for the rows of the coming
 * days by date key, ShowRows turns each key and time into a moment in DatesAndAreas, and
 * UpdateDates formats that map into three parallel columns. The toggle reformats the same map in
 * server or local time without loading again.
 */
#include "screens/emeralds/donation_dates_menu.h"

#include <fmt/format.h>

#include "backend/client.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "session/network_service.h"

namespace vh {
namespace {

// Counts today, so the keys run from today to seven days ahead.
constexpr int DaysAhead = 8;
constexpr std::size_t MostListed = 7;
constexpr const char* MonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                      "July",    "August",   "September", "October", "November", "December"};

// Splits "1/5/2027" at '/' into 1, 5 and 2027. One part that is negative or not a number voids the
// whole result.
std::optional<std::vector<int>> Numbers(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& part : Split(text, separator)) {
        const std::optional<int> number = Parse<int>(part);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

}  // namespace

VH_DESCRIBE(DonationDatesMenu, Component, Dates_txt, Times_txt, Areas_txt, ServerTime_toggle, UpdateDates)

std::string DonationDatesMenu::DayKey(UtcTime day) {
    const DateTime date = DateTime::From(day);
    return fmt::format("{}/{}/{}", date.Month, date.Day, date.Year);
}

std::optional<UtcTime> DonationDatesMenu::ParseDrop(const std::string& dayKey, const std::string& time) {
    // The key's order is month, day, year, as DayKey writes it.
    const std::optional<std::vector<int>> day = Numbers(Trim(dayKey), '/');
    if (!day || day->size() != 3) return std::nullopt;
    // "15:30", "15:30:00", or with "AM" or "PM" after it.
    std::string clock = ToUpper(Trim(time));
    // Stays -1 when neither mark is found, and the hour is then read as a 24-hour one.
    int half = -1;
    for (const auto& [mark, offset] : {std::pair{"AM", 0}, std::pair{"PM", 12}}) {
        if (clock.ends_with(mark)) {
            half = offset;
            clock = Trim(clock.substr(0, clock.size() - 2));
        }
    }
    const std::optional<std::vector<int>> parts = Numbers(clock, ':');
    if (!parts || parts->size() < 2 || parts->size() > 3) return std::nullopt;
    int hour = (*parts)[0];
    if (half >= 0) {
        if (hour < 1 || hour > 12) return std::nullopt;
        // The remainder turns 12 into 0 before the half is added: 12 AM gives 0, 12 PM gives 12
        // and 3 PM gives 15.
        hour = hour % 12 + half;
    }
    const DateTime moment{.Year = (*day)[2],
                          .Month = (*day)[0],
                          .Day = (*day)[1],
                          .Hour = hour,
                          .Minute = (*parts)[1],
                          .Second = parts->size() == 3 ? (*parts)[2] : 0};
    return moment.ToUtc();
}

std::array<std::string, 3> DonationDatesMenu::Columns(const std::map<UtcTime, std::uint16_t>& drops, UtcTime now,
                                                      bool showUTC, int utcOffsetMinutes) {
    std::array<std::string, 3> columns{"dates", showUTC ? "server time" : "your time", "areas"};
    std::size_t listed = 0;
    // The map is ordered by time, so the first drops that are not past are the nearest ones.
    for (const auto& [when, area] : drops) {
        // Only a drop that has been is left out; the rest are the next ones, up to a week of them.
        if (when < now) continue;
        if (++listed > MostListed) break;
        // The offset is added before the date is split up, so the day moves too: 23:30 on January
        // 4 with an offset of 60 minutes is listed as January 5, 12:30 AM.
        const DateTime shown = DateTime::From(showUTC ? when : when + std::chrono::minutes(utcOffsetMinutes));
        // Midnight and noon are both written as 12, and 13 becomes 1.
        const int hour = shown.Hour % 12 == 0 ? 12 : shown.Hour % 12;
        columns[0] += fmt::format("\n{} {}", MonthNames[shown.Month - 1], shown.Day);
        columns[1] += fmt::format("\n{}:{:02} {}", hour, shown.Minute, shown.Hour < 12 ? "AM" : "PM");
        columns[2] += fmt::format("\n{}", area);
    }
    return columns;
}

void DonationDatesMenu::OnStart() {
    for (const Ref<Label>& column : {Dates_txt, Times_txt, Areas_txt}) {
        if (column) column->SetText("Loading...");
    }
    if (ServerTime_toggle) {
        // Locked until ShowRows has run, because a change before that would replace "Loading..."
        // with bare headings.
        ServerTime_toggle->SetInteractable(false);
        ServerTime_toggle->ChangedDispatcher.Add(this, &DonationDatesMenu::UpdateDates);
    }
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    std::vector<std::string> keys;
    keys.reserve(DaysAhead);
    for (int day = 0; day < DaysAhead; ++day) keys.push_back(DayKey(Time::Utc() + std::chrono::days(day)));
    // The failure handler is empty, so after a failed load the columns keep their loading text and
    // the toggle stays locked.
    Load_operation = service->TheClient()->Database.Load("DonationDates", keys, {this, &DonationDatesMenu::ShowRows},
                                                         {this, [](const BackendException&) {}});
}

void DonationDatesMenu::OnDestroy() { Load_operation.Abort(); }

void DonationDatesMenu::ShowRows(const DatabaseRows& rows) {
    for (const DatabaseObject& row : rows) {
        const std::optional<UtcTime> when = ParseDrop(row.Key, row.GetString("time", ""));
        // A row whose date or time cannot be read is skipped. Two rows for the same moment share
        // one entry, and the later one wins.
        if (when) DatesAndAreas[*when] = row.GetInteger<std::uint16_t>("area", 0);
    }
    // Without a toggle the times are shown in the device's time.
    UpdateDates(ServerTime_toggle && ServerTime_toggle->IsOn());
    if (ServerTime_toggle) ServerTime_toggle->SetInteractable(true);
}

void DonationDatesMenu::UpdateDates(bool showUTC) {
    const std::array<std::string, 3> columns =
        Columns(DatesAndAreas, Time::Utc(), showUTC, SystemInfo::Facts().UtcOffsetMinutes);
    // The labels are listed in the order of the columns that Columns returns. The index advances
    // past a missing label too, so the others keep their own column.
    for (std::size_t index = 0; const Ref<Label>& column : {Dates_txt, Times_txt, Areas_txt}) {
        if (column) column->SetText(columns[index]);
        ++index;
    }
}

}  // namespace vh
