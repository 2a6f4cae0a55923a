// The gunman's bullets and coin shots, the drone that the room grants for a while, and the poison zones that its
// grenades leave.
#include <algorithm>
#include <cmath>

#include "core/items/other_items.h"
#include "localserver/families/enemies.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

/// A drone flies so long, and longer with each level of the skill.
constexpr double DroneSeconds = 10, DroneSecondsPerLevel = 2;
/// A zone poisons those inside once a second, by so much for each level of the skill and its multiplier.
constexpr double ZoneTickSeconds = 1;
constexpr float ZonePoisonPerLevel = 2;
/// What a client reports inside its zones; an entry older than any zone lives is forgotten.
constexpr std::size_t MostInside = 64;
constexpr double LongestInside = 30;

/// A player's `State`.
struct Drone {
    bool On = false;
    Timer End;
};

struct Inside {
    std::string Name, Tag;
    double Since = 0;
};

/// A player's `State`: who is inside any of that player's zones.
struct Zones {
    std::vector<Inside> Within;
    Timer Tick;
};

void TellBullets(const Player& player) { player.ToAll("bCount", player.Name, player.Items().Count("bullet")); }

/// Every third shot uses up a bullet; the room hears how many are left, as each copy of the gunman shoots only while
/// it has some.
void SpendBullet(Player& player, const Message&) {
    Require(player.Items().Count("bullet") > 0, "no bullets are left");
    player.Items().Take("bullet");
    TellBullets(player);
}

/// [0] the coins that a coin shot cost.
void SpendCoins(Player& player, const Message& message) {
    Require(player.Skills().Level("coin shot") > 0, "the player has not learnt the coin shot");
    const std::uint32_t coins = message.GetUInt(0);
    if (coins > 0) player.Items().Take(CoinType, coins);
}

void EndDrone(Player& player) {
    Drone& drone = player.State<Drone>();
    if (!drone.On) return;
    drone.On = false;
    drone.End.Cancel();
    player.ToAll("killDrone", player.Name);
}

/// A gunman who has learnt it gets one drone at a time, which the whole room sees until its time is up.
void CreateDrone(Player& player, const Message&) {
    const std::uint32_t level = player.Skills().Level("drone");
    Require(level > 0, "the player has not learnt the drone");
    Drone& drone = player.State<Drone>();
    if (drone.On) return;
    drone.On = true;
    player.ToAll("createDrone", player.Name);
    drone.End = player.After(DroneSeconds + DroneSecondsPerLevel * level, [&player] { EndDrone(player); });
}

void PoisonZoneTick(Player& owner) {
    Zones& zones = owner.State<Zones>();
    const double now = owner.TheWorld.Now();
    std::erase_if(zones.Within, [now](const Inside& inside) { return now - inside.Since > LongestInside; });
    if (zones.Within.empty()) return zones.Tick.Cancel();
    const std::uint32_t level = owner.Skills().Level("poison zone");
    if (level == 0) return;
    const auto amount = static_cast<std::uint32_t>(std::max(
        1.0f, std::round(owner.Skills().Value2("poison zone") * ZonePoisonPerLevel * static_cast<float>(level))));
    Room& room = owner.CurrentRoom();
    const bool pvp = Content::Stats().IsAreaPVP(room.Area);
    const std::string guild = owner.Sheet().Guild();
    for (const Inside& inside : std::vector<Inside>(zones.Within)) {
        if (inside.Tag == "Enemy") {
            PoisonEnemy(room, inside.Name, amount, owner.Name);
            continue;
        }
        Player* victim = room.FindPlayer(inside.Name);
        // Players are poisoned only where they may fight, and never by themselves or a guild mate.
        if (!pvp || !victim || victim == &owner || !victim->Sheet().IsAlive()) continue;
        if (!guild.empty() && guild == victim->Sheet().Guild()) continue;
        Poison(*victim, static_cast<std::uint16_t>(std::min<std::uint32_t>(amount, UINT16_MAX)));
    }
}

/// [0] the name of what came into one of the sender's zones, [1] its tag.
void EnterZone(Player& player, const Message& message) {
    const std::string& tag = message.GetString(1);
    Require(tag == "Enemy" || tag == "Player", "only enemies and players are poisoned");
    Require(player.Skills().Level("poison zone") > 0, "the player has not learnt the poison zone");
    Zones& zones = player.State<Zones>();
    Require(zones.Within.size() < MostInside, "too many are inside");
    zones.Within.push_back({message.GetString(0), tag, player.TheWorld.Now()});
    if (!zones.Tick.IsPending()) zones.Tick = player.Every(ZoneTickSeconds, [&player] { PoisonZoneTick(player); });
}

/// [0] and [1] as for entering. One entry goes for each exit, as one comes for each zone entered.
void ExitZone(Player& player, const Message& message) {
    std::vector<Inside>& within = player.State<Zones>().Within;
    const std::string& name = message.GetString(0);
    const std::string& tag = message.GetString(1);
    const auto found = std::find_if(within.begin(), within.end(),
                                    [&](const Inside& inside) { return inside.Name == name && inside.Tag == tag; });
    if (found != within.end()) within.erase(found);
}

void Leave(Player& player) {
    EndDrone(player);
    Zones& zones = player.State<Zones>();
    zones.Within.clear();
    zones.Tick.Cancel();
}

void Enter(Player& player) {
    // Each copy of a gunman shoots only while it holds bullets; a copy starts with none.
    if (player.Items().Count("bullet") > 0) TellBullets(player);
    for (const Player* other : player.CurrentRoom().Players()) {
        const std::uint32_t bullets = other->Items().Count("bullet");
        if (other != &player && bullets > 0) player.Send("bCount", other->Name, bullets);
    }
}

}  // namespace

void AddGunman(World& world) {
    world.On("b", SpendBullet);
    world.On("rCoin", SpendCoins);
    world.On("createDrone", CreateDrone);
    world.On("pZEn", EnterZone);
    world.On("pZEx", ExitZone);
    world.Online.Entered.Add(Enter);
    world.Online.Leaving.Add(Leave);
}

}  // namespace vh::server
