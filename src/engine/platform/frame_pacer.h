#pragma once

#include <chrono>

#include "engine/base/time.h"

namespace vh {

/// Keeps the logic frames in step with real time, however long a picture takes to draw.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration FrameLength = Clock::duration(std::chrono::seconds(1)) / Time::FramesPerSecond;
    /// Time lost beyond this, as in a suspend, is given up rather than replayed.
    static constexpr int MostFramesAtOnce = Time::FramesPerSecond / 4;

    explicit FramePacer(Clock::time_point start) : Next(start) {}

    /// How many frames must run now; they count as run.
    int TakeDueFrames(Clock::time_point now) {
        if (now < Next) return 0;
        const auto due = (now - Next) / FrameLength + 1;
        Next += due * FrameLength;
        return due < MostFramesAtOnce ? static_cast<int>(due) : MostFramesAtOnce;
    }

    /// When that many more frames will be due.
    Clock::time_point DueTime(int frames) const { return Next + (frames - 1) * FrameLength; }

private:
    Clock::time_point Next;
};

}  // namespace vh
