/*
 * Checks how skill levels are raised, lowered and reset, and how they turn into mana costs and
 * walking speed. Most tests work on the fixture's player through Skills(); the others make a
 * second player and look up its own skills component. The equipped weapon decides which skills
 * count, so the tests set levels first, weapons next and read the results last.
 */
#include "player/skills/player_special_skills.h"

#include "engine/animation/animator.h"
#include "player/movement/basic_walk_mover.h"
#include "player/player_fixture.h"

namespace vh {
namespace {

class PlayerSpecialSkillsTest : public test::PlayerFixture {
protected:
    void Learn(const std::string& skill, std::uint32_t levels) {
        for (std::uint32_t i = 0; i < levels; ++i) Skills().UpgradeSkill(skill);
    }
};

TEST_F(PlayerSpecialSkillsTest, AClassSkillCostsTheManaOfItselfAndItsModifiers) {
    struct Case {
        const char* Weapon;
        std::uint8_t Slot;
        std::int32_t MP;
        bool Usable;
        std::uint32_t Cost;
    };
    // An archer with "arrow homing" at 2 and "mini homings" at 1, a gunman with nothing, and a shield beside a bow.
    Learn("arrow homing", 2);
    Learn("mini homings", 1);
    Player->TotalMP = 10;
    // With 4 mana the bow's skill in slot 2 is refused, yet its cost of 5 is still reported. The
    // other slots and weapons give a cost of 0 although 9 mana would cover the 5.
    for (const Case& c : std::initializer_list<Case>{
             {"toy bow", 2, 5, true, 5},
             {"toy bow", 2, 4, false, 5},
             {"toy bow", 1, 9, false, 0},
             {"toy bow", 4, 9, false, 0},
             {"toy gun", 2, 9, false, 0},
             {"none", 2, 9, false, 0},
         }) {
        Player->SetWeapon(c.Weapon);
        Player->SetMP(c.MP);
        // No row expects 99, so a cost of 0 proves that the call writes its output even when it
        // returns false.
        std::uint32_t cost = 99;
        EXPECT_EQ(Skills().CanUseWeaponClassSkill(c.Slot, cost, true), c.Usable) << c.Weapon << int{c.Slot};
        EXPECT_EQ(cost, c.Cost) << c.Weapon << int{c.Slot};
    }
    Player->SetWeapon("wooden shield");
    Player->SetWeapon2("toy bow");
    std::uint32_t cost = 0;
    EXPECT_TRUE(Skills().CanUseWeaponClassSkill(2, cost, false));
    EXPECT_EQ(cost, 5u);
}

TEST_F(PlayerSpecialSkillsTest, LevelsAndPointsStopAtZero) {
    Skills().SkillPoints = 1;
    // One point is there for two upgrades: the level still reaches 2, and the points stop at 0
    // instead of wrapping round.
    Learn("whirl", 2);
    EXPECT_EQ(Skills().SkillLevel("whirl"), 2u);
    EXPECT_EQ(Skills().SkillPoints, 0u);
    Skills().CanDowngrade = true;
    Skills().DowngradeSkill("whirl");
    Skills().DowngradeSkill("whirl");
    // At level 0 a further downgrade leaves the level at 0, and the entry stays in the map.
    Skills().DowngradeSkill("whirl");
    EXPECT_EQ(Skills().SkillLevel("whirl"), 0u);
    EXPECT_TRUE(Skills().SkillLevels().Contains("whirl"));
    EXPECT_EQ(Skills().SkillPoints, 3u);
    EXPECT_FALSE(Skills().CanDowngrade);
    EXPECT_FLOAT_EQ(Skills().GetSkillVal1Output("hearty shield"), 10);
}

TEST_F(PlayerSpecialSkillsTest, TheServerTellsOfOthersSkills) {
    const Ref<PlayerStatsEquips> bo = MakePlayer("Bo");
    auto& boSkills = *bo->Require<PlayerSpecialSkills>();
    const auto changes = Count(boSkills.ChangedEventDispatcher);
    EXPECT_TRUE(Receive("skillUp", "Bo", "tornado"));
    EXPECT_TRUE(Receive("skillUp", "Bo", "tornado"));
    EXPECT_TRUE(Receive("skillDown", "Bo", "tornado"));
    EXPECT_FALSE(Receive("skillUp", "Nobody", "tornado"));
    EXPECT_EQ(boSkills.SkillLevel("tornado"), 1u);
    EXPECT_EQ(*changes, 3);

    bo->Level = 7;
    EXPECT_TRUE(Receive("skillReset", "Bo"));
    EXPECT_TRUE(boSkills.SkillLevels().empty());
    // Level 7 gives back 14 points, two for each level. The reset raises no change event, so the
    // count stays at 3.
    EXPECT_EQ(boSkills.SkillPoints, 14u);
    EXPECT_EQ(*changes, 3);
}

TEST_F(PlayerSpecialSkillsTest, AWarriorsSkillsChangeItsPace) {
    const Ref<Object> made = Game.Make(
        R"(<Object name="Cy"><RigidBody/><CapsuleCollider/><BasicWalkMover MaxMoveVel="2"/><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)");
    Game.RunFrames();
    auto& skills = *made->Require<PlayerSpecialSkills>();
    const auto mover = made->Require<BasicWalkMover>();
    const auto sheet = made->Require<PlayerStatsEquips>();
    sheet->SetWeapon("twig");
    skills.UpgradeSkill("stone man");
    skills.UpgradeSkill("stone man");
    skills.UpgradeSkill("fitness");
    // The two changes are summed before they scale the pace: 2 * 1.01 = 2.02, where multiplying
    // one after the other would give about 2.01.
    EXPECT_FLOAT_EQ(mover->MaxMoveVel, 2 * (1 - 0.06f + 0.07f));
    sheet->SetWeapon("toy bow");
    // With a bow in hand the pace is exactly the 2 from the markup again, so repeated weapon
    // changes don't pile up.
    EXPECT_FLOAT_EQ(mover->MaxMoveVel, 2);
}

}  // namespace
}  // namespace vh
