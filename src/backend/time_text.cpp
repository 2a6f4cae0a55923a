/*
 * Writes times as compact UTC stamps and reads several common forms. ParseTime moves a Scanner
 * over the text from left to right, so the order of the calls is the grammar. Mistakes are not
 * reported where they occur: the scanner remembers them, and ParseTime asks once at the end.
 */
#include "backend/time_text.h"

#include <fmt/core.h>

#include "engine/base/text.h"

namespace vh {
namespace {

/// Takes a text apart from the left. A missing number spoils the whole reading.
class Scanner {
public:
    explicit Scanner(std::string_view text) : Rest(text) {}

    bool Skip(std::string_view word) {
        if (!Rest.starts_with(word)) return false;
        Rest.remove_prefix(word.size());
        return true;
    }
    bool AtDigit() const { return !Rest.empty() && Rest[0] >= '0' && Rest[0] <= '9'; }
    /// Up to `maxDigits` digits, after `separator` if that is there.
    int Number(int maxDigits, std::string_view separator = {}) {
        Skip(separator);
        Failed |= !AtDigit();
        int value = 0;
        // The limit on digits is what splits a form without separators: "20240131" is read as
        // 2024, 01 and 31.
        for (; maxDigits > 0 && AtDigit(); --maxDigits, Rest.remove_prefix(1)) value = value * 10 + (Rest[0] - '0');
        return value;
    }
    bool ReadAll() const { return !Failed && Rest.empty(); }

private:
    std::string_view Rest;
    bool Failed = false;
};

void ReadClock(Scanner& in, DateTime& time) {
    time.Hour = in.Number(2);
    time.Minute = in.Number(2, ":");
    // Seconds may be absent, so they are read if a colon or another digit follows.
    if (in.Skip(":") || in.AtDigit()) time.Second = in.Number(2);
    if (in.Skip(".")) {
        while (in.AtDigit()) in.Number(1);
    }
    if (in.Skip(" AM")) time.Hour %= 12;
    // The remainder handles twelve o'clock: 12 PM stays 12 and 11 PM becomes 23, while 12 AM above
    // becomes 0.
    if (in.Skip(" PM")) time.Hour = time.Hour % 12 + 12;
}

std::chrono::minutes ReadZone(Scanner& in) {
    in.Skip(" ");
    const int sign = in.Skip("Z") ? 0 : in.Skip("+") ? 1 : in.Skip("-") ? -1 : 0;
    if (sign == 0) return {};
    const int hours = in.Number(2);
    const int minutes = in.Skip(":") || in.AtDigit() ? in.Number(2) : 0;
    // Both "+0530" and "+05:30" give 330 minutes, and "-05:00" gives -300.
    return std::chrono::minutes(sign * (hours * 60 + minutes));
}

}  // namespace

std::string FormatTimeStamp(UtcTime time) {
    const DateTime t = DateTime::From(time);
    return fmt::format("{:04}{:02}{:02}T{:02}{:02}{:02}Z", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
}

std::optional<UtcTime> ParseTime(std::string_view text) {
    Scanner in(Trim(text));
    DateTime time;
    // A slash anywhere means month first. Otherwise the year leads.
    if (Contains(text, "/")) {
        time.Month = in.Number(2);
        time.Day = in.Number(2, "/");
        time.Year = in.Number(4, "/");
    } else {
        time.Year = in.Number(4);
        time.Month = in.Number(2, "-");
        time.Day = in.Number(2, "-");
    }
    if (in.Skip("T") || in.Skip(" ")) ReadClock(in, time);
    const std::chrono::minutes zone = ReadZone(in);
    const std::optional<UtcTime> local = time.ToUtc();
    if (!in.ReadAll() || !local) return std::nullopt;
    // The zone is how far local time is ahead, so 12:00+02:00 becomes 10:00 UTC.
    return *local - zone;
}

}  // namespace vh
