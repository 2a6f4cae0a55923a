// The handshake before two players trade: a request, and its acceptance or refusal.
#include <set>

#include "localserver/families/families.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

/// A player's `State`: whom it has asked, so that only they can answer.
struct TradeRequests {
    std::set<std::string> AskedPlayers;
};

Player& OtherInTheRoom(const Player& player, const std::string& name) {
    Player* other = player.TheWorld.Online.FindPlayer(name);
    Require(other && other != &player && &other->CurrentRoom() == &player.CurrentRoom(), "nobody of that name is here");
    return *other;
}

void Ask(Player& player, const Message& message) {
    Player& other = OtherInTheRoom(player, message.GetString(0));
    other.Send("tradeWith", player.Name);
    player.State<TradeRequests>().AskedPlayers.insert(other.Name);
}

/// "tradeReqAcc" or "tradeReqDec", to whoever asked this player.
void Answer(Player& player, const Message& message) {
    Player& asker = OtherInTheRoom(player, message.GetString(0));
    auto& asked = asker.State<TradeRequests>().AskedPlayers;
    Require(asked.contains(player.Name), "that player did not ask");
    asker.Send(message.Type(), player.Name);
    asked.erase(player.Name);
}

}  // namespace

void AddTrades(World& world) {
    world.On("tradeReqTo", Ask);
    world.On("tradeReqAcc", Answer);
    world.On("tradeReqDec", Answer);
    world.Online.Leaving.Add([](Player& player) { player.State<TradeRequests>() = {}; });
}

}  // namespace vh::server
