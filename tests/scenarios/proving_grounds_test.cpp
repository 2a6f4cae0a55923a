/*
 * Signs a warrior in through the log in form and checks that the room's enemies arrive, obey a
 * freeze sent by the server, walk about and strike her. The fixture goes through the sign-in in
 * order, waiting for each screen before it acts on the next. The test then finds enemies by kind
 * among those her client knows, first for the freeze and then for a tally of how far each kind
 * walks.
 */
#include <set>

#include "backend/message.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/freezing/freezable_object.h"

namespace vh::test {
namespace {

/// A warrior who signed in on the proving grounds, where the room spawns one of every kind.
struct EnemiesOnTheProvingGrounds : testing::Test {
    EnemiesOnTheProvingGrounds() {
        Server.Serve(Game);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 12, .Area = 90});
        Game.LoadScene("Start");
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        EXPECT_TRUE(
            Game.WaitUntil([] { return Scenes::Find("Assets/Scenes/area90") && PlayerStatsEquips::Player1(); }));
        // The area is loaded while the menu may still be there, so the fixture also waits for the
        // menu to go.
        EXPECT_TRUE(Game.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
        Ada = PlayerStatsEquips::Player1();
    }

    static Ref<Object> EnemyOfKind(std::string_view kind) {
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
            // The first match wins, dead or alive; null for a kind not yet here lets the wait
            // below use the result as a yes or no.
            if (enemy && enemy->Get<EnemyInfo>()->EnemyType() == kind) return enemy->TheObject();
        }
        return nullptr;
    }
    void PlaceAt(Vec3 position) {
        Ada->SetPosition(position);
        Ada->Require<RigidBody>()->SetVelocity(Vec3(0));
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(EnemiesOnTheProvingGrounds, EveryKindComesWalksFightsAndFreezes) {
    // A failed expectation in the constructor does not stop the test, so a missing player is
    // caught here before she is used.
    ASSERT_TRUE(Ada);
    const std::set<std::string> kinds = {"crab",       "logon",     "gal roach",    "armed dillo",
                                         "great frog", "claystone", "feral beast",  "diamondback hunter",
                                         "leafling",   "agent",     "night stalker"};
    // All eleven kinds must be present first, because the starting positions below are read
    // without a null check.
    ASSERT_TRUE(Game.WaitUntil([&] {
        return std::all_of(kinds.begin(), kinds.end(), [](const std::string& kind) { return EnemyOfKind(kind); });
    }));
    // The room freezes one.
    const Ref<Object> claystone = EnemyOfKind("claystone");
    ASSERT_TRUE(claystone);
    Server.SendToRoom(90, Message("frozen", claystone->Name()));
    ASSERT_TRUE(Game.WaitUntil([&] { return claystone->Get<FreezableObject>()->Frozen(); }));
    PlaceAt(claystone->Position() + Vec3(-3, 0.3f, -2));
    Game.RunSeconds(0.8);
    Game.Screenshot(BuildFolder() / "proving_grounds_frozen.png");

    // They walk, and whoever comes near is struck.
    std::map<std::string, Vec3> last;
    std::map<std::string, float> walked;
    for (const std::string& kind : kinds) last[kind] = EnemyOfKind(kind)->Position();
    PlaceAt({0, 1.5f, 11});
    // Sixteen looks of 0.25 seconds watch the fight for four seconds.
    for (int look = 0; look < 16; ++look) {
        Game.RunSeconds(0.25);
        for (const std::string& kind : kinds) {
            const Ref<Object> enemy = EnemyOfKind(kind);
            if (!enemy) continue;
            // Adds up the path rather than the distance from the start: 0.3 units out and 0.3 back
            // count as 0.6 and pass the 0.5 limit.
            walked[kind] += Distance(enemy->Position(), last[kind]);
            last[kind] = enemy->Position();
            EXPECT_GT(enemy->Position().y, 0.5f) << kind << " fell through the ground.";
        }
        if (look == 3) Game.Screenshot(BuildFolder() / "proving_grounds_fight.png");
    }
    for (const std::string& kind : kinds) EXPECT_GT(walked[kind], 0.5f) << kind << " stood still.";
    EXPECT_FALSE(Server.Received("dmgP", "Ada").empty()) << "Nobody struck the player.";
}

}  // namespace
}  // namespace vh::test
