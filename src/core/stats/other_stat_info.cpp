#include "core/stats/other_stat_info.h"

#include "engine/base/numbers.h"

namespace vh::OtherStatInfo {
namespace {

/// Written in single precision on purpose: the server's curve has the same rounding.
constexpr double Exponent = 3.35f;
constexpr std::uint32_t LeastXP = 25;

}  // namespace

std::uint32_t NextXP(std::uint32_t level) {
    const auto real = static_cast<float>(level);
    const double growth = std::pow(static_cast<double>(real), Exponent) * static_cast<double>(real * 20) / 5000;
    return Truncate<std::uint32_t>(std::trunc(growth) + LeastXP);
}

std::uint32_t LevelToTotalXP(std::uint32_t level) {
    std::uint32_t total = 0;
    for (std::uint32_t below = 1; below < level; ++below) total += NextXP(below);
    return total;
}

}  // namespace vh::OtherStatInfo
