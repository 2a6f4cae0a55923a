// What a character wears, and the armour and damage that come of it.
#include "localserver/families/equipment.h"

#include "localserver/families/families.h"

namespace vh::server {
namespace {

using ItemKind = StatTables::ItemKind;
using UpgradeType = ItemStat::UpgradeType;

/// The weakest hit as a share of the strongest, and what each point of expertise adds to that share.
constexpr float LeastDamageShare = 0.6f, SharePerExpertise = 0.01f;

/// In the order of `StatTables::ItemKind`.
constexpr Character::Slot Character::*SlotsByKind[] = {&Character::Weapon, &Character::Helmet, &Character::Shirt,
                                                       &Character::Pants,  &Character::Boots,  &Character::Accessory};

// Ties a class to the ability on the sheet and to the matching bonus on worn gear, as member
// pointers, so that DamageOf picks both with one index.
struct ClassAbility {
    Attribute<std::uint32_t> Character::*Ability;
    std::uint16_t DefensiveStat::*Bonus;
};

/// In the order of `WeaponStat::ClassType`.
constexpr ClassAbility ClassAbilities[] = {
    {&Character::Strength, &DefensiveStat::StrengthBonus}, {&Character::Archery, &DefensiveStat::ArcheryBonus},
    {&Character::Magic, &DefensiveStat::MagicBonus},       {&Character::Artillery, &DefensiveStat::ArtilleryBonus},
    {&Character::Finesse, &DefensiveStat::FinesseBonus},
};

// Checks nothing itself: the kind must already be a valid index of SlotsByKind, and the item
// allowed. NoItem empties the slot.
void Wear(Player& player, ItemKind kind, bool secondHand, const std::string& type) {
    const Character sheet = player.Sheet();
    (secondHand ? sheet.Weapon2 : sheet.*SlotsByKind[static_cast<int>(kind)]).Set(type);
    player.ToAll("itemEquipped", player.Name, type, static_cast<std::int32_t>(kind), secondHand);
}

void CheckCanWear(const Character& sheet, const std::string& type, ItemKind kind, bool secondHand) {
    const ItemStat* stats = StatsOf(type);
    Require(stats && Content::Stats().GetItemKind(stats->Type) == kind, "it does not go in that slot");
    Require(sheet.Level() >= stats->RequiredLevel(), "the character's level is too low");
    // Worn items still count among the owned ones, so wearing the same type in both hands takes
    // two of it: with one in the other hand, a count of 1 is refused and 2 passes.
    const bool inOtherHand = (secondHand ? sheet.Weapon : sheet.Weapon2)() == type;
    Require(sheet.Items.Count(type) > (inOtherHand ? 1u : 0u), "the character does not have it to spare");
    if (!secondHand) return;

    const Loadout loadout(sheet);
    // Equip sets secondHand only for the weapon kind, and the kind was checked above, so the type
    // is read as a weapon without a null test.
    const WeaponStat& weapon = *StatsOf<WeaponStat>(type);
    Require(loadout.Main && !loadout.HasTwoHander() && !weapon.TwoHanded && weapon.Defense == 0,
            "it does not go in the off hand");
}

void Equip(Player& player, const Message& message) {
    const std::string& type = message.GetString(0);
    // The index comes from the client, so it is checked before Wear uses it to pick a slot.
    Require(HasIndex(SlotsByKind, message.GetInt(1)), "there is no such slot");
    const auto kind = static_cast<ItemKind>(message.GetInt(1));
    const bool secondHand = kind == ItemKind::WEAPON && message.GetBoolean(2, false);
    const Character sheet = player.Sheet();
    // Taking something off needs no check.
    if (type != NoItem) CheckCanWear(sheet, type, kind, secondHand);
    Wear(player, kind, secondHand, type);

    // A second weapon needs a first that leaves a hand free.
    const Loadout loadout(sheet);
    // This looks at the hands after the change: putting on a two-hander, or emptying the main
    // hand, also clears the off hand, and the room hears of that in a second message.
    if (loadout.Second && (!loadout.Main || loadout.HasTwoHander())) Wear(player, ItemKind::WEAPON, true, NoItem);
}

void SendOutputs(Player& asker, const Message& message) {
    const Player* shown = asker.TheWorld.Online.FindPlayer(message.GetString(0));
    if (!shown) return;
    const DamageRange damage = DamageOf(*shown);
    Message outputs("gotOutputs", ArmorOf(*shown), damage.Least, damage.Greatest, shown->Name);
    const Character sheet = shown->Sheet();
    // The two menu values are added only when a style is set, so the reply has either four values
    // or six.
    if (sheet.MenuStyle.IsSet()) outputs.Add(sheet.MenuStyle(), sheet.MenuColor());
    asker.Send(outputs);
}

/// The passive skills that change the damage of every hit.
float DamageFactor(const Loadout& loadout, const SkillSet& skills) {
    // These values multiply directly, while those below are shares added to 1.
    float factor = skills.Value2("coin sacrifice") * skills.Value2("item sacrifice") * skills.Value2("xp sacrifice");
    if (loadout.HasTwoHander()) factor *= 1 + skills.Value1("two hander pro");
    // A warrior's two shares are summed first: 0.1 and 0.2 would give a factor of 1.3, not 1.32.
    if (loadout.Class() == WeaponStat::ClassType::Warrior)
        factor *= 1 + skills.Value1("blind hit") + skills.Value1("brick man");
    return factor;
}

float ArmorFactor(const Loadout& loadout, const SkillSet& skills) {
    switch (loadout.Class()) {
        case WeaponStat::ClassType::Warrior: return 1 + skills.Value1("stone man") + skills.Value2("blind hit");
        case WeaponStat::ClassType::WhipMaster: return 1 + skills.Value2("blind tip");
        default: return 1;
    }
}

}  // namespace

std::uint32_t ArmorOf(const Player& player) {
    const Character sheet = player.Sheet();
    const SkillSet skills = player.Skills();
    const Loadout loadout(sheet);
    const auto defenseOf = [](const auto& stats, const std::string& type) {
        return static_cast<float>(stats.TotalDefense(ItemStat::GetUpgradedStage(type, UpgradeType::HARDEN)));
    };

    auto armor = static_cast<float>(sheet.Defense());
    for (const Character::Slot* slot : sheet.Slots()) {
        if (const auto* stats = StatsOf<DefensiveStat>((*slot)())) armor += defenseOf(*stats, (*slot)());
    }
    // A shield sits in the main hand. Its skill raises the shield's part alone, while the class
    // factor then raises the whole sum: 40 from the rest and a shield of 20 with a share of 0.5
    // make 70, and a factor of 1.1 makes that 77.
    if (loadout.HasShield()) armor += defenseOf(*loadout.Main, sheet.Weapon()) * (1 + skills.Value1("shield master"));
    return RoundToEven<std::uint32_t>(armor * ArmorFactor(loadout, skills));
}

DamageRange DamageOf(const Player& player, bool secondHand) {
    const Character sheet = player.Sheet();
    const Loadout loadout(sheet);
    // With a shield in the main hand, the blow comes from the second weapon, whichever hand was
    // asked for.
    const std::string type = secondHand || loadout.HasShield() ? sheet.Weapon2() : sheet.Weapon();
    const WeaponStat* weapon = StatsOf<WeaponStat>(type);
    // The striking weapon's class chooses the ability; without a weapon, the loadout's class does.
    const ClassAbility& ability = ClassAbilities[static_cast<int>(weapon ? weapon->WeaponClass() : loadout.Class())];

    double power = (sheet.*ability.Ability)();
    if (weapon) power += weapon->TotalPower(ItemStat::GetUpgradedStage(type, UpgradeType::SHARPEN));
    for (const Character::Slot* slot : sheet.Slots()) {
        if (const auto* stats = StatsOf<DefensiveStat>((*slot)())) power += stats->*ability.Bonus;
    }
    power *= DamageFactor(loadout, player.Skills());

    // Expertise narrows the range from below: at 25 the share is 0.85, so a power of 200 hits for
    // 170 to 200. From 40 on, the least equals the greatest.
    const float leastShare = Clamp01(LeastDamageShare + SharePerExpertise * static_cast<float>(sheet.Expertise()));
    // Even a power of zero gives a hit of 1.
    const auto whole = [](double damage) { return std::max(1u, RoundToEven<std::uint32_t>(damage)); };
    return {whole(power * leastShare), whole(power)};
}

void AddEquipment(World& world) {
    world.On("equip", Equip);
    world.On("getOutputs", SendOutputs);
}

}  // namespace vh::server
