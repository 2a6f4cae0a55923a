/*
 * Signs a warrior in through the login screen and watches the enemies that the room spawns:
 * whether the expected kinds come, walk without falling or straying, freeze, die and strike back.
 * A test calls Enter first, which sets Ada, and then waits on AllCame, because Walking and later
 * steps use what EnemyOfKind finds without checking it for null. Walking returns the distance
 * covered by each kind, and the tests hold that against a minimum.
 */
#include <map>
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

/// A warrior who signs in where the room spawns enemies: on the proving grounds, one of every kind.
struct EnemiesInTheWorld : testing::Test {
    // The area is stored with the character before she signs in, and it also names the scene to
    // wait for: 90 gives "Assets/Scenes/area90". The checks in here do not end the test when they
    // fail, so each test asserts Ada afterwards.
    void Enter(int area) {
        Server.Serve(Game);
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 12, .Area = area});
        Game.LoadScene("Start");
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        EXPECT_TRUE(Game.WaitUntil([area] {
            return Scenes::Find(fmt::format("Assets/Scenes/area{}", area)) && PlayerStatsEquips::Player1();
        }));
        // The menu scene can outlast the arrival of the area and the player, so its unloading is
        // awaited separately.
        EXPECT_TRUE(Game.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
        Ada = PlayerStatsEquips::Player1();
    }

    // Gives the first match in the list of enemies, or null when there is none. Where several of a
    // kind live, a later call may give a different one.
    static Ref<Object> EnemyOfKind(std::string_view kind) {
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
            if (enemy && enemy->Get<EnemyInfo>()->EnemyType() == kind) return enemy->TheObject();
        }
        return nullptr;
    }
    static bool AllCame(const std::set<std::string>& kinds) {
        return std::all_of(kinds.begin(), kinds.end(), [](const std::string& kind) { return EnemyOfKind(kind); });
    }
    /// How far each kind walks in a few seconds; none may fall through the ground or leave `area`.
    std::map<std::string, float> Walking(const std::set<std::string>& kinds, Bounds area, const char* picture) {
        std::map<std::string, Vec3> last;
        std::map<std::string, float> walked;
        // Every kind must be present at this point, since its position is read at once.
        for (const std::string& kind : kinds) last[kind] = EnemyOfKind(kind)->Position();
        // Sixteen looks of a quarter second make four seconds.
        for (int look = 0; look < 16; ++look) {
            Game.RunSeconds(0.25);
            for (const std::string& kind : kinds) {
                // Looked up afresh each time, as an enemy may die between looks. A kind that is
                // gone is skipped and keeps the distance it had.
                const Ref<Object> enemy = EnemyOfKind(kind);
                if (!enemy) continue;
                // Adds up the steps, not the distance from the start: 0.3 forward and 0.3 back
                // count as 0.6, enough to pass the tests' minimum of 0.5.
                walked[kind] += Distance(enemy->Position(), last[kind]);
                last[kind] = enemy->Position();
                EXPECT_GT(enemy->Position().y, 0.5f) << kind << " fell through the ground.";
                EXPECT_TRUE(area.Contains(enemy->Position())) << kind << " left the area.";
            }
            // The fourth look, one second into the walk.
            if (look == 3) Game.Screenshot(BuildFolder() / picture);
        }
        return walked;
    }
    void PlaceAt(Vec3 position) {
        Ada->SetPosition(position);
        // Clears the speed she had, so that a fall or a run does not carry her off the new spot.
        Ada->Require<RigidBody>()->SetVelocity(Vec3(0));
    }

    TestServer Server;
    TestGame Game;
    Ref<PlayerStatsEquips> Ada;
};

TEST_F(EnemiesInTheWorld, OnTheProvingGroundsEveryKindComesWalksFightsAndFreezes) {
    Enter(90);
    ASSERT_TRUE(Ada);
    const std::set<std::string> kinds = {"crab",       "logon",     "gal roach",    "armed dillo",
                                         "great frog", "claystone", "feral beast",  "diamondback hunter",
                                         "leafling",   "agent",     "night stalker"};
    ASSERT_TRUE(Game.WaitUntil([&] { return AllCame(kinds); }));
    // The room freezes one.
    const Ref<Object> claystone = EnemyOfKind("claystone");
    ASSERT_TRUE(claystone);
    // The room number must be the area she entered, and the message picks out the one enemy by its
    // name.
    Server.SendToRoom(90, Message("frozen", claystone->Name()));
    ASSERT_TRUE(Game.WaitUntil([&] { return claystone->Get<FreezableObject>()->Frozen(); }));
    PlaceAt(claystone->Position() + Vec3(-3, 0.3f, -2));
    Game.RunSeconds(0.8);
    Game.Screenshot(BuildFolder() / "proving_grounds_frozen.png");

    // A warrior's blows kill the crab, held in a corner, and it breaks apart where it stood.
    const Ref<Object> crab = EnemyOfKind("crab");
    // A kinematic body is not pushed by forces or blows, so the crab stays in reach of every
    // swing.
    crab->Get<RigidBody>()->IsKinematic = true;
    crab->SetPosition({-12, 1.3f, 3});
    PlaceAt(crab->Position() + Vec3(-0.75f, 0.2f, 0));
    Game.RunSeconds(0.5);
    for (int swing = 0; swing < 12 && crab; ++swing) {
        Game.Tap(Control::C);
        // Runs single frames so that both loops end on the frame in which the crab goes. The
        // checks below look for its particles and pieces only four frames later, while they are
        // still there.
        for (int frame = 0; frame < 27 && crab; ++frame) Game.RunFrames(1);
    }
    ASSERT_FALSE(crab) << "The crab outlived every blow.";
    Game.RunFrames(4);
    EXPECT_EQ(Object::FindAllNamed("Enemy Death Particles(Clone)").size(), 1u);
    EXPECT_FALSE(Object::FindAllNamed("claw front").empty()) << "It broke apart.";
    Game.Screenshot(BuildFolder() / "proving_grounds_crab_breaks.png");

    // The others walk, and whoever comes near is struck.
    std::set<std::string> walkers = kinds;
    // The crab has just been killed, and Walking needs each kind it is given to be there at the
    // start.
    walkers.erase("crab");
    PlaceAt({0, 1.5f, 11});
    const auto walked =
        Walking(walkers, Bounds::FromCorners({-15, 0.5f, 0.5f}, {15, 9, 19.5f}), "proving_grounds_fight.png");
    // A kind that was seen on no look has no entry, and at() then throws instead of reporting a
    // distance of zero.
    for (const std::string& kind : walkers) EXPECT_GT(walked.at(kind), 0.5f) << kind << " stood still.";
    EXPECT_FALSE(Server.Received("dmgP", "Ada").empty()) << "Nobody struck the player.";
}

TEST_F(EnemiesInTheWorld, OnTheProvingYardTheMountsLeapersAndShootersComeAndWalk) {
    Enter(92);
    ASSERT_TRUE(Ada);
    const std::set<std::string> kinds = {"scorpee",        "auroch beetle", "azulong",        "mandrake", "petunia",
                                         "puff monster",   "shagdaw",       "dumtillian",     "squisher", "steel block",
                                         "saw guardian",   "sentry",        "titanium droid", "batling",  "fernip",
                                         "ground spitter", "ooze"};
    ASSERT_TRUE(Game.WaitUntil([&] { return AllCame(kinds); }));
    std::set<std::string> walkers = kinds;
    // Those that are rooted, and the bat, which may still sleep.
    for (const char* still : {"petunia", "sentry", "fernip", "ground spitter", "batling"}) walkers.erase(still);
    PlaceAt({0, 1.5f, 11});
    const auto walked = Walking(walkers, Bounds::FromCorners({-15, 0.5f, 0.5f}, {15, 9, 19.5f}), "proving_yard.png");
    for (const std::string& kind : walkers) EXPECT_GT(walked.at(kind), 0.5f) << kind << " stood still.";
}

TEST_F(EnemiesInTheWorld, InTheProvingHallTheStoryBossesComeWithWhatTheyNeed) {
    Enter(91);
    ASSERT_TRUE(Ada);
    ASSERT_TRUE(Game.WaitUntil([] {
        return AllCame({"ooze horror", "ooze", "multiplex cortex", "xantis", "lumbercore", "colossal"});
    }));
    PlaceAt({0, 1.5f, 8});
    Game.RunSeconds(0.8);
    Game.Screenshot(BuildFolder() / "proving_hall.png");
    Game.RunSeconds(2);
    // Either report is enough, a blow or a poisoning; the check fails only when both lists are
    // empty.
    EXPECT_FALSE(Server.Received("dmgP", "Ada").empty() && Server.Received("pPois", "Ada").empty())
        << "The bosses reach her from afar.";
}

TEST_F(EnemiesInTheWorld, InTheFieldTheCreaturesWanderAboutThePondAndTheCampAndStayIn) {
    Enter(2);
    ASSERT_TRUE(Ada);
    const std::set<std::string> kinds = {"crab", "great frog", "logon", "gal roach", "armed dillo"};
    ASSERT_TRUE(Game.WaitUntil([&] { return AllCame(kinds); }));
    PlaceAt({-16, 1.5f, 4});
    std::map<std::string, float> walked;
    // Three rounds of four seconds give slow wanderers twelve in all to cover the minimum. Each
    // call starts its distances from zero, so they are summed here.
    for (int round = 0; round < 3; ++round) {
        for (const auto& [kind, distance] :
             Walking(kinds, Bounds::FromCorners({-21, 0.5f, 2.5f}, {31, 9, 25.5f}), "enemies_in_the_field.png")) {
            walked[kind] += distance;
        }
    }
    // Here a kind that was never measured reads as 0 and fails the check, since the index operator
    // adds the missing entry.
    for (const std::string& kind : kinds) EXPECT_GT(walked[kind], 0.5f) << kind << " stood still.";
    PlaceAt(EnemyOfKind("great frog")->Position() + Vec3(-2, 0.5f, -2));
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "field_frog_by_the_pond.png");
}

}  // namespace
}  // namespace vh::test
