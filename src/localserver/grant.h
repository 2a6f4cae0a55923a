#pragma once

#include <optional>
#include <vector>

#include "localserver/store/store.h"

namespace vh::server {

/// A short cut to any part of the game. A client sees it the next time that it signs in.
struct Grant {
    /// Throws, with a text for the user, for an unknown character, item or area. Needs the content loaded.
    void ApplyTo(Store& rows, const std::string& name) const;

    /// Raises the character to this level, with the points of every level gained.
    std::optional<std::uint32_t> Level;
    /// Added to what the character has.
    std::uint32_t Coins = 0, Emeralds = 0;
    /// Item type strings, each with an optional count: "arrow:200".
    std::vector<std::string> Items;
    /// Skill names, each with an optional level, which replaces the level learnt: "drone:2".
    std::vector<std::string> Skills;
    /// Where the next sign-in starts.
    std::optional<int> Area;
};

}  // namespace vh::server
