// The coin magnet from the emerald shop: everyone in a room learns who owns one, so coins drift to them alike.
#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

bool OwnsMagnet(const Player& player) { return player.Own<WalletRecord>().Items.Has("coin magnet"); }

void Enter(Player& player) {
    for (const Player* other : player.CurrentRoom().Players()) {
        if (other != &player && OwnsMagnet(*other)) player.Send("hasCMag", other->Name);
    }
    if (OwnsMagnet(player)) player.ToAll("hasCMag", player.Name);
}

}  // namespace

void AddCoinMagnet(World& world) { world.Online.Entered.Add(Enter); }

}  // namespace vh::server
