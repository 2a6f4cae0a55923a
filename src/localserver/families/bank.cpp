// The bank and the bargain bins. Coins and stacks move between a character's inventory and its row of "Banks" as the
// client has already shown them; a bin sells its item for half its worth and buys one for 45%.
#include "core/items/defensive_stat.h"
#include "core/items/weapon_stat.h"
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"
#include "localserver/world/room.h"

namespace vh::server {
namespace {

constexpr std::string_view StorageItem = "bank items";
/// As many slots as the bank window has.
constexpr std::size_t BankSlots = 14;
constexpr float BinSellShare = 0.45f;

/// A character's bank, keyed by user name.
struct BankRecord : Record {
    static constexpr std::string_view Table = "Banks";

    Attribute<std::uint32_t> Coins{Data, "coin"};
    /// Item type to how many.
    Row& Items() const { return Data.Map("items"); }
};

/// A bin in an area, keyed by its object name in the scene.
struct BinRecord : Record {
    static constexpr std::string_view Table = "BargainBins";

    Attribute<std::string> ItemName{Data, "itemName", "none"};
    Attribute<std::uint32_t> Limit{Data, "limit"};
};

/// What a bin reckons an item to be worth: with its upgrades for weapons and armour.
std::uint32_t BinWorth(const std::string& type) {
    const ItemStat* stats = StatsOf(type);
    if (!stats) return 0;
    const bool upgradable = dynamic_cast<const WeaponStat*>(stats) || dynamic_cast<const DefensiveStat*>(stats);
    return upgradable ? stats->TotalWorth(type) : stats->Worth();
}

BankRecord BankOf(const Player& player) { return player.TheWorld.Rows.Get<BankRecord>(player.Name); }

void Deposit(Player& player, const Message& message) {
    const std::uint32_t amount = message.GetUInt(0);
    Require(amount > 0, "nothing was paid in");
    const BankRecord bank = BankOf(player);
    Require(std::uint64_t{bank.Coins()} + amount <= UINT32_MAX, "the bank cannot hold that much");
    player.Items().Take(CoinType, amount);
    bank.Coins.Set(bank.Coins() + amount);
}

void Withdraw(Player& player, const Message& message) {
    const std::uint32_t amount = message.GetUInt(0);
    const BankRecord bank = BankOf(player);
    Require(amount > 0 && bank.Coins() >= amount, "the bank holds less than that");
    bank.Coins.Set(bank.Coins() - amount);
    player.Items().Give(CoinType, amount);
}

/// [0] an item type: every one held goes to the bank, for a player who bought item storage.
void StoreInBank(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    Require(player.Own<WalletRecord>().Items.Has(StorageItem), "this player keeps no items in the bank");
    Require(type != CoinType && StatsOf(type), "that cannot be stored");
    const Inventory items = player.Items();
    const std::uint32_t amount = items.Count(type);
    Require(amount > 0 && items.Spare(type) == amount, "nothing of that type can be stored");
    Row& stored = BankOf(player).Items();
    Require(stored.Has(type) || stored.Entries().size() < BankSlots, "the bank is full");
    items.Take(type, amount);
    stored.SetNumber(type, stored.Number(type) + amount);
}

/// [0] an item type: its whole stack comes back.
void Retrieve(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    Row& stored = BankOf(player).Items();
    Require(stored.Has(type), "the bank holds none of that");
    const auto amount = Truncate<std::uint32_t>(stored.Number(type));
    player.Items().Give(type, amount);
    stored.Remove(type);
}

/// [0] the bin's name. The buyer hears of the purchase before the room hears that the bin is empty.
void BuyFromBin(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const BinRecord bin = player.TheWorld.Rows.Get<BinRecord>(name);
    const std::string item = bin.ItemName();
    Require(bin.Exists() && item != "none", "that bin is empty");
    const std::uint32_t price = BinWorth(item) / 2;
    const Inventory items = player.Items();
    items.Take(CoinType, price);
    items.Give(item);
    bin.ItemName.Set("none");
    player.Send("bargainBuySuccess", item, price);
    player.ToAll("binChange", name, std::string("none"));
}

/// [0] the bin's name, [1] the item type that goes into it.
void SellToBin(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const std::string& item = message.GetString(1);
    const BinRecord bin = player.TheWorld.Rows.Get<BinRecord>(name);
    const ItemStat* stats = StatsOf(item);
    Require(bin.Exists() && bin.ItemName() == "none", "that bin is full");
    Require(stats && item != CoinType && stats->Worth() <= bin.Limit(), "that is worth too much for the bin");
    const Inventory items = player.Items();
    items.Take(item);
    items.Give(CoinType, Truncate<std::uint32_t>(static_cast<float>(BinWorth(item)) * BinSellShare));
    bin.ItemName.Set(item);
    player.Send("bargainSellSuccess", item);
    player.ToAll("binChange", name, item);
}

}  // namespace

void AddBank(World& world) {
    world.On("bankD", Deposit);
    world.On("bankW", Withdraw);
    world.On("storeItem", StoreInBank);
    world.On("retrieveItem", Retrieve);
    world.On("buyBargainItem", BuyFromBin);
    world.On("sellBargainItem", SellToBin);
    // The bins of the village square: one with something in it, one waiting for an item.
    world.Seed("village bargain bins", [](vh::server::Store& rows) {
        const BinRecord full = rows.Get<BinRecord>("bargain bin 1");
        full.ItemName.Set("knight sword_s2_f1");
        full.Limit.Set(5000);
        const BinRecord empty = rows.Get<BinRecord>("bargain bin 2");
        empty.ItemName.Set("none");
        empty.Limit.Set(1000);
    });
}

}  // namespace vh::server
