/*
 * Checks which health a player ends up with when the skill levels arrive after the stored row. The
 * fixture loads the row, signs in and joins; each test then lets SkillsArrive answer the pending
 * request, with or without server messages before it.
 */
#include "backend/backend_fixture.h"
#include "backend/database/database_object.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

/// A warrior whose stored health of 30 is above the 20 that his maximum allows until his "fitness" (18 more) is in.
struct StoredHealth : BackendFixture {
    StoredHealth() {
        Game.RunFrames();
        DatabaseObject row;
        row.Set("lvl", 3.0);
        row.Set("tHP", 20.0);
        row.Set("HP", 30.0);
        row.Set("weap", "twig");
        Player->DataLoaded(row);
        SignInAndJoin(*Player->Get<NetworkService>());
        // Added last, so that loading and joining don't count and Changes reflects only what a
        // test causes.
        Player->ChangedEventDispatcher.Add(TheRun(), [this] { ++Changes; });
    }

    void SkillsArrive() {
        Web.Answer(200, R"({"Item":{"uniqueKey":{"S":"Ada"},"fitness":{"N":"1"}}})");
        EXPECT_TRUE(Game.WaitUntil([&] { return Player->Get<PlayerSpecialSkills>()->StoredRowLoaded(); }));
    }

    Ref<PlayerStatsEquips> Player =
        Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/><PlayerSpecialSkills/></Object>)")
            ->Get<PlayerStatsEquips>();
    int Changes = 0;
};

TEST_F(StoredHealth, ComesBackOnceTheSkillLevelsRaiseTheMaximum) {
    EXPECT_EQ(Player->Health(), 20);
    SkillsArrive();
    EXPECT_EQ(Player->Health(), 30);
}

TEST_F(StoredHealth, GivesWayToWhatTheServerSaidBeforeTheSkillLevelsCame) {
    // The blow of 3 leaves 27, which must replace the remembered 30.
    Room.Send(Message("dmgP", "Ada", 3, 27));
    EXPECT_TRUE(Game.WaitUntil([&] { return Changes > 0; }));
    SkillsArrive();
    EXPECT_EQ(Player->Health(), 27) << "The blow is not undone.";
}

TEST_F(StoredHealth, ARevivalBeforeTheSkillLevelsFillsTheWholeMaximum) {
    Room.Send(Message("dmgP", "Ada", 40, 0));
    Room.Send(Message("revived", "Ada"));
    // Waits for two changes, one for the blow and one for the revival.
    EXPECT_TRUE(Game.WaitUntil([&] { return Changes > 1; }));
    EXPECT_EQ(Player->Health(), 20);
    SkillsArrive();
    // The revival fills the later maximum as well: 20 + 18 = 38, not the stored 30.
    EXPECT_EQ(Player->Health(), 38);
}

}  // namespace
}  // namespace vh::test
