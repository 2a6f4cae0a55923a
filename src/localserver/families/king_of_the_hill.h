#pragma once

#include <cstdint>

namespace vh::server {

class World;

/// How a match on the hill goes; a test may shorten it.
struct HillRules {
    /// Seconds on the hill that win the match.
    double WinSeconds = 120;
    /// The jackpot at the start of a match, and what it grows by for every second of every player on the hill.
    std::uint32_t BaseJackpot = 500, JackpotPerPlayerSecond = 5;
    /// How long the winner alone may pick up his prize.
    double ClaimSeconds = 60;
};

HillRules& RulesOfTheHill(World& world);

}  // namespace vh::server
