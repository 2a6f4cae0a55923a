#pragma once

#include "localserver/store/record.h"

namespace vh::server {

/// A character's story and friends, keyed by user name.
struct OtherData : Record {
    static constexpr std::string_view Table = "PlayerOtherData";

    bool HasFlag(std::uint32_t flag) const { return Flags.Has(std::to_string(flag)); }
    /// False when it was set already.
    bool SetFlag(std::uint32_t flag) const { return Flags.Add(std::to_string(flag)); }

    ListAttribute Flags{Data, "ev"}, Friends{Data, "friends"};
    Attribute<std::uint8_t> GuildXPSharing{Data, "gXP"};
};

}  // namespace vh::server
