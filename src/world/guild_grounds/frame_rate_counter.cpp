#include "world/guild_grounds/frame_rate_counter.h"

#include <numeric>

#include "engine/base/numbers.h"
#include "engine/base/time.h"

namespace vh {

void FrameRateCounter::OnFrame() { Count(Time::RealFrameDuration()); }

void FrameRateCounter::Count(float seconds) {
    // A frame too short to measure would divide by nothing; it is as fast as a rate can say.
    SingleFrameRate = seconds > 0 ? Truncate<std::uint16_t>(1.0 / seconds) : std::numeric_limits<std::uint16_t>::max();
    if (LastFrameRates.size() >= KeptFrames) LastFrameRates.pop_front();
    LastFrameRates.push_back(SingleFrameRate);
}

std::uint16_t FrameRateCounter::AverageFrameRate() const {
    if (LastFrameRates.empty()) return 0;
    const std::uint32_t sum = std::accumulate(LastFrameRates.begin(), LastFrameRates.end(), std::uint32_t{0});
    return static_cast<std::uint16_t>(sum / LastFrameRates.size());
}

}  // namespace vh
