/*
 * Turns moments into calendar fields and back, and answers the clock questions that need more than
 * a field of the run's shared `State`. The wall and steady clocks ask the run's replacement first
 * and the system otherwise.
 */
#include "engine/base/time.h"

namespace vh {

using namespace std::chrono;

DateTime DateTime::From(UtcTime time) {
    const auto midnight = floor<days>(time);
    const year_month_day date(midnight);
    // Rounding down, not towards zero, keeps this from 0 to 86399 even for moments before 1970.
    const auto second = static_cast<int>(floor<seconds>(time - midnight).count());
    return {static_cast<int>(date.year()),
            static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())),
            second / 3600,
            second / 60 % 60,
            second % 60};
}

std::optional<UtcTime> DateTime::ToUtc() const {
    const auto within = [](int value, int low, int high) { return value >= low && value <= high; };
    if (!within(Year, 1, 9999) || !within(Month, 1, 12) || !within(Day, 1, 31)) return std::nullopt;
    if (!within(Hour, 0, 23) || !within(Minute, 0, 59) || !within(Second, 0, 59)) return std::nullopt;
    const year_month_day date = year(Year) / Month / Day;
    // The ranges let 31 April through; only the calendar rejects it.
    if (!date.ok()) return std::nullopt;
    return sys_days(date) + hours(Hour) + minutes(Minute) + seconds(Second);
}

float Time::StepFraction() {
    // With 2 frames and 1 step, (100 - 60) / 60 gives 0.67. The unsigned difference cannot wrap
    // while steps are taken only when `IsStepDue` allows them.
    return static_cast<float>(State->Frames * StepsPerSecond - State->Steps * FramesPerSecond) / FramesPerSecond;
}

UtcTime Time::Utc() {
    return RunStorage::Exists() && State->WallClock ? State->WallClock() : floor<milliseconds>(system_clock::now());
}

double Time::Steady() {
    if (RunStorage::Exists() && State->SteadyClock) return State->SteadyClock();
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace vh
