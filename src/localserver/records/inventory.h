#pragma once

#include "localserver/records/character.h"
#include "localserver/store/store.h"

namespace vh::server {

/// What a character carries, online or not, under the client's own rules: "coin" stands for the coins, and only so
/// many types fit. It tells the client nothing.
class Inventory {
public:
    Inventory(Store& rows, const std::string& userName);

    std::uint32_t Count(std::string_view type) const;
    /// How many are held and not worn.
    std::uint32_t Spare(std::string_view type) const;
    std::size_t MaxTypes() const;
    bool CanHold(std::string_view type) const;

    /// Refuses when there is no room for a new type. Counts stop at their limits.
    void Give(std::string_view type, std::uint32_t amount = 1) const;
    /// Refuses unless that many are spare.
    void Take(std::string_view type, std::uint32_t amount = 1) const;

private:
    Store& Rows;
    std::string UserName;
    Character Sheet;
};

}  // namespace vh::server
