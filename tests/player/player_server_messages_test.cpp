/*
 * Sends server messages through the primary dispatcher and checks what they do to the stats,
 * items, slots and looks of a player. Many messages name the player they are for, while "xp",
 * "itemGiven" and "pvMoreItemsBuy" carry no name. The first fixture starts from known health and
 * magic points, and the second dresses named players to see what death costs them. A message can
 * be consumed and still change nothing, so the tests look at the return value and the stats
 * separately.
 */
#include "core/stats/other_stat_info.h"
#include "player/player_fixture.h"

namespace vh {
namespace {

class PlayerServerMessagesTest : public test::PlayerFixture {
protected:
    // Both values start between zero and their maximum, so a change in either direction can be
    // seen before a limit cuts it off.
    PlayerServerMessagesTest() {
        Player->BaseTotalHealth = 50;
        Player->SetHealth(40);
        Player->TotalMP = 30;
        Player->SetMP(10);
    }
};

TEST_F(PlayerServerMessagesTest, HealthAndMagicPointsFollowTheServer) {
    struct Case {
        Message Sent;
        bool Consumed;
        std::int32_t Health, MP;
    };
    // The last plain number is the new value and not a change: "dmgP" with 5 and 30 gives 30, not
    // 40 - 5 = 35. Values are kept in range, so 99 health becomes 50, 99 magic points become 30
    // and -4 becomes 0. Damage to the unknown "Bo" is left unconsumed, but a heal for him is
    // consumed.
    for (const Case& c : std::initializer_list<Case>{
             {Message("dmgP", "Ann", 5, 35), true, 35, 10},
             {Message("dmgP", "Ann", -3, 99), true, 50, 10},
             {Message("dmgP", "Bo", 5, 1), false, 40, 10},
             {Message("dmgP", "Ann", 5, 30, 1.f, 2.f, 3.f), true, 30, 10},
             {Message("pPois", "Ann", std::uint16_t{4}, 36), true, 36, 10},
             {Message("pFireElec", "Ann", 6u, 34, true), true, 34, 10},
             {Message("heal", "Ann", 0, 45), true, 45, 10},
             {Message("heal", "Bo", 0, 45), true, 40, 10},
             {Message("mp", "Ann", 99), true, 40, 30},
             {Message("mp", "Ann", -4, false), true, 40, 0},
             {Message("revived", "Ann"), true, 50, 30},
         }) {
        // The rows share one player, so each starts again from 40 and 10.
        Player->SetHealth(40);
        Player->SetMP(10);
        EXPECT_EQ(NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(c.Sent), c.Consumed) << c.Sent.Type();
        EXPECT_EQ(Player->Health(), c.Health) << c.Sent.Type();
        EXPECT_EQ(Player->MP(), c.MP) << c.Sent.Type();
    }
}

TEST_F(PlayerServerMessagesTest, HealDoesNotRaiseTheDead) {
    // The message is consumed but has no effect at zero health. Only "revived" in the table above
    // refills the player.
    Player->SetHealth(0);
    EXPECT_TRUE(Receive("heal", "Ann", 0, 45));
    EXPECT_EQ(Player->Health(), 0);
}

TEST_F(PlayerServerMessagesTest, ExperienceCanRaiseSeveralLevels) {
    // Enough for levels 2, 3 and 4 together, so the 5 added on top must be all that is left after
    // three level-ups in one message.
    const std::uint32_t threeLevels = OtherStatInfo::NextXP(2) + OtherStatInfo::NextXP(3) + OtherStatInfo::NextXP(4);
    Skills().SkillPoints = 1;
    EXPECT_TRUE(Receive("xp", threeLevels + 5));
    EXPECT_EQ(Player->Level, 4u);
    EXPECT_EQ(Player->XP, 5u);
    EXPECT_EQ(Player->Points, 12);
    // Three levels add 6 skill points to the 1 set above, which is 2 a level. Ordinary points come
    // at 4 a level, 12 in all.
    EXPECT_EQ(Skills().SkillPoints, 7u);
    EXPECT_TRUE(Player->CanDowngrade);

    // Only the local player, the first of the registry, gathers experience.
    const Ref<PlayerStatsEquips> bo = MakePlayer("Bo");
    Receive("xp", 1u);
    EXPECT_EQ(bo->XP, 0u);
}

TEST_F(PlayerServerMessagesTest, AbilityPoints) {
    struct Case {
        std::uint8_t Ability;
        bool Increase;
        std::int32_t Health;
        std::uint32_t BaseHealth, TotalMP;
        std::int32_t MP, Points;
        std::uint32_t Finesse;
    };
    // Ability 0 moves health and its maximum by 5, and ability 1 does the same for magic points.
    // Ability 8 raises finesse, and 9 changes none of the stats checked here. An increase takes
    // one of the 3 points and a decrease gives one back.
    for (const Case& c : std::initializer_list<Case>{
             {0, true, 45, 55, 30, 10, 2, 1},
             {0, false, 35, 45, 30, 10, 4, 1},
             {1, true, 40, 50, 35, 15, 2, 1},
             {1, false, 40, 50, 25, 5, 4, 1},
             {8, true, 40, 50, 30, 10, 2, 2},
             {9, true, 40, 50, 30, 10, 2, 1},
         }) {
        Player->BaseTotalHealth = 50;
        Player->SetHealth(40);
        Player->TotalMP = 30;
        Player->SetMP(10);
        Player->Points = 3;
        Player->Finesse = 1;
        Player->CanDowngrade = true;
        EXPECT_TRUE(Receive("abilityIncDecr", "Ann", c.Ability, c.Increase));
        // Converted to int because a stream prints an eight-bit number as a character.
        EXPECT_EQ(Player->Health(), c.Health) << int{c.Ability};
        EXPECT_EQ(Player->BaseTotalHealth, c.BaseHealth) << int{c.Ability};
        EXPECT_EQ(Player->TotalMP, c.TotalMP) << int{c.Ability};
        EXPECT_EQ(Player->MP(), c.MP) << int{c.Ability};
        EXPECT_EQ(Player->Points, c.Points) << int{c.Ability};
        EXPECT_EQ(Player->Finesse, c.Finesse) << int{c.Ability};
        // A decrease uses up the permission to downgrade, while an increase leaves it in place.
        EXPECT_EQ(Player->CanDowngrade, c.Increase) << int{c.Ability};
    }
}

TEST_F(PlayerServerMessagesTest, AnIncreaseAtFullHealthRaisesOnlyTheMaximum) {
    // From 40 of 50 an increase also heals by 5, as the table above shows. At full health the
    // current value stays at 50 and only the maximum grows to 55.
    Player->SetHealth(50);
    Receive("abilityIncDecr", "Ann", std::uint8_t{0}, true);
    EXPECT_EQ(Player->Health(), 50);
    EXPECT_EQ(Player->BaseTotalHealth, 55u);
}

TEST_F(PlayerServerMessagesTest, AResetLeavesOnlyPoints) {
    Player->Level = 7;
    Player->Strength = 9;
    EXPECT_TRUE(Receive("pointsReset", "Ann"));
    EXPECT_EQ(Player->Strength, 1u);
    EXPECT_EQ(Player->Expertise, 1u);
    EXPECT_EQ(Player->BaseTotalHealth, 20u);
    EXPECT_EQ(Player->Health(), 20);
    EXPECT_EQ(Player->MP(), 0);
    // Every point ever earned comes back at 4 a level: 7 * 4 = 28.
    EXPECT_EQ(Player->Points, 28);
}

TEST_F(PlayerServerMessagesTest, ItemsAndAmmunition) {
    const auto changed = Count(Player->ChangedEventDispatcher);
    EXPECT_TRUE(Receive("bCount", "Ann", 0u));
    // Even a count of 0 raises the change event, and exactly once.
    EXPECT_EQ(*changed, 1);
    Receive("aCount", "Ann", 40u);
    EXPECT_EQ(Player->NumItems("arrow"), 40u);
    Receive("aCount", "Ann", 0u);
    // A count of zero removes the entry instead of keeping it with a zero.
    EXPECT_FALSE(Player->Items().Contains("arrow"));

    EXPECT_TRUE(Receive("itemGiven", "apple"));
    EXPECT_EQ(Player->NumItems("apple"), 1u);
    EXPECT_TRUE(Receive("pvMoreItemsBuy"));
    EXPECT_EQ(Player->MaxItemTypes, 28);
}

TEST_F(PlayerServerMessagesTest, EquippingNeedsTheLevelAndAKnownSlot) {
    Player->Level = 3;
    struct Case {
        Message Sent;
        const char *Weapon, *Weapon2, *Helmet, *Accessory;
    };
    // Nothing is reset between the rows, so a refused message must leave exactly what the rows
    // before it put on. The trailing true sends a weapon to the second hand. The refusals are a
    // helmet above level 3, an unknown item and an unknown slot, and all of them are still
    // consumed.
    for (const Case& c : std::initializer_list<Case>{
             {Message("itemEquipped", "Ann", "wooden sword", 0), "wooden sword", "none", "none", "none"},
             {Message("itemEquipped", "Ann", "twig", 0, true), "wooden sword", "twig", "none", "none"},
             {Message("itemEquipped", "Ann", "leather cap", 1), "wooden sword", "twig", "leather cap", "none"},
             {Message("itemEquipped", "Ann", "knight helmet", 1), "wooden sword", "twig", "leather cap", "none"},
             {Message("itemEquipped", "Ann", "nothing known", 5), "wooden sword", "twig", "leather cap", "none"},
             {Message("itemEquipped", "Ann", "twig", 6), "wooden sword", "twig", "leather cap", "none"},
             {Message("itemEquipped", "Ann", "none", 0, true), "wooden sword", "none", "leather cap", "none"},
         }) {
        EXPECT_TRUE(NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(c.Sent));
        EXPECT_EQ(Player->Weapon(), c.Weapon);
        EXPECT_EQ(Player->Weapon2(), c.Weapon2);
        EXPECT_EQ(Player->Helmet(), c.Helmet);
        EXPECT_EQ(Player->Accessory(), c.Accessory);
    }
}

TEST_F(PlayerServerMessagesTest, NewLooksNeedAllSixBytes) {
    // Five bytes are one too few. The message is consumed, but no part of the looks may change, so
    // the hair stays Bald.
    EXPECT_TRUE(Receive("cosmeticChange", "Ann", Bytes{6, 1, 2, 1, 2}));
    EXPECT_EQ(Player->Hair(), VisualOnlyStat::HairType::Bald);
    EXPECT_TRUE(Receive("cosmeticChange", "Ann", Bytes{6, 1, 2, 1, 2, 3}));
    EXPECT_EQ(Player->Hair(), VisualOnlyStat::HairType::Afro);
    EXPECT_EQ(Player->Beard(), VisualOnlyStat::BeardType::Chin_Curtain_Beard);
}

class PlayerDeathTest : public test::PlayerFixture {
protected:
    /// A player of level 3 with 101 coins, wearing a cap, a shirt and a twig, with an apple besides.
    Ref<PlayerStatsEquips> Dressed(const std::string& name) {
        const Ref<PlayerStatsEquips> player = MakePlayer(name);
        player->Level = 3;
        player->Coins = 101;
        player->XP = 10;
        // Worn things are carried as well, so each is given before it is put on. The apple is
        // carried only, to show whether death touches the rest of the bag.
        for (const char* item : {"leather cap", "linen shirt", "twig", "apple"}) player->GiveItem(item, 1);
        player->SetHelmet("leather cap");
        player->SetShirt("linen shirt");
        player->SetWeapon("twig");
        player->SetHealth(5);
        return player;
    }
};

TEST_F(PlayerDeathTest, DyingCostsHalfTheCoinsAndTheItemsThatTheSkillsSay) {
    struct Case {
        std::uint32_t ItemSacrifice;
        const char *Helmet, *Shirt;
    };
    // One upgrade costs the helmet and two cost the shirt as well, but six cost nothing again. The
    // weapon and the apple stay in every row.
    for (const Case& c : std::initializer_list<Case>{{0, "leather cap", "linen shirt"},
                                                     {1, "none", "linen shirt"},
                                                     {2, "none", "none"},
                                                     {6, "leather cap", "linen shirt"}}) {
        // Players of earlier rows are still in the game and messages find a player by name, so
        // each row needs a name of its own.
        const std::string name = fmt::format("Sacrificer {}", c.ItemSacrifice);
        const Ref<PlayerStatsEquips> player = Dressed(name);
        auto& skills = *player->Require<PlayerSpecialSkills>();
        for (std::uint32_t i = 0; i < c.ItemSacrifice; ++i) skills.UpgradeSkill("item sacrifice");
        Receive("dmgP", name, 9, 0);
        // Half of 101 is cut to 50, so 51 coins remain.
        EXPECT_EQ(player->Coins, 51) << name;
        EXPECT_EQ(player->XP, 10u) << name;
        EXPECT_EQ(player->Helmet(), c.Helmet) << name;
        EXPECT_EQ(player->Shirt(), c.Shirt) << name;
        // A sacrificed helmet has to leave the bag as well as the head, so the count must be 0
        // when it is no longer worn.
        EXPECT_EQ(player->NumItems("leather cap"), player->HasItemEquipped("leather cap") ? 1u : 0u) << name;
        EXPECT_EQ(player->Weapon(), "twig") << name;
        EXPECT_EQ(player->NumItems("apple"), 1u) << name;
    }
}

TEST_F(PlayerDeathTest, TheDeadDoNotPayTwice) {
    const Ref<PlayerStatsEquips> player = Dressed("Dee");
    Receive("dmgP", "Dee", 9, 0);
    // If the second hit were charged too, 25 more coins would go and 26 would be left.
    Receive("dmgP", "Dee", 9, 0);
    EXPECT_EQ(player->Coins, 51);
}

TEST_F(PlayerDeathTest, XPSacrificeTakesAShareOfTheNextLevel) {
    const Ref<PlayerStatsEquips> player = Dressed("Dee");
    player->Require<PlayerSpecialSkills>()->UpgradeSkill("xp sacrifice");
    // The player is at level 3, so the share is taken from what level 4 costs.
    const std::uint32_t next = OtherStatInfo::NextXP(4);
    player->XP = next;
    Receive("pPois", "Dee", std::uint16_t{5}, 0);
    // The share is a float widened to double before the product is cut to a whole number. The
    // expected value repeats these steps so that rounding cannot set the two apart. If the next
    // level cost 100, for example, 20 would go and 80 stay.
    EXPECT_EQ(player->XP, next - Truncate<std::uint32_t>(double{0.2f} * next));
}

TEST_F(PlayerDeathTest, InTheAreaOfTotalLossEverythingGoes) {
    Game.AddContent(R"(<Scene name="Area 67"/>)");
    // The loss depends on the scene the player dies in, so it is loaded before he is made and hit.
    Game.LoadScene("Area 67");
    const Ref<PlayerStatsEquips> player = Dressed("Dee");
    // Dressed leaves the second hand empty, and an empty slot could not show that death clears it.
    player->SetWeapon2("twig");
    Receive("pFireElec", "Dee", 9u, 0, true);
    // No half is kept here: the 101 coins go to 0, and the apple goes with everything that was
    // worn.
    EXPECT_EQ(player->Coins, 0);
    EXPECT_TRUE(player->Items().empty());
    for (const std::string& slot : {player->Helmet(), player->Shirt(), player->Weapon(), player->Weapon2()}) {
        EXPECT_EQ(slot, "none");
    }
}

}  // namespace
}  // namespace vh
