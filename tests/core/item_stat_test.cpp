/*
 * Checks what items are worth, which level they need and how upgrades change them, all from plain
 * values without a running game. An item's type is a text made of its name, its upgrade stages and
 * its colour, such as "sword_s3_p2_c45". The worth functions read the stages out of that text, so
 * the parsing tests further down guard the pricing as well.
 */
#include "core/items/other_items.h"
#include "core/items/weapon_stat.h"
#include "engine/base/error.h"

namespace vh {
namespace {

using Kind = ItemStat::UpgradeType;
using Class = WeaponStat::ClassType;

TEST(ItemStat, WeaponsArePricedAndRankedByTheirClass) {
    // The first worth is 21 * 21 * 21 = 9261 for a power of 20. The bow's and the whip's 6482 is
    // seven tenths of that with the fraction dropped. In the last case the added power leaves the
    // shield's worth alone but raises the required level from 8 to 12.
    const struct {
        WeaponValues Values;
        Class Wielder;
        std::uint32_t Worth, FirstPoisonCost;
        int Level;
    } cases[] = {
        {{.Power = 20}, Class::Warrior, 9261, 15000, 13},
        {{.Power = 20, .IsBow = true, .ShootRate = 20}, Class::Archer, 6482, 15000, 10},
        {{.Power = 20, .IsMagic = true}, Class::Wizard, 9261, 15000, 13},
        {{.Power = 20, .ShootRate = 20}, Class::Gunman, 11576, 18750, 13},
        {{.Power = 20, .ShootRate = 5}, Class::Gunman, 46305, 75000, 18},
        {{.Power = 80, .TwoHanded = true, .ShootRate = 50}, Class::Gunman, 186004, 7500, 38},
        {{.Power = 20, .IsWhip = true}, Class::WhipMaster, 6482, 12000, 10},
        {{.Defense = 15}, Class::Warrior, 3774, 7500, 8},
        {{.Power = 9, .Defense = 15}, Class::Warrior, 3774, 7500, 12},
    };
    for (const auto& expected : cases) {
        SCOPED_TRACE(&expected - cases);
        const WeaponStat weapon("weapon", expected.Values);
        EXPECT_EQ(weapon.WeaponClass(), expected.Wielder);
        EXPECT_EQ(weapon.Worth(), expected.Worth);
        EXPECT_EQ(weapon.PoisonIncreaseCost(1), expected.FirstPoisonCost);
        EXPECT_EQ(weapon.RequiredLevel(), expected.Level);
    }
}

TEST(ItemStat, UpgradesRaisePowerDefenseAndWorth) {
    const WeaponStat sword("sword", {.Power = 20});
    EXPECT_EQ(sword.TotalPower(1), 22u);
    EXPECT_EQ(sword.TotalPower(5), 30u);
    // A stage adds a tenth of the base power but at least one point: 20 becomes 22 after one
    // stage, while 2 becomes 5 after three. A shield without power gains none.
    EXPECT_EQ(WeaponStat("twig", {.Power = 2}).TotalPower(3), 5u);
    EXPECT_EQ(WeaponStat("shield", {.Defense = 4}).TotalPower(3), 0u);
    // The price of a stage is the difference in worth before and after it, here 23 cubed less 21
    // cubed.
    EXPECT_EQ(sword.SharpenIncreaseCost(1), 12167u - 9261u);
    // The sharpened blade counts 12167 and two poison stages count 15000 each; the other upgrades
    // make up the last 1852.
    EXPECT_EQ(sword.TotalWorth("sword_s1_p2_f1_h4_c45"), 12167u + 30000u + 1852u);
    EXPECT_EQ(sword.ColorizeCost(), 371u);

    const HelmetStat helmet("helmet", {.Defense = 10, .StrengthBonus = 2}, false);
    EXPECT_EQ(helmet.Worth(), 1269u);
    EXPECT_EQ(helmet.RequiredLevel(), 5);
    EXPECT_EQ(helmet.TotalDefense(5), 15);
    EXPECT_EQ(helmet.TotalWorth("helmet_h1"), 1634u);
    // Sharpening stages do nothing for a helmet, so its base stays at 1269 before the other
    // upgrades are added.
    EXPECT_EQ(helmet.TotalWorth("helmet_s9_p1_i2"), 1269u + 4000u + 152u);
    EXPECT_EQ(DefensiveStat::CalcTotalDefense(0, 3), 3);
    EXPECT_EQ(BootStat("boots", {.FinesseBonus = 39}).RequiredLevel(), 16);
    EXPECT_EQ(BootStat("boots", {.MagicBonus = 39}).RequiredLevel(), 15);

    EXPECT_EQ(HealingItemStat("pie", 100, 0).TotalWorth("pie_s3"), 450u);
}

TEST(ItemType, IsTakenApart) {
    const std::string_view type = "sword_s3_p2_c45";
    std::string removed;
    EXPECT_EQ(ItemStat::StripColorizedFromType(type, removed), "sword_s3_p2");
    // The removed colour keeps its leading underscore, but the removed upgrades below do not. Code
    // that puts a type together again has to allow for that.
    EXPECT_EQ(removed, "_c45");
    EXPECT_EQ(ItemStat::StripUpgradesFromType("sword_s3_p2", removed), "sword");
    EXPECT_EQ(removed, "s3_p2");
    EXPECT_EQ(ItemStat::StripUpgradesFromType("smoke bomb", removed), "smoke bomb");
    // The output still held "s3_p2" from the call before, so it must be cleared when there is
    // nothing to strip.
    EXPECT_EQ(removed, "");
    EXPECT_EQ(ItemStat::GetUpgradedStage(type, Kind::POISON), 2);
    EXPECT_EQ(ItemStat::GetUpgradedStage(type, Kind::ICE), 0);
    EXPECT_EQ(ItemStat::GetColorizedHue(type), 45);
    // The hue is padded to two digits, the only width that the parser accepts.
    EXPECT_EQ(ItemStat::GetColorizedTypeString(type, 7), "sword_s3_p2_c07");
}

TEST(ItemType, AdvancesIntoTheUsualOrder) {
    // A new upgrade goes in after the sharpening, and the colour stays last.
    EXPECT_EQ(ItemStat::GetUpgradedTypeString("sword_s3_c45", Kind::FIRE), "sword_s3_f1_c45");
    EXPECT_EQ(ItemStat::GetUpgradedTypeString("sword_p2_s3", Kind::SHARPEN), "sword_s4_p2");
    // The result is put into the usual order, a stage of 0 is dropped, and COLORIZE adds no stage
    // of its own.
    EXPECT_EQ(ItemStat::GetUpgradedTypeString("sword_i1_h0_e9", Kind::COLORIZE), "sword_e9_i1");
    // Stage 9 is the highest, as a stage is written with one digit.
    EXPECT_THROW(ItemStat::GetUpgradedTypeString("sword_s9", Kind::SHARPEN), GameError);
}

TEST(ItemType, MalformedTextsThrow) {
    for (const char* type : {"sword_s", "sword_sx"}) EXPECT_THROW(ItemStat::GetUpgradedStages(type), GameError) << type;
    // The three faults are a missing hue, a hue of one digit and a colour that is not at the end.
    for (const char* type : {"_c", "sword_c4", "sword_c45_s1"})
        EXPECT_THROW(ItemStat::GetColorizedHue(type), GameError) << type;
    // Stripping is more lenient than reading the hue: it cuts the malformed colour off without
    // throwing.
    EXPECT_EQ(ItemStat::StripColorizedFromType("_c"), "");
    EXPECT_THROW(ItemStat::UpgradeToItemBaseType(Kind::COLORIZE), GameError);
}

}  // namespace
}  // namespace vh
