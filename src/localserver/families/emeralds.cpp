// The emerald market, where players sell emeralds to each other for coins; the fame that the room works out for a
// player; the coins given to the hall of fame; and the donation drone's schedule. A buyer's client has already taken
// the coins it agreed to pay, and a donor's the coins given, so those are stored silently.
#include <fmt/format.h>

#include "engine/base/numbers.h"
#include "localserver/families/families.h"
#include "localserver/families/vending.h"
#include "localserver/records/inventory.h"
#include "localserver/records/wallet.h"
#include "localserver/services/account.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::uint32_t LowestPrice = 10;
constexpr std::uint16_t FewestEmeralds = 3;
constexpr int ScheduledDays = 10;

/// A lot of emeralds on sale, keyed by a name never given before.
struct EmeraldLot : Record {
    static constexpr std::string_view Table = "VendedEmeralds";

    Attribute<std::uint32_t> Cost{Data, "cost"}, Amount{Data, "amt"};
    Attribute<std::string> Seller{Data, "player"};
};

/// What makes a player famous, keyed by user name.
struct FameRecord : Record {
    static constexpr std::string_view Table = "FameRecords";

    Attribute<std::uint32_t> HallDonation{Data, "hallDon"}, Statues{Data, "statue"}, Shouts{Data, "shouts"};
    Attribute<std::uint16_t> Fr{Data, "fr"};
};

/// One day of the drone's schedule, keyed by the day as "1/5/2027".
struct DonationDate : Record {
    static constexpr std::string_view Table = "DonationDates";

    Attribute<std::string> Time{Data, "time"};
    Attribute<std::uint16_t> Area{Data, "area"};
};

std::string LotKey(World& world) {
    return fmt::format("lot {}{}", world.Utc().time_since_epoch().count(), world.UniqueName("-"));
}

/// [0] emeralds, [1] coins for each.
void SellEmeralds(Player& player, const Message& message) {
    const std::uint16_t emeralds = message.GetUShort(0);
    const std::uint32_t price = message.GetUInt(1);
    if (price < LowestPrice) return player.Send("vendEFail", std::string("Please enter a higher price."));
    if (emeralds < FewestEmeralds) return player.Send("vendEFail", std::string("You must sell at least 3 emeralds."));
    const auto wallet = player.Own<WalletRecord>();
    if (wallet.Emeralds() < emeralds)
        return player.Send("vendEFail", std::string("You do not own that many emeralds."));
    wallet.Emeralds.Add(-emeralds);
    const auto lot = player.TheWorld.Rows.Get<EmeraldLot>(LotKey(player.TheWorld));
    lot.Cost.Set(price);
    lot.Amount.Set(emeralds);
    lot.Seller.Set(player.Name);
    player.Send("vendESuccess");
    player.TheWorld.Online.ToEveryone("emVendChange", true);
}

/// [0] a lot's key, [1] emeralds to take from it.
void BuyEmeralds(Player& player, const Message& message) {
    const std::string& key = message.GetString(0);
    const std::uint16_t emeralds = message.GetUShort(1);
    Store& rows = player.TheWorld.Rows;
    const auto lot = rows.Get<EmeraldLot>(key);
    if (!lot.Exists()) return player.Send("vendEmBuyFail", std::string("Those emeralds have been sold already."));
    if (emeralds == 0 || emeralds > lot.Amount()) {
        return player.Send("vendEmBuyFail", std::string("Not that many emeralds are for sale."));
    }
    // Up to 65,535 emeralds at up to 4,294,967,295 coins each.
    const std::uint64_t cost = std::uint64_t{lot.Cost()} * emeralds;
    const Character sheet = player.Sheet();
    if (sheet.Coins() < 0 || static_cast<std::uint64_t>(sheet.Coins()) < cost) {
        return player.Send("vendEmBuyFail", std::string("You do not have enough money."));
    }
    player.Items().Take(CoinType, static_cast<std::uint32_t>(cost));
    player.Own<WalletRecord>().Emeralds.Add(emeralds);
    PaySeller(player.TheWorld, lot.Seller(), static_cast<std::uint32_t>(cost));
    if (lot.Amount() == emeralds) {
        rows.Delete(EmeraldLot::Table, key);
    } else {
        lot.Amount.Set(lot.Amount() - emeralds);
    }
    // The buyer hears first, then everyone that the market changed.
    player.Send("vendEmBuySuccess");
    player.TheWorld.Online.ToEveryone("emVendChange", false);
}

/// Whatever the player has on sale comes back to the wallet.
void RetrieveEmeralds(Player& player, const Message&) {
    Store& rows = player.TheWorld.Rows;
    std::uint32_t returned = 0;
    for (const std::string& key : rows.Keys(EmeraldLot::Table)) {
        const auto lot = rows.Get<EmeraldLot>(key);
        if (lot.Seller() != player.Name) continue;
        returned += lot.Amount();
        rows.Delete(EmeraldLot::Table, key);
    }
    Require(returned > 0, "nothing is on sale");
    player.Own<WalletRecord>().Emeralds.Add(returned);
    player.TheWorld.Online.ToEveryone("emVendChange", false);
}

/// Level, coins given to the hall, guild, shouts and statues; the client shows the parts and the sum.
void Fame(Player& player, const Message&) {
    const Character sheet = player.Sheet();
    const auto record = player.TheWorld.Rows.Get<FameRecord>(player.Name);
    const auto levelFame = Saturate<std::uint16_t>(std::int64_t{sheet.Level()} * 5);
    const std::uint32_t donationFame = record.HallDonation() / 100;
    const std::uint16_t guildFame = sheet.Guild().empty() ? 0 : 25;
    const auto shoutFame = Saturate<std::uint16_t>(std::int64_t{record.Shouts()} * 2);
    const auto statueFame = Saturate<std::uint16_t>(record.Statues());
    const std::uint16_t fr = record.Fr();
    const auto shouts = Saturate<std::uint16_t>(record.Shouts());
    const auto frFame = Truncate<std::uint16_t>(static_cast<float>(fr) * 1.08f);
    const auto total =
        Saturate<std::uint32_t>(std::int64_t{levelFame} + donationFame + guildFame + shoutFame + statueFame + frFame);
    player.Send("fameGot", levelFame, donationFame, guildFame, shoutFame, statueFame, fr, shouts, total);
}

/// [0] coins.
void Donate(Player& player, const Message& message) {
    const std::uint32_t coins = message.GetUInt(0);
    Require(coins > 0, "nothing was given");
    player.Items().Take(CoinType, coins);
    player.TheWorld.Rows.Get<FameRecord>(player.Name).HallDonation.Add(coins);
}

/// "name,coins" of the largest gift to the hall.
std::string MostDonated(Store& rows) {
    std::string donor = "nobody";
    std::uint32_t most = 0;
    rows.ForEach<FameRecord>([&](const std::string& name, const FameRecord& record) {
        if (record.HallDonation() > most) std::tie(donor, most) = std::pair(name, record.HallDonation());
    });
    return fmt::format("{},{}", donor, most);
}

/// Keeps the drone's schedule filled for the days ahead: one drop a day, in the evening, going round the areas.
void ScheduleDrops(World& world) {
    constexpr std::uint16_t Areas[] = {1, 5, 2};
    constexpr const char* Times[] = {"18:00", "19:30", "17:15", "20:00"};
    for (int day = 0; day < ScheduledDays; ++day) {
        const DateTime date = DateTime::From(world.Utc() + std::chrono::days(day));
        const auto row = world.Rows.Get<DonationDate>(fmt::format("{}/{}/{}", date.Month, date.Day, date.Year));
        if (row.Exists()) continue;
        const int turn = date.Day + date.Month;
        row.Time.Set(Times[turn % std::size(Times)]);
        row.Area.Set(Areas[turn % std::size(Areas)]);
    }
}

struct SeededSeller {
    const char* Name;
    std::uint16_t Emeralds;
    std::uint32_t Cost;
};

constexpr SeededSeller FirstLots[] = {{"Brindle", 40, 600}, {"Maple", 12, 450}, {"Maple", 25, 520}};

}  // namespace

void AddEmeralds(World& world) {
    world.On("vendEm", SellEmeralds);
    world.On("buyVendorEm", BuyEmeralds);
    world.On("retrieveEm", RetrieveEmeralds);
    world.On("getFame", Fame);
    world.On("hallDonate", Donate);
    world.OnGet("/streaming/mostHallDonation.php", [&world](const WebRequest&) { return MostDonated(world.Rows); });
    world.Started.Add([](World& started) {
        ScheduleDrops(started);
        started.Every(3600, [&started] { ScheduleDrops(started); });
    });
    world.Seed("emerald lots and fame", [&world](Store& rows) {
        for (const SeededSeller& seller : FirstLots) {
            Account::ReserveName(rows, seller.Name);
            const auto lot = rows.Get<EmeraldLot>(LotKey(world));
            lot.Cost.Set(seller.Cost);
            lot.Amount.Set(seller.Emeralds);
            lot.Seller.Set(seller.Name);
        }
        rows.Get<FameRecord>("Brindle").HallDonation.Set(125000);
        rows.Get<FameRecord>("Brindle").Statues.Set(2);
        rows.Get<FameRecord>("Maple").HallDonation.Set(48000);
        rows.Get<FameRecord>("Maple").Shouts.Set(14);
        rows.Get<FameRecord>("Maple").Fr.Set(30);
    });
}

}  // namespace vh::server
