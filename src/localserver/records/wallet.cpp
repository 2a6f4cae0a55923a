/*
 * Charges a user's wallet the listed price of one item.
 */
#include "localserver/records/wallet.h"

#include "localserver/world/refusal.h"

namespace vh::server {

void PayEmeraldsFor(Store& rows, const std::string& userName, std::string_view item) {
    const auto price = rows.Get<WalletPrice>(item);
    const auto wallet = rows.Get<WalletRecord>(userName);
    Require(price.Exists(), "it is not for sale");
    // An exact balance is enough: 50 emeralds pay a price of 50 and leave 0.
    Require(wallet.Emeralds() >= price.Emeralds(), "there are not enough emeralds");
    wallet.Emeralds.Add(-price.Emeralds());
}

}  // namespace vh::server
