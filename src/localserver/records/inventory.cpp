/*
 * Applies the rules for carrying items to a character's stored row. Coins are kept in a field of
 * their own and take no room, so the methods turn "coin" aside before they reach the item map.
 */
#include "localserver/records/inventory.h"

#include "localserver/records/wallet.h"
#include "localserver/world/refusal.h"

namespace vh::server {
namespace {

// Two purchases of "more items" give 21 + 7 * 2 = 35 types.
constexpr std::size_t StartingTypes = 21, TypesPerPurchase = 7;

}  // namespace

Inventory::Inventory(Store& rows, const std::string& userName)
    : Rows(rows), UserName(userName), Sheet(rows.Get<Character>(userName)) {
    Require(Sheet.Exists(), "there is no such character");
}

std::uint32_t Inventory::Count(std::string_view type) const {
    return type == CoinType ? Saturate<std::uint32_t>(Sheet.Coins()) : Sheet.Items.Count(type);
}

std::uint32_t Inventory::Spare(std::string_view type) const {
    // The smaller of the two is subtracted, so more worn than held gives 0 and does not wrap
    // around.
    return Count(type) - std::min(Count(type), Sheet.Worn(type));
}

std::size_t Inventory::MaxTypes() const {
    return StartingTypes + TypesPerPurchase * Rows.Get<WalletRecord>(UserName).Items.Count("more items");
}

bool Inventory::CanHold(std::string_view type) const {
    // A type that is already held needs no new place.
    return type == CoinType || Count(type) > 0 || Sheet.Items.TypeCount() < MaxTypes();
}

void Inventory::Give(std::string_view type, std::uint32_t amount) const {
    if (type == CoinType) return Sheet.Coins.Add(amount);
    Require(CanHold(type), "the inventory is full");
    Sheet.Items.Add(type, amount);
}

void Inventory::Take(std::string_view type, std::uint32_t amount) const {
    Require(Spare(type) >= amount, fmt::format("there is not enough {} to spare", type));
    // Widened before the minus, as an unsigned 5 would turn into 4294967291.
    if (type == CoinType) return Sheet.Coins.Add(-std::int64_t{amount});
    Sheet.Items.Add(type, -std::int64_t{amount});
}

}  // namespace vh::server
