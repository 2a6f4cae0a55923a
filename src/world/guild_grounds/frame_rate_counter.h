#pragma once

#include <cstdint>
#include <deque>

#include "engine/scene/component.h"

namespace vh {

/// Keeps the rates of the last frames as they were really drawn, so that a slow device can be told apart from a
/// moment's stutter.
class FrameRateCounter final : public Component {
public:
    static constexpr std::size_t KeptFrames = 100;

    /// Takes the rate of a frame that lasted `seconds`; a frame of no length counts as the fastest.
    void Count(float seconds);
    /// The truncated mean of `LastFrameRates`, 0 before the first frame.
    std::uint16_t AverageFrameRate() const;

    std::uint16_t SingleFrameRate = 0;
    /// Oldest first.
    std::deque<std::uint16_t> LastFrameRates;

private:
    void OnFrame() override;
};

}  // namespace vh
