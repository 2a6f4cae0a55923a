// Friend lists, and the notices that friends have come and gone.
#include "localserver/families/families.h"
#include "localserver/records/other_data.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr int StockFriends = 18, FriendsPerPurchase = 10;

// Worked out afresh at each call, so a purchase counts at once. With two purchases the limit is 18
// + 10 * 2 = 38.
int MaxFriends(const Player& player) {
    return StockFriends + FriendsPerPurchase * player.Own<WalletRecord>().Items.Count("more friends");
}

// Friendship is one-sided: only the sender's list changes, and the other player is not told. `Add`
// itself reports a duplicate, so its result serves as the last check.
void AddFriend(Player& player, const Message& message) {
    const std::string& name = message.GetString(0);
    const auto friends = player.Own<OtherData>().Friends;
    Require(name != player.Name && player.TheWorld.Rows.Get<Character>(name).Exists(), "there is no such player");
    Require(std::cmp_less(friends().size(), MaxFriends(player)), "the friend list is full");
    Require(friends.Add(name), "they are friends already");
    if (player.TheWorld.Online.FindPlayer(name)) player.Send("fLogOn", name);
}

void RemoveFriend(Player& player, const Message& message) {
    player.Own<OtherData>().Friends.Remove(message.GetString(0));
}

/// Tells whoever counts this player as a friend, and on arrival tells the player which of its friends are here.
void Announce(const Player& player, const char* type) {
    // Lists are stored with those who made them, so finding who counts this player as a friend
    // means looking through the list of everybody online.
    for (const Player* other : player.TheWorld.Online.Players()) {
        if (other == &player) continue;
        if (other->Own<OtherData>().Friends.Has(player.Name)) other->Send(type, player.Name);
    }
}

void SignIn(Player& player) {
    Announce(player, "fLogOn");
    for (const std::string& name : player.Own<OtherData>().Friends()) {
        if (player.TheWorld.Online.FindPlayer(name)) player.Send("fLogOn", name);
    }
}

}  // namespace

void AddFriends(World& world) {
    world.On("addFriend", AddFriend);
    world.On("reFriend", RemoveFriend);
    world.Online.SignedIn.Add(SignIn);
    // The same notice as on arrival, with another type; the leaving player needs no list of its
    // own friends.
    world.Online.SigningOut.Add([](Player& player) { Announce(player, "fLogOff"); });
}

}  // namespace vh::server
