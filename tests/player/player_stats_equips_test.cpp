/*
 * Checks the sheet that holds a player's equipment, items, coins, health and abilities. It is
 * filled in three ways here: from a stored row, from another player's join record, or with the
 * starting kit of a class. Setters then change it and raise events, which the tests count with
 * counters attached just before the calls they measure. The equipped weapons decide the class, and
 * with it the maximum health.
 */
#include "player/stats/player_stats_equips.h"

#include "backend/database/database_object.h"
#include "core/stats/other_stat_info.h"
#include "player/player_fixture.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;

class PlayerStatsEquipsTest : public test::PlayerFixture {};

TEST_F(PlayerStatsEquipsTest, TheRegistryKnowsPlayersByTheirExactNames) {
    const Ref<PlayerStatsEquips> bo = MakePlayer("Bo");
    EXPECT_EQ(PlayerStatsEquips::Player1(), Player);
    EXPECT_EQ(PlayerStatsEquips::FindPlayer("Bo"), bo);
    // Names are compared with their case, so "bo" doesn't find "Bo".
    EXPECT_FALSE(PlayerStatsEquips::FindPlayer("bo"));
    Player->DestroyObject();
    Game.RunFrames();
    // Player1 is not tied to one object: once the first player is gone, the next one left takes
    // the place.
    EXPECT_EQ(PlayerStatsEquips::Player1(), bo);
    EXPECT_EQ(PlayerStatsEquips::AllPlayers().size(), 1u);
}

TEST_F(PlayerStatsEquipsTest, AFullInventoryTakesMoreOfWhatItHoldsAndCoins) {
    // 21 different kinds fill the inventory; after that a new kind is refused, while a higher
    // count of a held kind needs no further place.
    for (int i = 0; i < 21; ++i) ASSERT_TRUE(Player->GiveItem(fmt::format("thing {}", i), 1));
    const auto inventoryChanges = Count(Player->InventoryChangedDispatcher);
    EXPECT_TRUE(Player->GiveItem("thing 3", 2));
    EXPECT_FALSE(Player->GiveItem("arrow", 1));
    EXPECT_TRUE(Player->GiveItem("coin", 7));
    EXPECT_EQ(Player->NumItems("thing 3"), 3u);
    EXPECT_EQ(Player->NumItems("arrow"), 0u);
    EXPECT_EQ(Player->Coins, 7);
    // Neither a higher count of a held kind, nor a refused item, nor coins raise the inventory
    // event.
    EXPECT_EQ(*inventoryChanges, 0);

    EXPECT_FALSE(Player->CanHoldItems({"arrow"}));
    // The second list names what would be handed over in exchange. Giving the single "thing 0"
    // frees a place for the arrow, but giving 2 of the 3 "thing 3" leaves one behind and the place
    // stays taken.
    EXPECT_TRUE(Player->CanHoldItems({"arrow"}, {{"thing 0", 1}}));
    EXPECT_FALSE(Player->CanHoldItems({"arrow"}, {{"thing 3", 2}}));
    EXPECT_TRUE(Player->CanHoldItems({"coin", "thing 5"}));
}

TEST_F(PlayerStatsEquipsTest, RemovingItemsAndCoins) {
    Player->GiveItem("arrow", 3);
    Player->Coins = 3;
    const auto inventoryChanges = Count(Player->InventoryChangedDispatcher);
    // Asking for more than is held takes what there is: 5 from 3 arrows succeeds and removes the
    // entry.
    EXPECT_TRUE(Player->RemoveItem("arrow", 5));
    EXPECT_FALSE(Player->Items().Contains("arrow"));
    EXPECT_FALSE(Player->RemoveItem("arrow", 1));
    // Coins are all or nothing: 5 from 3 is refused and leaves 3, so taking 2 afterwards leaves 1.
    EXPECT_FALSE(Player->RemoveItem("coin", 5));
    EXPECT_TRUE(Player->RemoveItem("coin", 2));
    EXPECT_EQ(Player->Coins, 1);
    EXPECT_EQ(*inventoryChanges, 1);

    EXPECT_TRUE(Player->CanHoldItems({}));
    Player->MaxItemTypes = 1;
    // Each entry of the list counts as a place, so the same new kind named twice needs two and
    // exceeds the limit of 1.
    EXPECT_FALSE(Player->CanHoldItems({"arrow", "arrow"}));
}

TEST_F(PlayerStatsEquipsTest, SumsStopAtTheLimitsOfTheirTypes) {
    Player->Coins = 2'000'000'000;
    // The sum would be 6,000,000,000, and the amount alone already exceeds a signed 32-bit number,
    // so it has to be added in a wider type before it is capped.
    Player->GiveItem("coin", 4'000'000'000u);
    EXPECT_EQ(Player->Coins, std::numeric_limits<std::int32_t>::max());
    Player->GiveItem("arrow", 4'000'000'000u);
    // Two gifts make 8,000,000,000, above the unsigned 32-bit maximum of 4,294,967,295; a plain
    // sum would wrap to a smaller number.
    Player->GiveItem("arrow", 4'000'000'000u);
    EXPECT_EQ(Player->NumItems("arrow"), std::numeric_limits<std::uint32_t>::max());
}

TEST_F(PlayerStatsEquipsTest, EquippingRaisesItsEventsOnlyOnAChange) {
    const auto changed = Count(Player->ChangedEventDispatcher);
    const auto weapons = Count(Player->WeaponChangedDispatcher);
    const auto equips = Count(Player->EquipChangedDispatcher);
    Player->SetWeapon2("wooden sword");
    Player->SetWeapon2("wooden sword");
    // The helmet is "none" already, so this is no change and raises nothing, just like the
    // repeated sword.
    Player->SetHelmet("none");
    EXPECT_EQ(*changed, 1);
    EXPECT_EQ(*weapons, 1);
    EXPECT_EQ(*equips, 1);
    Player->SetShirt("linen shirt");
    EXPECT_EQ(*changed, 2);
    EXPECT_EQ(*weapons, 1);
    EXPECT_EQ(*equips, 2);
}

TEST_F(PlayerStatsEquipsTest, TheWeaponsDecideTheClassAndTheBonuses) {
    struct Case {
        const char *Weapon, *Weapon2;
        ClassType Class;
        bool Shield, TwoHanded, DualWielding;
        std::uint32_t FullHealth;
    };
    // A warrior gets the first value of "fitness" (0 at level 0), a shield bearer that of "hearty shield" (10).
    for (const Case& c : std::initializer_list<Case>{
             {"none", "none", ClassType::Warrior, false, false, false, 20},
             {"twig", "wooden sword", ClassType::Warrior, false, false, true, 20},
             {"wooden shield", "toy bow", ClassType::Archer, true, false, false, 30},
             {"wooden shield", "none", ClassType::Warrior, true, false, false, 30},
             {"stone hammer_s2_c40", "none", ClassType::Warrior, false, true, false, 20},
             {"toy gun", "none", ClassType::Gunman, false, false, false, 20},
         }) {
        Player->SetWeapon(c.Weapon);
        Player->SetWeapon2(c.Weapon2);
        EXPECT_EQ(Player->PrimaryWeaponClassType(), c.Class) << c.Weapon;
        EXPECT_EQ(Player->IsUsingShield(), c.Shield) << c.Weapon;
        EXPECT_EQ(Player->IsUsingTwoHander(), c.TwoHanded) << c.Weapon;
        EXPECT_EQ(Player->IsDualWielding(), c.DualWielding) << c.Weapon;
        EXPECT_EQ(Player->FullTotalHealth(), c.FullHealth) << c.Weapon;
    }
}

// Takes numbers only; tests add text and nested objects to the returned row themselves. Values are
// doubles, so a row can hold fractions such as 12.9 coins.
DatabaseObject Row(std::initializer_list<std::pair<const char*, double>> numbers) {
    DatabaseObject row;
    for (const auto& [name, value] : numbers) row.Set(name, value);
    return row;
}

TEST_F(PlayerStatsEquipsTest, ANewRowGetsTheStarterStrengthAndOneTwig) {
    DatabaseObject row = Row({{"lvl", 1}, {"def", 2}, {"coin", 12.9}, {"HP", 15}, {"tHP", 25}});
    DatabaseObject items;
    items.Set("twig", 5.0);
    items.Set("apple", 2.0);
    row.Set("items", items);
    row.Set("weap", "twig");
    const auto weapons = Count(Player->WeaponChangedDispatcher);
    Player->DataLoaded(row);

    // The row holds no strength; at level 1 the sheet gets 4, while the level 2 row below, which
    // lacks it too, gets 1.
    EXPECT_EQ(Player->Strength, 4u);
    EXPECT_EQ(Player->Defense, 2u);
    // The five stored twigs are cut to one, while the apples keep their count.
    EXPECT_EQ(Player->NumItems("twig"), 1u);
    EXPECT_EQ(Player->NumItems("apple"), 2u);
    EXPECT_EQ(Player->Coins, 12);
    EXPECT_EQ(Player->Health(), 15);
    EXPECT_EQ(Player->Weapon(), "twig");
    EXPECT_GE(*weapons, 1);

    // Loading replaces the sheet instead of merging into it: items missing from the new row are
    // gone, and missing health reads 0.
    Player->DataLoaded(Row({{"lvl", 2}}));
    EXPECT_EQ(Player->Strength, 1u);
    EXPECT_TRUE(Player->Items().empty());
    EXPECT_EQ(Player->Health(), 0);
}

TEST_F(PlayerStatsEquipsTest, ASkillChangeAfterAFailedSkillLoadKeepsTheHealth) {
    Player->DataLoaded(Row({{"lvl", 2}, {"HP", 15}, {"tHP", 25}}));
    EXPECT_EQ(Player->Health(), 15);
    Player->SetHealth(3);
    // A higher "fitness" raises a warrior's maximum. The 15 from the row must not come back at
    // that moment, because the health has been set to 3 since.
    Skills().UpgradeSkill("fitness");
    EXPECT_EQ(Player->Health(), 3);
}

TEST_F(PlayerStatsEquipsTest, AJoinRecordFillsARemotePlayer) {
    const Bytes fiveLooks{6, 1, 2, 1, 2};
    // The values are read by position. Health 35, mana 4, level 6, finesse 7 and 30 arrows stand
    // at different places, so a shifted read would show.
    Message record("pJoin", "Cy", Vec3(1, 2, 3), Vec3(0, 0, 0), "none", "toy bow", 40u, 35, 10u, 4, 0u, 1u, 2u, 3u, 4u,
                   5u, 6u, "none", "none", "none", "none", "none", 30u, 0u, fiveLooks, "", 7u);
    const Ref<PlayerStatsEquips> cy = MakePlayer("Stranger");
    // The five bytes of looks don't replace the beard, so the one set here has to survive the
    // loading.
    cy->SetBeard(VisualOnlyStat::BeardType::Full_Beard);
    cy->MessageDataLoaded(record);

    EXPECT_EQ(cy->Name(), "Cy");
    EXPECT_EQ(cy->Position(), Vec3(1, 2, 3));
    EXPECT_EQ(cy->Weapon(), "toy bow");
    EXPECT_EQ(cy->Level, 6u);
    EXPECT_EQ(cy->Health(), 35);
    EXPECT_EQ(cy->MP(), 4);
    EXPECT_EQ(cy->Finesse, 7u);
    EXPECT_EQ(cy->NumItems("arrow"), 30u);
    EXPECT_EQ(cy->Hair(), VisualOnlyStat::HairType::Afro);
    EXPECT_EQ(cy->HeadType(), VisualOnlyStat::HeadType::Round);
    EXPECT_EQ(cy->Beard(), VisualOnlyStat::BeardType::Full_Beard);
}

TEST_F(PlayerStatsEquipsTest, EachClassStartsWithItsWeaponAndAbility) {
    struct Case {
        ClassType Class;
        const char *Weapon, *Ammunition;
        std::uint32_t Rounds;
        // A pointer to member, because the class decides which ability has to read 5.
        std::uint32_t PlayerStatsEquips::*Ability;
    };
    for (const Case& c : std::initializer_list<Case>{
             {ClassType::Warrior, "twig", "bullet", 0, &PlayerStatsEquips::Strength},
             {ClassType::Archer, "toy bow", "arrow", 120, &PlayerStatsEquips::Archery},
             {ClassType::Wizard, "toy wand", "bullet", 0, &PlayerStatsEquips::Magic},
             {ClassType::Gunman, "toy gun", "bullet", 150, &PlayerStatsEquips::Artillery},
             {ClassType::WhipMaster, "vine whip", "bullet", 0, &PlayerStatsEquips::Finesse},
         }) {
        // The weapon's name doubles as the player's name, which keeps the names in the registry
        // apart.
        const Ref<PlayerStatsEquips> player = MakePlayer(std::string(c.Weapon));
        player->SetBeginningStuff(c.Class, VisualOnlyStat::HairType::Mohawk, VisualOnlyStat::HairColorName::Blue,
                                  VisualOnlyStat::Eyes::Dot, VisualOnlyStat::SkinColor::Tan,
                                  VisualOnlyStat::HeadType::Lips);
        EXPECT_EQ(player->Weapon(), c.Weapon);
        EXPECT_EQ(player->NumItems(c.Weapon), 1u);
        // Classes without ammunition look for bullets and expect 0, which shows that they are
        // given none.
        EXPECT_EQ(player->NumItems(c.Ammunition), c.Rounds) << c.Weapon;
        EXPECT_EQ((*player).*c.Ability, 5u) << c.Weapon;
        EXPECT_EQ(player->Hair(), VisualOnlyStat::HairType::Mohawk);
        EXPECT_EQ(player->SkinColor(), VisualOnlyStat::SkinColor::Tan);
    }
}

}  // namespace
}  // namespace vh
