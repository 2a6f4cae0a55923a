// What lies on the ground of an area: what enemies leave and players drop, until someone picks it up or it fades.
#include "localserver/families/drops.h"

#include "core/items/other_items.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "localserver/families/enemies.h"
#include "localserver/families/families.h"
#include "localserver/world/content.h"
#include "localserver/world/player.h"

namespace vh::server {
namespace {

/// Long enough to come back for, short enough that a busy field does not fill up.
constexpr double LyingSeconds = 180;
/// A thrown grenade bursts this long after it left the hand.
constexpr double GrenadeFuseSeconds = 1.5;
// One roll between these bounds is multiplied by the enemy's health: 100 health gives 25 to 50
// coins.
constexpr float LeastCoinsPerHealth = 0.25f, MostCoinsPerHealth = 0.5f;
constexpr float MaterialChance = 0.6f, FoodChance = 0.1f, UpgradeMaterialChance = 0.03f;
// A boss leaves this many of its material for certain, where a common enemy has one try at
// MaterialChance.
constexpr int BossMaterials = 5;

/// What each kind carries of what the side missions ask for.
constexpr std::pair<std::string_view, std::string_view> Materials[] = {
    {"squisher", "squisher brain"},
    {"crab", "crab leg"},
    {"ooze", "glass of slime"},
    {"petunia", "rafflesia leaf"},
    {"claystone", "monster rock"},
    {"logon", "monster wood"},
    {"lumbercore", "monster wood"},
    {"great frog", "great frog eye"},
    {"leafling", "monster leaf"},
    {"fernip", "monster leaf"},
    {"armed dillo", "shellshocker spike"},
    {"puff monster", "small mushroom"},
    {"feral beast", "monster bone"},
    {"night stalker", "monster bone"},
};
constexpr std::string_view Foods[] = {"apple", "bread", "cheese", "blueberries"};
constexpr std::string_view UpgradeMaterials[] = {"stage 1 sharpening stone", "stage 1 hardening stone",
                                                 "stage 1 poison rune",      "stage 1 fire rune",
                                                 "stage 1 electric rune",    "stage 1 ice rune"};

struct Drop {
    std::string Name, Type;
    /// The coins of a "coin" drop.
    std::uint32_t Worth = 0;
    // CreatedBy is the player who dropped the item, empty for loot, prizes and gifts; RemoveTrap
    // goes by it. An empty FirstDibs means that anyone may take the drop at once.
    std::string CreatedBy, FirstDibs;
    // In the seconds of the world's Now(), not a duration.
    double FirstDibsUntil = 0;
    Vec3 Position{0};
};

/// A room's `State`.
struct Drops {
    // Adding or removing a drop can move the others, so a pointer from Find or a reference from
    // Lay holds only until the next change. Code that acts later keeps the name and searches
    // again.
    std::vector<Drop> Lying;

    Drop* Find(std::string_view name) {
        for (Drop& drop : Lying) {
            if (drop.Name == name) return &drop;
        }
        return nullptr;
    }
    void Remove(std::string_view name) {
        std::erase_if(Lying, [name](const Drop& drop) { return drop.Name == name; });
    }
};

// The form for players' drops and prizes, and for everything that a newcomer finds lying. Without
// a velocity the item appears at rest.
Message Announcement(const Room& room, const Drop& drop, Vec3 velocity = Vec3(0)) {
    return Message("newI", drop.Name, drop.Type, drop.Position, room.Area, drop.Worth, velocity, drop.CreatedBy);
}

/// Keeps the drop until it is picked up, or fades unclaimed.
Drop& Lay(Room& room, Drop drop) {
    // The name is given here, whatever the caller filled in, and the timer below carries a copy of
    // it. If the drop is gone when the timer runs out, the room hears nothing.
    drop.Name = room.TheWorld.UniqueName("drop");
    room.After(LyingSeconds, [&room, name = drop.Name] {
        if (!room.State<Drops>().Find(name)) return;
        room.State<Drops>().Remove(name);
        room.ToAll("iRemove", name);
    });
    // Announcing is left to the caller, because loot, gifts and dropped items each go out as a
    // different message.
    return room.State<Drops>().Lying.emplace_back(std::move(drop));
}

// Expects the kind in lower case, as the table spells it. A common "crab" has one try at 0.6 for a
// crab leg, a boss crab gives five; a kind that is not listed gives no material. Food and upgrade
// material are rolled separately, so one enemy can leave all three.
std::vector<std::string> LootOf(std::string_view kind, const EnemyStat& stats) {
    std::vector<std::string> items;
    for (const auto& [carrier, material] : Materials) {
        if (carrier != kind) continue;
        for (int made = 0; made < (stats.Boss ? BossMaterials : 1); ++made) {
            if (stats.Boss || Random::Chance(MaterialChance)) items.emplace_back(material);
        }
    }
    if (Random::Chance(FoodChance)) items.emplace_back(Random::Pick(Foods));
    if (Random::Chance(UpgradeMaterialChance)) items.emplace_back(Random::Pick(UpgradeMaterials));
    return items;
}

void PickUp(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    // This refers to the message and not to the drop, so it can still be sent after the drop has
    // been removed.
    const std::string& name = message.GetString(0);
    const Drop* drop = room.State<Drops>().Find(name);
    Require(drop != nullptr, "that lies here no more");
    Require(player.Sheet().IsAlive(), "the dead pick nothing up");
    // Only somebody else's claim counts. With a claim until second 130, another player is refused
    // at 129 and served at 130, while the claimant can take it at any time.
    const bool claimed = !drop->FirstDibs.empty() && drop->FirstDibs != player.Name;
    Require(!claimed || player.TheWorld.Now() >= drop->FirstDibsUntil, "another player has the first claim");
    // Null for a type without such stats, which then passes; where the stats exist, CanPickup
    // decides.
    const auto* fixed = StatsOf<SetCostItem>(drop->Type);
    Require(drop->Type != "smoke bomb" && (!fixed || fixed->CanPickup), "that cannot be picked up");
    // Refuses when there is no room; the drop stays for someone else.
    player.Items().Give(drop->Type, drop->Type == CoinType ? drop->Worth : 1);
    room.State<Drops>().Remove(name);
    room.ToAll("iRemove", name, player.Name);
}

/// [0] the item type; a thrown one adds [1] to [3] where it leaves the hand and [4] to [6] its velocity.
void DropItem(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    // Coins count as a drop type but not as an item here, so a player cannot lay them down this
    // way.
    Require(type != CoinType && StatsOf(type) != nullptr, "that is no item");
    // The count includes the type: one field lays the item at the player's feet, four add a place,
    // seven add a velocity too.
    const Vec3 position = message.Count() >= 4 ? message.GetVec3(1) : player.Position;
    const Vec3 velocity = message.Count() >= 7 ? message.GetVec3(4) : Vec3(0);
    // Taking comes before laying, so a refusal here leaves nothing on the ground.
    player.Items().Take(type);
    Room& room = player.CurrentRoom();
    const Drop& drop = Lay(room, {.Type = type, .CreatedBy = player.Name, .Position = position});
    room.ToAll(Announcement(room, drop, velocity));
    if (type != "grenade") return;
    // The fuse runs beside the fading timer of Lay. Whichever finds the drop first removes it, and
    // the other then does nothing; a grenade removed before the fuse ends does not detonate.
    room.After(GrenadeFuseSeconds, [&room, name = drop.Name] {
        if (!room.State<Drops>().Find(name)) return;
        room.State<Drops>().Remove(name);
        room.ToAll("detonate", name);
    });
}

/// The setter of a clamp trap takes it away once it has snapped: [0] the drop.
void RemoveTrap(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& name = message.GetString(0);
    const Drop* drop = room.State<Drops>().Find(name);
    // The trap may have faded already, so a missing one is passed over in silence and not refused.
    if (!drop) return;
    Require(drop->Type == "clamp trap" && drop->CreatedBy == player.Name, "only its setter takes a trap away");
    room.State<Drops>().Remove(name);
    room.ToAll("iRemove", name);
}

/// [0] the hungry enemy, [1] the food that it eats. The master client sees the enemies eat for everybody.
void EnemyEats(Player& player, const Message& message) {
    Room& room = player.CurrentRoom();
    const std::string& name = message.GetString(1);
    // May be null here; the last requirement tests it before reading the type. Having healing
    // stats is what makes a drop food.
    const Drop* drop = room.State<Drops>().Find(name);
    Require(player.IsMaster(), "only the master client reports what enemies do");
    Require(IsLivingEnemy(room, message.GetString(0)), "there is no such enemy here");
    Require(drop && StatsOf<HealingItemStat>(drop->Type), "there is no such food here");
    room.State<Drops>().Remove(name);
    room.ToAll("iRemove", name);
}

void Enter(Player& player) {
    Room& room = player.CurrentRoom();
    for (const Drop& drop : room.State<Drops>().Lying) player.Send(Announcement(room, drop));
}

}  // namespace

void DropLoot(Room& room, const std::string& enemy, const EnemyStat& stats, const std::string& killer, Vec3 where) {
    // Null when the killer is not in this room. The loot then carries no claim, and anyone may
    // take it at once.
    const Player* claimant = room.FindPlayer(killer);
    const double claimEnds =
        room.TheWorld.Now() + (claimant ? std::max(0.0f, claimant->Skills().Value1("loot guard")) : 0);
    // Lays one piece and announces it before the next is laid, since the next may move the drop
    // that `made` refers to.
    const auto drop = [&](std::string type, std::uint32_t worth) {
        const Drop& made = Lay(room, {.Type = std::move(type),
                                      .Worth = worth,
                                      .FirstDibs = claimant ? killer : "",
                                      .FirstDibsUntil = claimEnds,
                                      .Position = where});
        room.ToAll("iFromE", made.Name, made.Type, enemy, made.Worth, made.FirstDibs);
    };
    const float perHealth = Random::Range(LeastCoinsPerHealth, MostCoinsPerHealth);
    // At least one coin falls: an enemy with 1 health and a roll of 0.3 would round to none. With
    // 100 health the same roll gives 30.
    drop(CoinType, std::max(1u, RoundToEven<std::uint32_t>(perHealth * static_cast<float>(stats.HP))));
    for (std::string& item : LootOf(ToLower(stats.EType), stats)) drop(std::move(item), 0);
}

// Unlike DropLoot, this takes the claimant's name as given, without looking for that player in the
// room. An empty name leaves the coins open to all.
void LayPrize(Room& room, std::uint32_t coins, Vec3 where, const std::string& claimant, double claimSeconds) {
    const Drop& made = Lay(room, {.Type = CoinType,
                                  .Worth = coins,
                                  .FirstDibs = claimant,
                                  .FirstDibsUntil = room.TheWorld.Now() + claimSeconds,
                                  .Position = where});
    room.ToAll(Announcement(room, made));
}

std::string LayGift(Room& room, std::string type, Vec3 where) {
    // The name is returned as a copy, so the caller can keep it when the drop moves or goes.
    return Lay(room, {.Type = std::move(type), .Position = where}).Name;
}

// These messages cover what players do with drops; loot, prizes and gifts enter through the three
// functions above and share the same list.
void AddDrops(World& world) {
    world.On("pickI", PickUp);
    world.On("dropI", DropItem);
    world.On("removeI", RemoveTrap);
    world.On("eEatItem", EnemyEats);
    world.Online.Entered.Add(Enter);
}

}  // namespace vh::server
