#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/database/database.h"
#include "engine/base/time.h"
#include "engine/scene/component.h"

namespace vh {

class Label;
class Toggle;

/// The schedule of the donation drone's next drops: the days, the times in server time or the device's, and the
/// areas.
class DonationDatesMenu final : public Component {
public:
    /// Bound to the toggle.
    void UpdateDates(bool showUTC);

    /// A day as the schedule's rows are keyed: "1/5/2027".
    static std::string DayKey(UtcTime day);
    /// A row's key and its "time" together, as a moment in coordinated universal time.
    static std::optional<UtcTime> ParseDrop(const std::string& dayKey, const std::string& time);
    /// The three columns: dates, times and areas, each with its heading on the first line. Drops that have passed are
    /// left out, and at most seven are listed.
    static std::array<std::string, 3> Columns(const std::map<UtcTime, std::uint16_t>& drops, UtcTime now, bool showUTC,
                                              int utcOffsetMinutes);

    Ref<Label> Dates_txt, Times_txt, Areas_txt;
    Ref<Toggle> ServerTime_toggle;
    std::map<UtcTime, std::uint16_t> DatesAndAreas;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowRows(const DatabaseRows& rows);

    DatabaseOperation Load_operation;
};

}  // namespace vh
