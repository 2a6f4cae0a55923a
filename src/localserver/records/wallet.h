#pragma once

#include "localserver/store/store.h"

namespace vh::server {

/// A user's emeralds and what they bought with them, keyed by user name.
struct WalletRecord : Record {
    static constexpr std::string_view Table = "WalletUsers";

    Attribute<std::int32_t> Emeralds{Data, "emeralds"};
    /// A key is repeated for each unit owned.
    ListAttribute Items{Data, "items"};
};

/// What something costs in the emerald shop, keyed by its wallet item key.
struct WalletPrice : Record {
    static constexpr std::string_view Table = "WalletItems";

    Attribute<std::int32_t> Emeralds{Data, "emeralds"};
};

/// Takes the price of `item` from the user's wallet; refuses when it is not for sale or costs too much.
void PayEmeraldsFor(Store& rows, const std::string& userName, std::string_view item);

}  // namespace vh::server
