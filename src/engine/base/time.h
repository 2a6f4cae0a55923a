#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/base/run_local.h"

namespace vh {

using UtcTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::milliseconds>;

/// A moment in coordinated universal time, as a calendar and a clock show it.
struct DateTime {
    int Year = 1970, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;

    static DateTime From(UtcTime time);
    /// Empty when there is no such day or time.
    std::optional<UtcTime> ToUtc() const;
    bool operator==(const DateTime&) const = default;
};

/// The game clock, which counts frames and steps and so is the same in every run, and the wall clock.
class Time {
public:
    static constexpr int FramesPerSecond = 60;
    static constexpr int StepsPerSecond = 50;
    static constexpr float FrameLength = 1.0f / FramesPerSecond;
    static constexpr float StepLength = 1.0f / StepsPerSecond;

    /// Seconds since the run began.
    static double Now() { return static_cast<double>(State->Frames) / FramesPerSecond; }
    /// Seconds since the last scene that replaced the others was loaded.
    static double SinceSceneLoad() { return Now() - State->SceneLoadedAt; }
    /// The length of the step inside a physics step, otherwise of the frame.
    static float Delta() { return State->InStep ? StepLength : FrameLength; }
    static std::uint64_t FrameCount() { return State->Frames; }
    static std::uint64_t StepCount() { return State->Steps; }
    /// How far this frame lies past the last physics step, from 0 to 1.
    static float StepFraction();
    /// What the last drawn frame really took, in seconds.
    static float RealFrameDuration() { return State->RealFrameDuration; }
    static UtcTime Utc();
    /// Seconds on the machine's steady clock, which frames do not move and the wall clock cannot set back: for how long
    /// the outside world has kept us waiting. Main thread only.
    static double Steady();

    static void SetRealFrameDuration(float seconds) { State->RealFrameDuration = seconds; }
    /// Replaces the system's wall clock for this run.
    static void SetWallClock(std::function<UtcTime()> clock) { State->WallClock = std::move(clock); }
    /// Replaces the steady clock for this run.
    static void SetSteadyClock(std::function<double()> clock) { State->SteadyClock = std::move(clock); }

private:
    friend class Engine;
    friend class Scenes;

    struct Clock {
        std::uint64_t Frames = 0, Steps = 0;
        bool InStep = false;
        double SceneLoadedAt = 0;
        float RealFrameDuration = FrameLength;
        std::function<UtcTime()> WallClock;
        std::function<double()> SteadyClock;
    };

    static bool IsStepDue() { return (State->Steps + 1) * FramesPerSecond <= State->Frames * StepsPerSecond; }

    static inline RunLocal<Clock> State;
};

}  // namespace vh
