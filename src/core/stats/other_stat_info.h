#pragma once

#include <cstdint>

/// The experience curve.
namespace vh::OtherStatInfo {

/// The experience needed to reach `level` from the one below.
std::uint32_t NextXP(std::uint32_t level);
/// The sum of `NextXP` over the levels below `level`; it wraps from level 244 on.
std::uint32_t LevelToTotalXP(std::uint32_t level);

}  // namespace vh::OtherStatInfo
