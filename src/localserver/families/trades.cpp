// Trading between two players: the request and its answer, then the offers, the chat and the acceptances relayed
// between them, and the exchange, which moves both sides in one request or nothing at all.
#include <set>

#include "engine/base/numbers.h"
#include "engine/base/ordered_map.h"
#include "engine/base/text.h"
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr std::size_t MostOfferedTypes = 7;

/// A player's `State`: whom it has asked, so that only they can answer.
struct TradeRequests {
    std::set<std::string> AskedPlayers;
};

/// What one side puts on the table.
struct Offer {
    std::uint32_t Coins = 0, Emeralds = 0;
    OrderedMap<std::string, std::uint32_t> Items;
};

/// A player's `State` while trading: with whom, the own offer, and whether this side has accepted it.
struct Trade {
    std::string Partner;
    Offer Own;
    bool Accepted = false;

    bool IsWith(const std::string& name) const { return !Partner.empty() && Partner == name; }
};

Player& OtherInTheRoom(const Player& player, const std::string& name) {
    Player* other = player.TheWorld.Online.FindPlayer(name);
    Require(other && other != &player && &other->CurrentRoom() == &player.CurrentRoom(), "nobody of that name is here");
    return *other;
}

/// The partner of a running trade with the player named in the message.
Player& PartnerOf(Player& player, const std::string& name) {
    Require(player.State<Trade>().IsWith(name), "there is no trade with that player");
    Player* other = player.TheWorld.Online.FindPlayer(name);
    Require(other && other->State<Trade>().IsWith(player.Name), "there is no trade with that player");
    return *other;
}

/// Ends the player's trade, if any, and tells the partner why.
void AbandonTrade(Player& player, const std::string& reason) {
    const std::string partner = player.State<Trade>().Partner;
    player.State<Trade>() = {};
    if (partner.empty()) return;
    Player* other = player.TheWorld.Online.FindPlayer(partner);
    if (!other || !other->State<Trade>().IsWith(player.Name)) return;
    other->State<Trade>() = {};
    other->Send("tradeFailed", reason);
}

void FailBoth(Player& one, Player& other, const std::string& reason) {
    one.State<Trade>() = {};
    other.State<Trade>() = {};
    one.Send("tradeFailed", reason);
    other.Send("tradeFailed", reason);
}

void Ask(Player& player, const Message& message) {
    Player& other = OtherInTheRoom(player, message.GetString(0));
    other.Send("tradeWith", player.Name);
    player.State<TradeRequests>().AskedPlayers.insert(other.Name);
}

/// "tradeReqAcc" or "tradeReqDec", to whoever asked this player. An acceptance opens the trade on both sides, and
/// ends any other that either was in.
void Answer(Player& player, const Message& message) {
    Player& asker = OtherInTheRoom(player, message.GetString(0));
    auto& asked = asker.State<TradeRequests>().AskedPlayers;
    Require(asked.contains(player.Name), "that player did not ask");
    asked.erase(player.Name);
    if (message.Type() == "tradeReqAcc") {
        for (Player* side : {&player, &asker}) AbandonTrade(*side, "the other player started another trade.");
        player.State<Trade>().Partner = asker.Name;
        asker.State<Trade>().Partner = player.Name;
    }
    asker.Send(message.Type(), player.Name);
}

/// Whether the inventory, once the own offer has left it, still has room for every new type of the other's: the
/// test by which the client lets its player accept.
bool HasRoomFor(const Player& player, const Offer& leaving, const Offer& coming) {
    const Inventory items = player.Items();
    const auto held = player.Sheet().Items();
    std::size_t types = 0;
    for (const auto& [type, count] : held) {
        if (count > leaving.Items.ValueOr(type, 0)) ++types;
    }
    for (const auto& [type, count] : coming.Items) {
        const bool kept = held.ValueOr(type, 0) > leaving.Items.ValueOr(type, 0);
        if (type != CoinType && !kept) ++types;
    }
    return types <= items.MaxTypes();
}

/// Why the side cannot give what it offers, or nothing.
std::string CannotGive(const Player& player, const Offer& offer) {
    const Inventory items = player.Items();
    if (items.Spare(CoinType) < offer.Coins) return player.Name + " does not have that many coins.";
    for (const auto& [type, count] : offer.Items) {
        const ItemStat* stats = StatsOf(type);
        if (type == CoinType || !stats || !stats->Tradeable) return player.Name + " cannot trade " + type + ".";
        if (items.Spare(type) < count) return player.Name + " does not have the items offered.";
    }
    if (offer.Emeralds > 0 && player.Own<WalletRecord>().Emeralds() < static_cast<std::int64_t>(offer.Emeralds)) {
        return player.Name + " does not have that many emeralds.";
    }
    return {};
}

void Give(const Player& from, const Player& to, const Offer& offer) {
    const Inventory given = from.Items();
    for (const auto& [type, count] : offer.Items) given.Take(type, count);
    given.Take(CoinType, offer.Coins);
    if (offer.Emeralds > 0) {
        from.Own<WalletRecord>().Emeralds.Add(-static_cast<std::int64_t>(offer.Emeralds));
        to.Own<WalletRecord>().Emeralds.Add(offer.Emeralds);
    }
}

void Receive(const Player& to, const Offer& offer) {
    const Inventory items = to.Items();
    for (const auto& [type, count] : offer.Items) items.Give(type, count);
    items.Give(CoinType, offer.Coins);
}

/// Both sides at once, or, when either cannot, neither and "tradeFailed" to both.
void Exchange(Player& one, Player& other) {
    const Offer first = one.State<Trade>().Own, second = other.State<Trade>().Own;
    std::string reason = CannotGive(one, first);
    if (reason.empty()) reason = CannotGive(other, second);
    if (reason.empty() && first.Emeralds > 0 && second.Emeralds > 0) reason = "emeralds go one way only.";
    if (reason.empty() && !HasRoomFor(one, first, second)) reason = one.Name + " has no room for the items.";
    if (reason.empty() && !HasRoomFor(other, second, first)) reason = other.Name + " has no room for the items.";
    if (!reason.empty()) return FailBoth(one, other, reason);
    // Everything leaves both inventories before anything arrives, as each client applies it.
    Give(one, other, first);
    Give(other, one, second);
    Receive(one, second);
    Receive(other, first);
    one.State<Trade>() = {};
    other.State<Trade>() = {};
    one.Send("tradeFinished");
    other.Send("tradeFinished");
}

/// The parts of a joined list, as the client reads them: split at "," with empty parts dropped.
std::vector<std::string> Pieces(const std::string& joined) {
    std::vector<std::string> parts = Split(joined, ',');
    std::erase(parts, std::string());
    return parts;
}

/// [0] the other's name, [1] coins, [2] emeralds, [3] types joined by ",", [4] their counts.
void ChangeOffer(Player& player, const Message& message) {
    Player& other = PartnerOf(player, message.GetString(0));
    // An offer that moves after either side accepted is not what was accepted.
    if (player.State<Trade>().Accepted || other.State<Trade>().Accepted) {
        return FailBoth(player, other, "the offer changed after it was accepted.");
    }
    Offer offer{message.GetUInt(1), message.GetUInt(2), {}};
    const std::vector<std::string> types = Pieces(message.GetString(3)), counts = Pieces(message.GetString(4));
    bool wellFormed = types.size() == counts.size() && types.size() <= MostOfferedTypes;
    for (std::size_t i = 0; wellFormed && i < types.size(); ++i) {
        const std::optional<std::uint32_t> count = Parse<std::uint32_t>(counts[i]);
        wellFormed = count && *count > 0 && !types[i].empty() && offer.Items.Add(types[i], *count);
    }
    if (!wellFormed) return FailBoth(player, other, "the offer could not be read.");
    player.State<Trade>().Own = offer;
    other.Send("myTState", offer.Coins, offer.Emeralds, message.GetString(3), message.GetString(4), player.Name);
}

/// [0] the words, [1] the other's name.
void Chat(Player& player, const Message& message) {
    Player& other = PartnerOf(player, message.GetString(1));
    other.Send("tMsg", message.GetString(0), player.Name);
}

/// [0] the other's name. Acceptances that cross count as final on both sides.
void Accept(Player& player, const Message& message) {
    Player& other = PartnerOf(player, message.GetString(0));
    if (other.State<Trade>().Accepted) return Exchange(player, other);
    player.State<Trade>().Accepted = true;
    other.Send("tAccepted", player.Name);
}

/// [0] the other's name: the confirmation of whoever saw the other accept.
void Confirm(Player& player, const Message& message) {
    Player& other = PartnerOf(player, message.GetString(0));
    Require(other.State<Trade>().Accepted, "nothing has been accepted yet");
    Exchange(player, other);
}

void Decline(Player& player, const Message& message) {
    Player& other = PartnerOf(player, message.GetString(0));
    player.State<Trade>() = {};
    other.State<Trade>() = {};
    other.Send("tDeclined", player.Name);
}

}  // namespace

void AddTrades(World& world) {
    world.On("tradeReqTo", Ask);
    world.On("tradeReqAcc", Answer);
    world.On("tradeReqDec", Answer);
    world.On("myTState", ChangeOffer);
    world.On("tMsg", Chat);
    world.On("tAccepted", Accept);
    world.On("tradeFinal", Confirm);
    world.On("tDeclined", Decline);
    world.Online.Leaving.Add([](Player& player) {
        player.State<TradeRequests>() = {};
        AbandonTrade(player, "the other player left.");
    });
}

}  // namespace vh::server
