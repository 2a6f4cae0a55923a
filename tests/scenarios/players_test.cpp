/*
 * Puts two clients in the village and checks that one player's level, weapon and skills reach the
 * other's game, both those held on arrival and one learned while both are there. The fixture sets
 * up characters, level and skills on the server before either enters. The tests then poll by
 * player name, since each game keeps its own copy of a sheet.
 */
#include "localserver/grant.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// An archer of level 3 comes to the village where a warrior stands: each learns of the other's sheet and skills from
/// the real local server.
struct PlayersScenario : testing::Test {
    PlayersScenario() {
        Server.AddCharacter("Ada");
        Server.AddCharacter("Bob", WeaponStat::ClassType::Archer);
        Server.Grant("Bob", {.Level = 3});
        Server.Teach("Bob", "arrow homing", 2);
        Server.Teach("Ada", "fitness", 1);
        Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
        Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13});
    }

    /// The sheet of a player as a game sees it.
    static Ref<PlayerStatsEquips> Seen(TestGame& game, const char* name) {
        game.MakeCurrent();
        return PlayerStatsEquips::FindPlayer(name);
    }
    static std::uint32_t SkillSeen(TestGame& game, const char* name, const char* skill) {
        const Ref<PlayerStatsEquips> player = Seen(game, name);
        // Zero stands for a player not yet here as well as for a skill not learned, so a wait can
        // poll this from the start.
        return player ? player->Require<PlayerSpecialSkills>()->SkillLevel(skill) : 0;
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(PlayersScenario, EachSeesTheOthersSheetAndSkills) {
    // Once this holds, Bob's sheet exists in Ada's game, so the lookup below can be used without a
    // null check.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return SkillSeen(AdaGame, "Bob", "arrow homing") == 2; }));
    const Ref<PlayerStatsEquips> bob = Seen(AdaGame, "Bob");
    EXPECT_EQ(bob->Level, 3u);
    EXPECT_EQ(bob->Weapon(), "toy bow");
    EXPECT_EQ(bob->PrimaryWeaponClassType(), WeaponStat::ClassType::Archer);
    EXPECT_NE(bob, PlayerStatsEquips::Player1());
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return SkillSeen(AdaGame, "Ada", "fitness") == 1; }));
    EXPECT_EQ(Seen(AdaGame, "Ada")->FullTotalHealth(), Seen(AdaGame, "Ada")->BaseTotalHealth + 18);

    BobGame.MakeCurrent();
    const auto bobsOwnSkills = PlayerStatsEquips::Player1()->Require<PlayerSpecialSkills>();
    // The upgrade spends from points that may not have arrived yet, hence the wait.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return bobsOwnSkills->SkillPoints > 0; }));
    bobsOwnSkills->UpgradeSkill("mini homings");
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return SkillSeen(AdaGame, "Bob", "mini homings") == 1; }));
    std::uint32_t cost = 0;
    AdaGame.MakeCurrent();
    // The call refuses yet still fills in the cost: 2 * 2 + 1 * 1 makes 5, with Bob's arrow homing
    // at level 2 and mini homings at 1.
    EXPECT_FALSE(bob->Require<PlayerSpecialSkills>()->CanUseWeaponClassSkill(2, cost, true));
    EXPECT_EQ(cost, 2 * 2 + 1 * 1u);
}

}  // namespace
}  // namespace vh::test
