// Who rides which mount. The riders' clients steer the mounts; the room only says who sits on which.
#include <map>

#include "localserver/families/enemies.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"
#include "localserver/world/player.h"
#include "localserver/world/refusal.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

/// A room's `State`: the rider of each ridden mount.
struct Riders {
    // Maps a mount's name to its rider's name. The key allows one rider for each mount; that a
    // player has one mount at a time is kept by the check in Ride, not by the map.
    std::map<std::string, std::string, std::less<>> OfMount;

    /// Forgets the mounts that have died since they were ridden.
    void Tidy(Room& room) {
        std::erase_if(OfMount, [&room](const auto& ridden) { return !IsLivingEnemy(room, ridden.first); });
    }
    // Searches by value, as the map is keyed the other way round. The pointer returned is to a key
    // inside the map, so it dangles once that entry is erased; null means the player is on foot.
    const std::string* MountOf(std::string_view player) const {
        for (const auto& [mount, rider] : OfMount) {
            if (rider == player) return &mount;
        }
        return nullptr;
    }
};

// [0] the mount's name.
void Ride(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& mount = message.GetString(0);
    Riders& riders = room.State<Riders>();
    // Goes before the checks: a player whose last mount died would otherwise still count as riding
    // and be refused a new one.
    riders.Tidy(room);
    Require(IsLivingEnemy(room, mount), "there is no such mount here");
    Require(player.Sheet().IsAlive(), "the dead ride nothing");
    Require(!riders.OfMount.contains(mount), "somebody rides it already");
    Require(riders.MountOf(player.Name) == nullptr, "one mount at a time");
    riders.OfMount[mount] = player.Name;
    room.ToAll("rideE", player.Name, mount);
}

/// Puts the player on foot, if he rode; everybody else in the room is told.
void GetOff(Player& player, bool toEveryone) {
    Riders& riders = player.CurrentRoom().State<Riders>();
    const std::string* mount = riders.MountOf(player.Name);
    if (!mount) return;
    // Copied because erasing the entry destroys the string that the pointer refers to, and the
    // name is still needed for the message.
    const std::string name = *mount;
    riders.OfMount.erase(name);
    if (toEveryone) {
        player.CurrentRoom().ToAll("unRideE", name);
    } else {
        player.ToOthers("unRideE", name);
    }
}

// [0] the mount's name, which must match the one that the room has for this player.
void Dismount(Player& player, const Message& message) {
    const std::string* mount = player.CurrentRoom().State<Riders>().MountOf(player.Name);
    Require(mount && *mount == message.GetString(0), "that is not the mount ridden");
    GetOff(player, true);
}

// [0] the mount's name, [1] its position, which is passed on but not kept here.
void Sync(Player& player, const Message& message) {
    const std::string* mount = player.CurrentRoom().State<Riders>().MountOf(player.Name);
    Require(mount && *mount == message.GetString(0), "only the rider moves a mount");
    player.ToOthers(Message("rideESync", *mount, message.GetVec3(1)));
}

// Tells a newcomer of the rides already under way, after dropping those whose mount has died.
void Enter(Player& player) {
    Room& room = player.CurrentRoom();
    Riders& riders = room.State<Riders>();
    riders.Tidy(room);
    for (const auto& [mount, rider] : riders.OfMount) player.Send("rideE", rider, mount);
}

}  // namespace

void AddMounts(World& world) {
    world.On("rideEnemy", Ride);
    world.On("unRideEnemy", Dismount);
    world.On("rideESync", Sync);
    world.Online.Entered.Add(Enter);
    // One who leaves is not told of his own dismount; one who dies stays in the room and is told
    // with the rest.
    world.Online.Leaving.Add([](Player& player) { GetOff(player, false); });
    world.State<VitalsHooks>().Died.Add([](Player& player, const DeathLoss&) { GetOff(player, true); });
}

}  // namespace vh::server
