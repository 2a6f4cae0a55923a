// The emerald shop: each purchase takes the price in "WalletItems" from the buyer's wallet and grants what was bought;
// a shout goes to every player of the game. The client has already tested the balance and says nothing more, so
// nothing here is answered but what the client shows.
#include "localserver/families/families.h"
#include "localserver/families/progress.h"
#include "localserver/families/vitals.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr int MostRepeatPurchases = 4;
constexpr std::uint32_t MostGuildExpansions = 3;
constexpr std::uint32_t ResetHealth = 20;

/// The guild's purchases, on the row of "Guilds" that the guild family keeps.
struct GuildPurchases : Record {
    static constexpr std::string_view Table = "Guilds";

    Attribute<bool> Sharing{Data, "share"};
    Attribute<std::uint32_t> Expansions{Data, "expands"};
};

/// Shouts count towards fame.
struct ShoutCount : Record {
    static constexpr std::string_view Table = "FameRecords";

    Attribute<std::uint32_t> Shouts{Data, "shouts"};
};

/// Takes the price and puts the wallet item among the player's.
void Purchase(const Player& player, std::string_view item) {
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, item);
    player.Own<WalletRecord>().Items.Append(item);
}

/// A wallet item that is bought once.
World::Handler Once(std::string_view item) {
    return [item](Player& player, const Message&) {
        Require(!player.Own<WalletRecord>().Items.Has(item), "that has been bought already");
        Purchase(player, item);
    };
}

/// A wallet item that is bought up to four times.
World::Handler UpToFour(std::string_view item) {
    return [item](Player& player, const Message& message) {
        Require(player.Own<WalletRecord>().Items.Count(item) < MostRepeatPurchases, "that is bought out");
        Purchase(player, item);
        // The client makes room for the new item types when it hears of the purchase.
        if (message.Type() == "pvMoreItemsBuy") player.Send("pvMoreItemsBuy");
    };
}

GuildPurchases GuildOf(const Player& player) {
    const std::string guild = player.Sheet().Guild();
    Require(!guild.empty(), "this player has no guild");
    const auto row = player.TheWorld.Rows.Get<GuildPurchases>(guild);
    Require(row.Exists(), "there is no such guild");
    return row;
}

/// Every ability back to its least, and the points of every level to spend again, as the client does it.
void ResetPoints(Player& player, const Message&) {
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, "points reset");
    const Character sheet = player.Sheet();
    for (const auto* ability : {&sheet.Expertise, &sheet.Defense, &sheet.Strength, &sheet.Archery, &sheet.Artillery,
                                &sheet.Magic, &sheet.Finesse}) {
        ability->Set(1);
    }
    sheet.BaseTotalHealth.Set(ResetHealth);
    sheet.TotalMP.Set(0);
    sheet.Points.Set(static_cast<std::int32_t>(std::min<std::uint64_t>(std::uint64_t{sheet.Level()} * PointsPerLevel,
                                                                       std::numeric_limits<std::int32_t>::max())));
    StoreHealth(player, std::min<std::int64_t>(FullTotalHealth(player), ResetHealth));
    StoreMP(player, 0);
    player.ToAll("pointsReset", player.Name);
}

void ResetSkills(Player& player, const Message&) {
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, "skill reset");
    const SkillSet skills = player.Skills();
    for (const auto& [skill, level] : skills.Learnt()) skills.SetLevel(skill, 0);
    skills.Points.Set(player.Sheet().Level() * SkillPointsPerLevel);
    player.ToAll("skillReset", player.Name);
}

void BuyColorizer(Player& player, const Message&) {
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, "colorize");
    // The client has given it to itself; an inventory without room refuses the whole purchase.
    player.Items().Give("colorizer");
}

void BuyGlobalSharing(Player& player, const Message&) {
    const GuildPurchases guild = GuildOf(player);
    Require(!guild.Sharing(), "the guild shares already");
    Purchase(player, "guild global XP");
    guild.Sharing.Set(true);
}

void BuyGuildExpansion(Player& player, const Message&) {
    const GuildPurchases guild = GuildOf(player);
    Require(guild.Expansions() < MostGuildExpansions, "the guild is as large as it gets");
    Purchase(player, "guild increase");
    guild.Expansions.Set(guild.Expansions() + 1);
}

/// [0] the words, [1] red, [2] green, [3] blue. Everyone hears it, with the shouter's name last.
void Shout(Player& player, const Message& message) {
    const std::string& words = message.GetString(0);
    const float red = message.GetFloat(1), green = message.GetFloat(2), blue = message.GetFloat(3);
    // The words go into every chat box as markup.
    Require(words.find_first_of("<>") == std::string::npos, "a shout cannot hold markup");
    PayEmeraldsFor(player.TheWorld.Rows, player.Name, "shout");
    player.TheWorld.Rows.Get<ShoutCount>(player.Name).Shouts.Add(1);
    player.TheWorld.Online.ToEveryone("shout", words, red, green, blue, player.Name);
}

/// What everything costs, for a world that has no price yet.
constexpr std::pair<const char*, int> Prices[] = {
    {"guild increase", 120},  {"portal booth", 50},     {"cosmeticchange", 20},
    {"emoji pack", 25},       {"guild global XP", 150}, {"points reset", 30},
    {"skill reset", 30},      {"more friends", 20},     {"shout", 5},
    {"more items", 40},       {"bank items", 60},       {"drum kit", 45},
    {"colorize", 10},         {"dances", 25},           {"custom menu", 15},
    {"guild flag", 80},       {"coin magnet", 70},      {"vendor insurance", 5},
    {"vendor promotion", 10}, {"billboard rental", 30},
};

}  // namespace

void AddEmeraldShop(World& world) {
    world.On("emojiBuy", Once("emoji pack"));
    world.On("pointResetBuy", ResetPoints);
    world.On("skillsResetBuy", ResetSkills);
    world.On("pvMoreItemsBuy", UpToFour("more items"));
    world.On("pvDrumKitBuy", Once("drum kit"));
    world.On("pvColorizer", BuyColorizer);
    world.On("pvDancesBuy", Once("dances"));
    world.On("pvBankItems", Once("bank items"));
    world.On("pvGFlag", Once("guild flag"));
    world.On("pvMoreFriendsBuy", UpToFour("more friends"));
    world.On("pvGuildGlobalBuy", BuyGlobalSharing);
    world.On("pvBooth", Once("portal booth"));
    world.On("pvMagnet", Once("coin magnet"));
    world.On("pvGMembers", BuyGuildExpansion);
    world.On("shout", Shout);
    world.Seed("emerald shop prices", [](Store& rows) {
        for (const auto& [item, emeralds] : Prices) {
            const auto price = rows.Get<WalletPrice>(item);
            if (!price.Exists()) price.Emeralds.Set(emeralds);
        }
    });
}

}  // namespace vh::server
