// The objects of an area whose state the room keeps: breakables that players smash and that mend after a while, and
// the hazards that hurt, set alight and put out the players who meet them.
#include "core/items/weapon_stat.h"
#include "localserver/families/families.h"
#include "localserver/families/vitals.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

/// How long a broken thing lies broken.
constexpr double MendSeconds = 60;
/// A burn lasts so many ticks, one a second, unless water ends it.
constexpr int BurnTicks = 5;
constexpr std::uint32_t BurnPowerPerPoint = 5;
constexpr std::uint8_t Physical = 0, Electric = 3;

struct Breakable {
    std::uint16_t Health = 10, TotalHealth = 10;
};

/// A room's `State`: its breakables by object name, whole as the scene places them.
struct Breakables {
    std::map<std::string, Breakable, std::less<>> ByName;
    bool Read = false;
};

/// A player's `State`.
struct Burning {
    Timer Ticks;
    int TicksLeft = 0;
};

Breakables& BreakablesOf(Room& room) {
    Breakables& breakables = room.State<Breakables>();
    if (breakables.Read) return breakables;
    for (const PlacedComponent& placed : Content::Find(room.Area, "DamageableObject")) {
        const auto total = placed.Number<std::uint16_t>("TotalHealth", 10);
        breakables.ByName[placed.ObjectName] = {std::min(placed.Number<std::uint16_t>("Health", 10), total), total};
    }
    breakables.Read = true;
    return breakables;
}

/// A plain blow on a thing: a share of the weapon's power, twice that with the tip of a whip.
std::uint16_t BlowOf(const Player& player, bool primary, bool tip) {
    const Character sheet = player.Sheet();
    const auto* weapon = StatsOf<WeaponStat>(primary ? sheet.Weapon() : sheet.Weapon2());
    const std::uint32_t blow = 1 + (weapon ? weapon->Power / 4 : 0);
    return Saturate<std::uint16_t>(tip ? 2 * blow : blow);
}

void HitObject(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    Breakables& breakables = BreakablesOf(room);
    const std::string& name = message.GetString(0);
    const auto found = breakables.ByName.find(name);
    Require(found != breakables.ByName.end(), "there is no such breakable here");
    Breakable& thing = found->second;
    Require(thing.Health > 0, "it is broken already");
    const std::uint16_t blow = BlowOf(player, message.GetBoolean(1), message.GetBoolean(2, false));
    thing.Health = thing.Health > blow ? static_cast<std::uint16_t>(thing.Health - blow) : std::uint16_t{0};
    room.ToAll("dmgObj", name, thing.Health, std::uint32_t{blow});
    if (thing.Health > 0) return;
    room.After(MendSeconds, [&room, name] {
        Breakable& mended = BreakablesOf(room).ByName[name];
        mended.Health = mended.TotalHealth;
        room.ToAll("dmgObjInfo", name, mended.Health, mended.TotalHealth);
    });
}

/// A newcomer sees what lies broken or cracked.
void ShowBreakables(Player& player) {
    for (const auto& [name, thing] : BreakablesOf(player.CurrentRoom()).ByName) {
        if (thing.Health != thing.TotalHealth) player.Send("dmgObjInfo", name, thing.Health, thing.TotalHealth);
    }
}

void TouchHazard(Player& player, const Message& message) {
    const std::uint32_t power = message.GetUInt(0);
    const std::uint8_t kind = message.GetByte(1);
    Require(kind == Physical || kind == Electric, "that kind of harm is not dealt by touch");
    if (kind == Physical) return Damage(player, power);
    Shock(player, power);
}

void PutOut(Player& player, bool hiss) {
    Burning& burning = player.State<Burning>();
    if (burning.TicksLeft == 0) return;
    burning.Ticks.Cancel();
    burning.TicksLeft = 0;
    if (hiss) return player.ToAll("endBurn", player.Name, true);
    player.ToAll("endBurn", player.Name);
}

void SetAlight(Player& player, const Message& message) {
    const std::uint32_t power = message.GetUInt(0);
    Require(power > 0, "a fire of no power burns nobody");
    Burning& burning = player.State<Burning>();
    Require(burning.TicksLeft == 0, "the player burns already");
    Require(player.Sheet().IsAlive(), "the dead do not burn");
    burning.TicksLeft = BurnTicks;
    player.ToAll("stBurn", player.Name);
    const std::uint32_t perTick = std::max<std::uint32_t>(1, power / BurnPowerPerPoint);
    burning.Ticks = player.Every(1, [&player, perTick] {
        Burning& burns = player.State<Burning>();
        if (!player.Sheet().IsAlive()) return PutOut(player, false);
        Burn(player, perTick);
        if (--burns.TicksLeft == 0) {
            burns.Ticks.Cancel();
            player.ToAll("endBurn", player.Name);
        }
    });
}

}  // namespace

void AddWorldObjects(World& world) {
    world.On("dmgObj", HitObject);
    world.On("envDmg", TouchHazard);
    world.On("envBurn", SetAlight);
    world.On("extinguishP", [](Player& player, const Message&) { PutOut(player, true); });
    // The room sets no object alight, so the master client's word that one met water changes nothing.
    world.Ignore("extinguish");
    world.Online.Entered.Add(ShowBreakables);
}

}  // namespace vh::server
