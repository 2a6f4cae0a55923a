// The enemies of each area: spawned at the scenes' spawn points, hurt by what the players report, and hurting them.
#include <cmath>

#include "core/items/weapon_stat.h"
#include "core/stats/stat_constants.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "localserver/families/drops.h"
#include "localserver/families/enemies.h"
#include "localserver/families/equipment.h"
#include "localserver/families/families.h"
#include "localserver/families/progress.h"
#include "localserver/families/vitals.h"
#include "localserver/families/vorupedia.h"
#include "localserver/world/room.h"
#include "localserver/world/world.h"

namespace vh::server {
namespace {

using DamageStuff::DamageType;

constexpr float StepsPerSecond = 50;
constexpr float CriticalChance = 0.1f, SecondCriticalChance = 0.25f, CriticalFactor = 1.5f;
constexpr int PoisonTicks = 3;
constexpr double PoisonTickSeconds = 1, BurnSeconds = 0.5;
/// A chained bolt deals this share of a plain blow; a skill's poison this many points a level.
constexpr float ChainShare = 0.5f;
constexpr std::uint32_t SkillPoisonPerLevel = 2;
/// Ice holds an enemy so long, and longer with each stage of the rune.
constexpr double FrozenSeconds = 2, FrozenSecondsPerStage = 0.5;
/// A rage lasts so long, and longer with each level of the skill.
constexpr double RageSeconds = 6, RageSecondsPerLevel = 2;

/// A Lumbercore calls up two saplings this often, within this reach of itself.
constexpr double SummonSeconds = 15;
constexpr int SaplingsPerSummon = 2;
constexpr float SaplingReach = 3;
constexpr std::string_view SaplingKind = "logon";
/// No more come up while this many called-up saplings still live in the room, so that a giant left alone does not
/// fill its area.
constexpr std::size_t MostSaplings = 6;
/// No spawn point sent them.
constexpr std::size_t Summoned = static_cast<std::size_t>(-1);

/// How long a Xantis keeps one weapon before the room hands it the other.
constexpr double XantisWeaponSeconds = 9;

/// An ooze's feeding heals its horror by this share of its health.
constexpr std::int32_t BossFeedShare = 50;

/// An enemy alive in a room.
struct Foe {
    std::string Name, Type;
    const EnemyStat* Stats = nullptr;
    std::int32_t Health = 0;
    std::size_t SpawnPoint = 0;
    Vec3 Position{0}, Velocity{0};
    /// Its tick counter when it came, and when that was.
    std::int16_t FirstCounter = 0;
    double Born = 0;
    bool Frozen = false;
    /// A Xantis's weapon, which the room switches now and then.
    bool HoldsSword = true;
};

/// A room's `State`.
struct Foes {
    std::vector<Foe> Living;

    Foe* Find(std::string_view name) {
        for (Foe& foe : Living) {
            if (foe.Name == name) return &foe;
        }
        return nullptr;
    }
    std::size_t CountFrom(std::size_t point) const {
        return static_cast<std::size_t>(
            std::count_if(Living.begin(), Living.end(), [point](const Foe& foe) { return foe.SpawnPoint == point; }));
    }
};

/// The kind that a spawn point's template makes: the template's own name, which names its row of the enemy table.
std::string KindOf(const PlacedComponent& point) {
    const std::string address = point.Text("EnemyToSpawn");
    const std::size_t slash = address.rfind('/');
    return ToLower(slash == std::string::npos ? address : address.substr(slash + 1));
}

const EnemyStat* StatsOfKind(std::string_view kind) { return Content::Stats().My_EStats.Find(kind); }

/// A vector field as content writes it: three numbers, or one for all; zero when unreadable.
Vec3 VectorField(const PlacedComponent& point, std::string_view field) {
    std::vector<float> parts;
    for (const std::string& part : Split(point.Text(field), ' ')) {
        if (const auto number = Parse<float>(part)) parts.push_back(*number);
    }
    if (parts.size() == 1) return Vec3(parts[0]);
    return parts.size() == 3 ? Vec3(parts[0], parts[1], parts[2]) : Vec3(0);
}

Message SpawnMessage(const World& world, const Room& room, const Foe& foe) {
    const auto steps = static_cast<std::int64_t>((world.Now() - foe.Born) * StepsPerSecond);
    const auto counter = Wrap<std::int16_t>(foe.FirstCounter + steps);
    return Message("e", foe.Name, foe.Type, foe.Position, foe.Velocity, std::int32_t{counter}, foe.Health, room.Area);
}

void Spawn(World& world, Room& room, const PlacedComponent& point, std::size_t index) {
    const std::string kind = KindOf(point);
    const EnemyStat* stats = StatsOfKind(kind);
    if (!stats) return;
    Foes& foes = room.State<Foes>();
    const auto most = point.Number<std::uint32_t>("MaxEnemies", 4);
    const auto chunk = std::max<std::uint32_t>(point.Number<std::uint32_t>("SpawnChunks", 1), 1);
    for (std::uint32_t made = 0; made < chunk && foes.CountFrom(index) < most; ++made) {
        Foe foe{.Name = world.UniqueName("enemy"),
                .Type = kind,
                .Stats = stats,
                .Health = Saturate<std::int32_t>(stats->HP),
                .SpawnPoint = index};
        foe.Position = point.Position + VectorField(point, "SpawnOffset");
        foe.Velocity = VectorField(point, "StartVel");
        foe.FirstCounter = static_cast<std::int16_t>(Random::Integer(0, 32768));
        foe.Born = world.Now();
        foes.Living.push_back(foe);
        room.ToAll(SpawnMessage(world, room, foe));
    }
}

/// Saplings come up about every Lumbercore of the room, as many as its summons call.
void SummonSaplings(World& world, Room& room) {
    const EnemyStat* stats = StatsOfKind(SaplingKind);
    if (!stats) return;
    std::vector<Vec3> summoners;
    std::size_t saplings = 0;
    for (const Foe& foe : room.State<Foes>().Living) {
        if (foe.Type == "lumbercore") summoners.push_back(foe.Position);
        if (foe.SpawnPoint == Summoned) ++saplings;
    }
    for (const Vec3 at : summoners) {
        for (int sapling = 0; sapling < SaplingsPerSummon && saplings < MostSaplings; ++sapling, ++saplings) {
            Foe foe{.Name = world.UniqueName("enemy"),
                    .Type = std::string(SaplingKind),
                    .Stats = stats,
                    .Health = Saturate<std::int32_t>(stats->HP),
                    .SpawnPoint = Summoned};
            foe.Position =
                at + Vec3(Random::Range(-SaplingReach, SaplingReach), 0.3f, Random::Range(-SaplingReach, SaplingReach));
            foe.FirstCounter = static_cast<std::int16_t>(Random::Integer(0, 32768));
            foe.Born = world.Now();
            room.State<Foes>().Living.push_back(foe);
            room.ToAll(SpawnMessage(world, room, foe));
        }
    }
}

/// The room decides for every client which weapon each Xantis holds.
void SwitchXantisWeapons(Room& room) {
    for (Foe& foe : room.State<Foes>().Living) {
        if (foe.Type != "xantis") continue;
        foe.HoldsSword = !foe.HoldsSword;
        room.ToAll("xantisWeap", foe.Name, foe.HoldsSword);
    }
}

void OpenRoom(World& world, Room& room) {
    room.Every(XantisWeaponSeconds, [&room] { SwitchXantisWeapons(room); });
    room.Every(SummonSeconds, [&world, &room] { SummonSaplings(world, room); });
    const std::vector<PlacedComponent> points = Content::Find(room.Area, "EnemySpawnPoint");
    for (std::size_t index = 0; index < points.size(); ++index) {
        const PlacedComponent& point = points[index];
        // Switches and the night bring the others, and neither is kept here yet.
        if (point.Flag("SwitchOnly") || point.Flag("NightOnly")) continue;
        Spawn(world, room, point, index);
        const auto steps = std::max<std::uint32_t>(point.Number<std::uint32_t>("SpawnRate", 60), 1);
        room.Every(steps / StepsPerSecond, [&world, &room, point, index] { Spawn(world, room, point, index); });
    }
}

/// Tells the room of the damage; a death gives the experience to whoever dealt the blow, if still here.
void Hurt(Room& room, const std::string& name, std::uint32_t amount, DamageType kind, bool critical, bool second,
          const std::string& dealer) {
    Foes& foes = room.State<Foes>();
    Foe* foe = foes.Find(name);
    if (!foe || foe->Health == 0) return;
    foe->Health = static_cast<std::int32_t>(std::max<std::int64_t>(std::int64_t{foe->Health} - amount, 0));
    room.ToAll("eDmg", name, Saturate<std::int32_t>(amount), static_cast<std::uint32_t>(foe->Health), critical,
               static_cast<std::uint8_t>(kind), second);
    if (foe->Health > 0) return;
    const EnemyStat& stats = *foe->Stats;
    Player* killer = room.FindPlayer(dealer);
    DropLoot(room, name, stats, dealer, killer ? killer->Position : foe->Position);
    std::erase_if(foes.Living, [&name](const Foe& each) { return each.Name == name; });
    if (!killer) return;
    GiveExperience(*killer, stats.XP());
    MeetEnemy(*killer, stats.EType);
}

/// A blow of a player's weapon, before the target's defence.
struct Roll {
    float Amount = 0;
    bool Critical = false, Second = false;
};

Roll RollHit(const Player& player, bool primary) {
    const DamageRange range = DamageOf(player, !primary);
    Roll roll{.Amount = Random::Range(static_cast<float>(range.Least), static_cast<float>(range.Greatest))};
    roll.Critical = Random::Chance(CriticalChance);
    roll.Second = roll.Critical && Random::Chance(SecondCriticalChance);
    if (roll.Critical) roll.Amount *= CriticalFactor;
    if (roll.Second) roll.Amount *= CriticalFactor;
    return roll;
}

/// The ice of a weapon's rune takes hold of a living enemy now and then, and lets go after a while.
void MaybeFreeze(Room& room, const std::string& name, std::uint8_t iceStage) {
    Foe* foe = room.State<Foes>().Find(name);
    if (iceStage == 0 || !foe || foe->Frozen || !Random::Chance(StatConstants::FREEZE_CHANCE)) return;
    foe->Frozen = true;
    room.ToAll("frozen", name);
    room.After(FrozenSeconds + FrozenSecondsPerStage * iceStage, [&room, name] {
        Foe* thawing = room.State<Foes>().Find(name);
        if (!thawing) return;
        thawing->Frozen = false;
        room.ToAll("unfrozen", name);
    });
}

/// A player hit an enemy: [0] its name, three numbers of the knock-back, [4] whether with the main hand.
void HitEnemy(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& name = message.GetString(0);
    Foe* foe = room.State<Foes>().Find(name);
    if (!foe) return;  // killed a moment before, on this or another client
    const bool primary = message.GetBoolean(4);
    const Roll roll = RollHit(player, primary);
    const std::int64_t blocked = std::int64_t{RoundToEven<std::int32_t>(roll.Amount)} - foe->Stats->Def;
    const auto amount = static_cast<std::uint32_t>(std::max<std::int64_t>(blocked, 1));
    const std::uint8_t poisonResistance = foe->Stats->PoisonResistance;
    Hurt(room, name, amount, DamageType::PHYSICAL, roll.Critical, roll.Second, player.Name);

    const Character sheet = player.Sheet();
    const std::string weapon = primary ? sheet.Weapon() : sheet.Weapon2();
    const auto poison = static_cast<std::uint32_t>(std::max(
        0, WeaponStat::DamageForPoisonStage(ItemStat::GetUpgradedStage(weapon, ItemStat::UpgradeType::POISON)) -
               static_cast<int>(poisonResistance)));
    for (int tick = 1; poison > 0 && tick <= PoisonTicks; ++tick) {
        room.After(tick * PoisonTickSeconds, [&room, name, poison, dealer = player.Name] {
            Hurt(room, name, poison, DamageType::POISON, false, false, dealer);
        });
    }
    MaybeFreeze(room, name, ItemStat::GetUpgradedStage(weapon, ItemStat::UpgradeType::ICE));
    const float burn = WeaponStat::PercentForFireStage(ItemStat::GetUpgradedStage(weapon, ItemStat::UpgradeType::FIRE));
    if (burn > 0) {
        const auto burnt = static_cast<std::uint32_t>(std::ceil(burn * static_cast<float>(amount)));
        room.After(BurnSeconds, [&room, name, burnt, dealer = player.Name] {
            Hurt(room, name, burnt, DamageType::FIRE, false, false, dealer);
        });
    }
}

/// The bolt of an electric weapon leapt from the struck enemy to this one: [0] its name, [1] whether by the main
/// hand.
void ChainToEnemy(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& name = message.GetString(0);
    const Foe* foe = room.State<Foes>().Find(name);
    if (!foe) return;
    const Roll roll = RollHit(player, message.GetBoolean(1));
    const auto amount = static_cast<std::uint32_t>(std::max(1.0f, std::round(roll.Amount * ChainShare)));
    Hurt(room, name, amount, DamageType::ELECTRIC, false, false, player.Name);
}

/// A skill's poisonous blast caught an enemy: [0] its name, [1] the skill.
void PoisonEnemyBySkill(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& name = message.GetString(0);
    const Foe* foe = room.State<Foes>().Find(name);
    if (!foe) return;
    const std::uint32_t level = player.Skills().Level(message.GetString(1));
    Require(level > 0, "the player has not learnt that skill");
    const auto poison = static_cast<std::uint32_t>(
        std::max<std::int64_t>(std::int64_t{level} * SkillPoisonPerLevel - foe->Stats->PoisonResistance, 0));
    for (int tick = 1; poison > 0 && tick <= PoisonTicks; ++tick) {
        room.After(tick * PoisonTickSeconds, [&room, name, poison, dealer = player.Name] {
            Hurt(room, name, poison, DamageType::POISON, false, false, dealer);
        });
    }
}

/// A player's `State`.
struct Rage {
    bool On = false;
};

/// A warrior flies into a rage, which the whole room sees until it passes.
void StartRage(Player& player, const Message&) {
    const std::uint32_t level = player.Skills().Level("rage");
    Require(level > 0, "the player has not learnt to rage");
    Rage& rage = player.State<Rage>();
    if (rage.On) return;
    rage.On = true;
    player.ToAll("rage", player.Name);
    player.After(RageSeconds + RageSecondsPerLevel * level, [&player] {
        player.State<Rage>().On = false;
        player.ToAll("rageEnd", player.Name);
    });
}

Vec3 VelocityOf(const Message& message) { return {message.GetFloat(2), message.GetFloat(3), message.GetFloat(4)}; }

/// An enemy, or what it made, hit the sender: [0] the enemy, [1] knock-down, [2] to [4] the velocity, [5] its tag,
/// optionally [6] a multiplier and [7] the kind of damage. Each number may come as an INT or a FLOAT.
void EnemyHitPlayer(Player& player, const Foe& foe, const Message& message) {
    if (!player.Sheet().IsAlive()) return;
    const float multiplier = message.GetFloat(6, 1);
    const auto kind = static_cast<DamageType>(message.GetByte(7, 0));
    Require(std::isfinite(multiplier) && multiplier >= 0, "a multiplier must be a number that is not negative");
    const float blow = static_cast<float>(foe.Stats->Power) * multiplier - static_cast<float>(ArmorOf(player)) / 2;
    const auto amount = static_cast<std::uint32_t>(std::max(1.0f, std::round(std::min(blow, 1e9f))));
    switch (kind) {
        case DamageType::FIRE: return Burn(player, amount);
        case DamageType::ELECTRIC: return Shock(player, amount);
        default: return Damage(player, amount, {.KnockBack = VelocityOf(message), .KnocksDown = message.GetBoolean(1)});
    }
}

/// Another player hit the sender, where players may fight: [0] the attacker, [1] knock-down, [2] to [4] the
/// velocity, [5] its tag, optionally [6] whether with the main hand.
void PlayerHitPlayer(Player& victim, const Player& attacker, const Message& message) {
    const Room& room = victim.CurrentRoom();
    Require(&attacker != &victim && Content::Stats().IsAreaPVP(room.Area), "players do not fight here");
    const std::string guild = attacker.Sheet().Guild();
    Require(guild.empty() || guild != victim.Sheet().Guild(), "guild members do not fight each other");
    const Roll roll = RollHit(attacker, message.GetBoolean(6, true));
    const float blow = roll.Amount - static_cast<float>(ArmorOf(victim)) / 2;
    const auto amount = static_cast<std::uint32_t>(std::max(1.0f, std::round(std::min(blow, 1e9f))));
    Damage(victim, amount,
           {.KnockBack = VelocityOf(message),
            .KnocksDown = message.GetBoolean(1),
            .Large = roll.Critical,
            .Larger = roll.Second});
}

void HitPlayer(Player& player, const Message& message) {
    const std::string& attacker = message.GetString(0);
    if (const Foe* foe = player.CurrentRoom().State<Foes>().Find(attacker))
        return EnemyHitPlayer(player, *foe, message);
    const Player* other = player.CurrentRoom().FindPlayer(attacker);
    Require(other != nullptr, "no such enemy or player is here");
    PlayerHitPlayer(player, *other, message);
}

/// An enemy poisoned the sender, [0] naming its kind; or a player's skill did, [0] being the amount.
void PoisonPlayer(Player& player, const Message& message) {
    if (!std::holds_alternative<std::string>(message[0])) {
        return Poison(player, Saturate<std::uint16_t>(message.GetUInt(0)));
    }
    const EnemyStat* stats = StatsOfKind(message.GetString(0));
    Require(stats != nullptr, "no enemy of that kind poisons");
    if (stats->PoisonDamage > 0) Poison(player, Saturate<std::uint16_t>(stats->PoisonDamage));
}

/// The master client's oozes feed their horror: each feeding heals a fiftieth of its health, up to the full.
void HealBoss(Player& player, const Message&) {
    Require(player.IsMaster(), "only the master client reports what enemies do");
    Room& room = player.CurrentRoom();
    for (Foe& foe : room.State<Foes>().Living) {
        if (foe.Type != "ooze horror" || foe.Health == 0) continue;
        const std::int32_t full = Saturate<std::int32_t>(foe.Stats->HP);
        const std::int32_t gain = std::min(std::max(full / BossFeedShare, 1), full - foe.Health);
        if (gain <= 0) continue;
        foe.Health += gain;
        room.ToAll("eHeal", foe.Name, static_cast<std::uint32_t>(gain));
    }
}

/// The master client saw the Colossal drain a battery; every client, the sender too, switches that one off.
void DrainBattery(Player& player, const Message& message) {
    Require(player.IsMaster(), "only the master client reports what enemies do");
    Require(!message.GetString(0).empty(), "it names no battery");
    player.CurrentRoom().ToAll("colBatt", message.GetString(0));
}

void Enter(World& world, Player& player) {
    const Room& room = player.CurrentRoom();
    for (const Foe& foe : const_cast<Room&>(room).State<Foes>().Living) {
        player.Send(SpawnMessage(world, room, foe));
        if (foe.Type == "xantis" && !foe.HoldsSword) player.Send("xantisWeap", foe.Name, false);
    }
}

}  // namespace

void PoisonEnemy(Room& room, const std::string& enemy, std::uint32_t amount, const std::string& dealer) {
    const Foe* foe = room.State<Foes>().Find(enemy);
    if (!foe || amount <= foe->Stats->PoisonResistance) return;
    Hurt(room, enemy, amount - foe->Stats->PoisonResistance, DamageType::POISON, false, false, dealer);
}

void SpawnFromPoint(World& world, Room& room, std::size_t index) {
    const std::vector<PlacedComponent> points = Content::Find(room.Area, "EnemySpawnPoint");
    if (index < points.size()) Spawn(world, room, points[index], index);
}

bool IsLivingEnemy(Room& room, std::string_view name) { return room.State<Foes>().Find(name) != nullptr; }

void AddEnemies(World& world) {
    world.Online.RoomOpened.Add([&world](Room& room) { OpenRoom(world, room); });
    world.Online.Entered.Add([&world](Player& player) { Enter(world, player); });
    world.On("dmgE", HitEnemy);
    world.On("dmgP", HitPlayer);
    world.On("pPois", PoisonPlayer);
    world.On("eChain", ChainToEnemy);
    world.On("skillPoisE", PoisonEnemyBySkill);
    world.On("rage", StartRage);
    world.On("healBoss", HealBoss);
    world.On("colBatt", DrainBattery);
}

}  // namespace vh::server
