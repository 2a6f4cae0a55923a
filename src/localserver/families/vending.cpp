// The vending stand of each area: players list items at their own price, others buy them one unit at a time, and the
// seller is paid. Both sides' clients have already changed their copies by the same sums, so nothing is told back but
// the stand's own news.
#include "localserver/families/vending.h"

#include <fmt/format.h>

#include "core/stats/all_stats.h"
#include "localserver/families/families.h"
#include "localserver/records/inventory.h"
#include "localserver/records/wallet.h"
#include "localserver/services/account.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"
#include "localserver/world/room.h"

namespace vh::server {
namespace {

/// One listing, keyed by a name never given before.
struct VendedItem : Record {
    static constexpr std::string_view Table = "VendedItems";

    Attribute<std::string> Stand{Data, "vndr"}, Item{Data, "i"}, Seller{Data, "p"};
    Attribute<std::uint32_t> Units{Data, "amt"}, Price{Data, "price"};
    Attribute<bool> Promoted{Data, "promot"}, Insured{Data, "ins"};
};

/// What players who were signed in have earned meanwhile.
struct Proceeds : Record {
    static constexpr std::string_view Table = "private/VendorProceeds";

    Attribute<std::uint32_t> Coins{Data, "coins"};
};

std::string StandOf(int area) { return "vendor area " + std::to_string(area); }

std::string NewKey(World& world, std::string_view kind) {
    const auto milliseconds = world.Utc().time_since_epoch().count();
    return fmt::format("{} {}{}", kind, milliseconds, world.UniqueName("-"));
}

void PayOut(Store& rows, const std::string& seller) {
    const auto owed = rows.Get<Proceeds>(seller);
    if (!owed.Exists()) return;
    if (rows.Get<Character>(seller).Exists()) Inventory(rows, seller).Give(CoinType, owed.Coins());
    rows.Delete(Proceeds::Table, seller);
}

/// [0] an item type, [1] units, [2] price each, [3] insured, [4] promoted.
void Vend(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    const std::uint32_t units = message.GetUInt(1), price = message.GetUInt(2);
    const bool insured = message.GetBoolean(3), promoted = message.GetBoolean(4);
    const ItemStat* stats = StatsOf(type);
    Require(stats && type != CoinType && units > 0, "that cannot be vended");
    Require(!(stats->CanBuy && type.find('_') == std::string::npos && price >= stats->Worth()),
            "a shop sells it for less");
    if (insured) PayEmeraldsFor(player.TheWorld.Rows, player.Name, "vendor insurance");
    if (promoted) PayEmeraldsFor(player.TheWorld.Rows, player.Name, "vendor promotion");
    player.Items().Take(type, units);

    const std::string key = NewKey(player.TheWorld, "listing");
    const auto listing = player.TheWorld.Rows.Get<VendedItem>(key);
    listing.Stand.Set(StandOf(player.CurrentRoom().Area));
    listing.Item.Set(type);
    listing.Units.Set(units);
    listing.Price.Set(price);
    listing.Seller.Set(player.Name);
    if (promoted) listing.Promoted.Set(true);
    if (insured) listing.Insured.Set(true);
    player.ToAll("vendorIGive", key);
}

/// [0] a listing's key: one unit of it.
void BuyListed(Player& player, const Message& message) {
    const std::string& key = message.GetString(0);
    Store& rows = player.TheWorld.Rows;
    const auto listing = rows.Get<VendedItem>(key);
    Require(listing.Exists() && listing.Units() > 0, "that is no longer for sale");
    Require(listing.Stand() == StandOf(player.CurrentRoom().Area), "that stand is in another area");
    const std::uint32_t price = listing.Price();
    const Inventory items = player.Items();
    items.Take(CoinType, price);
    items.Give(listing.Item());
    PaySeller(player.TheWorld, listing.Seller(), price);
    if (listing.Units() <= 1) {
        rows.Delete(VendedItem::Table, key);
    } else {
        listing.Units.Set(listing.Units() - 1);
    }
    player.ToAll("vendorIRemove", key);
}

struct Listing {
    const char* Seller;
    const char* Item;
    std::uint32_t Units, Price;
    bool Promoted;
};

/// Wares already on the village's stand when a world begins, from traders who never sign in and have no character, so
/// what they earn goes nowhere.
constexpr Listing FirstListings[] = {
    {"Brindle", "iron sword_s2", 1, 900, true},
    {"Brindle", "stage 1 fire rune", 4, 180, false},
    {"Brindle", "stage 2 sharpening stone", 2, 420, false},
    {"Maple", "ranger tunic_c62", 1, 350, true},
    {"Maple", "monster bone", 12, 6, false},
    {"Maple", "leather boots", 2, 25, false},
    {"Maple", "stage 1 poison rune", 3, 150, false},
};

}  // namespace

void PaySeller(World& world, const std::string& seller, std::uint32_t coins) {
    if (world.Online.FindPlayer(seller)) {
        world.Rows.Get<Proceeds>(seller).Coins.Add(coins);
    } else if (world.Rows.Get<Character>(seller).Exists()) {
        Inventory(world.Rows, seller).Give(CoinType, coins);
    }
}

void AddVending(World& world) {
    world.On("vendItem", Vend);
    world.On("buyVItem", BuyListed);
    world.Online.SigningOut.Add([](Player& player) { PayOut(player.TheWorld.Rows, player.Name); });
    // Whoever was signed in when the server stopped is paid now.
    world.Started.Add([](World& started) {
        for (const std::string& seller : started.Rows.Keys(Proceeds::Table)) PayOut(started.Rows, seller);
    });
    world.Seed("vending listings", [&world](Store& rows) {
        // Nobody may take their names, and so be paid for what they sell.
        for (const char* trader : {"Brindle", "Maple"}) Account::ReserveName(rows, trader);
        for (const Listing& seeded : FirstListings) {
            const auto listing = rows.Get<VendedItem>(NewKey(world, "listing"));
            listing.Stand.Set(StandOf(1));
            listing.Item.Set(seeded.Item);
            listing.Units.Set(seeded.Units);
            listing.Price.Set(seeded.Price);
            listing.Seller.Set(seeded.Seller);
            if (seeded.Promoted) listing.Promoted.Set(true);
        }
        for (const auto& [key, emeralds] : {std::pair{"vendor insurance", 5}, std::pair{"vendor promotion", 10}}) {
            const auto price = rows.Get<WalletPrice>(key);
            if (!price.Exists()) price.Emeralds.Set(emeralds);
        }
    });
}

}  // namespace vh::server
