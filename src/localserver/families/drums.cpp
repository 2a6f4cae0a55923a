// Drum kits: a player who bought one in the emerald shop asks to set it up where he stands and to take it down again;
// the room sees both, and a newcomer sees who drums. The client has already found the place fit.
#include <set>

#include "localserver/families/families.h"
#include "localserver/records/wallet.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

constexpr const char* KitItem = "drum kit";

/// A room's `State`: who drums there.
struct Drummers {
    std::set<std::string> Names;
};

void StartDrumming(Player& player, const Message&) {
    Require(player.Own<WalletRecord>().Items.Has(KitItem), "that player has no drum kit");
    Require(player.Sheet().IsAlive(), "the dead play no drums");
    Drummers& drummers = player.CurrentRoom().State<Drummers>();
    Require(!drummers.Names.contains(player.Name), "that player drums already");
    drummers.Names.insert(player.Name);
    player.ToAll("playDrums", player.Name);
}

void StopDrumming(Player& player, const Message&) {
    Drummers& drummers = player.CurrentRoom().State<Drummers>();
    if (drummers.Names.erase(player.Name) == 0) return;
    player.ToAll("stopDrums", player.Name);
}

void Enter(Player& player) {
    for (const std::string& name : player.CurrentRoom().State<Drummers>().Names) player.Send("playDrums", name);
}

void Leave(Player& player) {
    Drummers& drummers = player.CurrentRoom().State<Drummers>();
    if (drummers.Names.erase(player.Name) == 0) return;
    player.ToOthers("stopDrums", player.Name);
}

}  // namespace

void AddDrums(World& world) {
    world.On("playDrums", StartDrumming);
    world.On("stopDrums", StopDrumming);
    world.Online.Entered.Add(Enter);
    world.Online.Leaving.Add(Leave);
}

}  // namespace vh::server
