#include "backend/message.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "player/animation/player_animator_controller.h"
#include "player/stats/player_stats_equips.h"
#include "support/bare_client.h"
#include "support/test_server.h"
#include "world/areas/portal.h"
#include "world/areas/time_and_light.h"
#include "world/furniture/animated_props.h"
#include "world/furniture/sit_spot.h"

namespace vh::test {
namespace {

using testing::Contains;

/// Ada and Bob in the village square, each on a game of his own, against the real local server.
struct SeatsScenario : testing::Test {
    SeatsScenario() {
        Server.AddCharacter("Ada");
        Server.AddCharacter("Bob");
        Server.AddCharacter("Cyd");
        Server.AddCharacter("Dan");
        Server.EnterVillage(AdaGame, "Ada", {8.6f, 2, 11.6f});
        Server.EnterVillage(BobGame, "Bob", {11.2f, 2, 11});
    }
    ~SeatsScenario() override { Time::SetWallClock({}); }

    static bool Sits(TestGame& game, const char* name) {
        game.MakeCurrent();
        const Ref<PlayerStatsEquips> player = PlayerStatsEquips::FindPlayer(name);
        return player && player->Require<Animator>()->GetBool("sitting");
    }
    /// A close look at the local player, then the camera as it was.
    static void CloseUp(TestGame& game, const std::filesystem::path& file) {
        game.MakeCurrent();
        const float size = Camera::Main()->Size;
        Camera::Main()->Size = 1.6f;
        Camera::Main()->SetPosition(PlayerStatsEquips::Player1()->DrawPosition() + Vec3(0, 0.6f, 0));
        game.RunFrames(1);
        game.Screenshot(file);
        Camera::Main()->Size = size;
    }
    static Ref<SitSpot> Seat(TestGame& game, const char* name) {
        game.MakeCurrent();
        const Ref<Object> seat = Object::Find(name);
        return seat ? seat->Get<SitSpot>() : nullptr;
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
    /// Only for the one who comes later.
    TestGame CydGame;
};

TEST_F(SeatsScenario, AdaSitsOnTheBenchAndBothClientsAndALateComerSeeItUntilSheGetsUp) {
    ASSERT_TRUE(BobGame.WaitUntil([] { return static_cast<bool>(PlayerStatsEquips::FindPlayer("Ada")); }));
    AdaGame.MakeCurrent();
    AdaGame.RunSeconds(0.5);
    AdaGame.Tap(Control::V);
    ASSERT_TRUE(AdaGame.RunUntil([&] { return Sits(AdaGame, "Ada"); }, 2));
    AdaGame.RunSeconds(1);
    AdaGame.Screenshot(BuildFolder() / "seats_ada_sits.png");
    CloseUp(AdaGame, BuildFolder() / "seats_ada_sits_near.png");
    EXPECT_THAT(Server.Received("sit", "Ada"), Contains(Message("sit", std::string("bench on the square"))));

    ASSERT_TRUE(BobGame.WaitUntil([&] { return Sits(BobGame, "Ada"); }));
    const Ref<SitSpot> bench = Seat(BobGame, "bench on the square");
    EXPECT_EQ(bench->SittingOnMe()->Name(), "Ada");
    BobGame.RunSeconds(1);
    BobGame.Screenshot(BuildFolder() / "seats_bob_sees_ada_sit.png");
    // Bob's press while the bench is taken does nothing.
    PlayerStatsEquips::Player1()->SetPosition({9.2f, 1, 11.6f});
    BobGame.RunSeconds(0.5);
    BobGame.Tap(Control::V);
    BobGame.RunSeconds(0.5);
    EXPECT_FALSE(Sits(BobGame, "Bob"));
    EXPECT_EQ(bench->SittingOnMe()->Name(), "Ada");

    // Cyd comes to the village while she sits, and his client seats her too.

    Server.EnterVillage(CydGame, "Cyd", {10, 2, 11});
    ASSERT_TRUE(CydGame.WaitUntil([&] { return Sits(CydGame, "Ada"); })) << "Who sits is told to whoever comes later.";
    EXPECT_EQ(Seat(CydGame, "bench on the square")->SittingOnMe()->Name(), "Ada");

    AdaGame.MakeCurrent();
    AdaGame.Tap(Control::V);
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !Sits(AdaGame, "Ada"); }, 2));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return !Sits(BobGame, "Ada"); }));
    EXPECT_FALSE(bench->SittingOnMe());
    EXPECT_THAT(Server.Received("sit", "Ada"), Contains(Message("sit", std::string())));
    ASSERT_TRUE(CydGame.WaitUntil([&] { return !Sits(CydGame, "Ada"); })) << "The late comer sees her get up too.";
    BareClient dan(Server, "Dan");
    EXPECT_TRUE(dan.Take("interact").empty()) << "Nobody sits any more.";
}

TEST_F(SeatsScenario, TheVillagesMoversMoveAndItsPropsAnswer) {
    const UtcTime noon = *DateTime{2026, 6, 1, 12, 0, 0}.ToUtc();
    Time::SetWallClock([noon] { return noon; });
    AdaGame.MakeCurrent();
    const Ref<PlayerStatsEquips> ada = PlayerStatsEquips::Player1();
    const Ref<Object> cloud = Object::Find("cloud over the village 1");
    const Ref<Object> cart = Object::Find("miller's cart");
    const float cloudFrom = cloud->Position().x, cartFrom = cart->Position().x;

    // The orchard oak lets its leaves go, and the grass takes them.
    ada->SetPosition({-10.6f, 1, 13});
    ASSERT_TRUE(AdaGame.RunUntil([] { return !Object::FindAllNamed("Drifting Leaf(Clone)").empty(); }, 6));
    const Ref<Object> leaf = Object::FindAllNamed("Drifting Leaf(Clone)").front();
    const float leafFrom = leaf->Position().y;
    AdaGame.RunSeconds(1);
    EXPECT_LT(leaf->Position().y, leafFrom - 0.2f) << "It sails down.";
    AdaGame.Screenshot(BuildFolder() / "seats_orchard_leaves.png");
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !leaf; }, 10));

    // The smith's sign swings while she stands by it in working hours, and hangs still out of them. The hour is the
    // room's, which the wall clock of the test does not move.
    const Ref<Animator> sign = Object::Find("smith's sign")->Require<Animator>();
    ada->SetPosition({11, 1, 18});
    if (Portal::IsOpenAt(8, 20, static_cast<float>(TimeAndLight::MinuteInDay()) / 60)) {
        ASSERT_TRUE(AdaGame.RunUntil([&] { return sign->IsInState("Swinging"); }, 2));
        ada->SetPosition({11, 1, 12});
        ASSERT_TRUE(AdaGame.RunUntil([&] { return sign->IsInState("Still"); }, 3));
    } else {
        EXPECT_FALSE(AdaGame.RunUntil([&] { return sign->IsInState("Swinging"); }, 2)) << "The smithy is shut.";
        ada->SetPosition({11, 1, 12});
    }

    // The chime sways when she bumps into it.
    const Ref<Animator> chime = Object::Find("chime on the elder's porch")->Require<Animator>();
    // A butterfly from the well may have brushed it on its way; it comes to rest first.
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !chime->IsEnabled(); }, 5));
    ada->SetPosition({3.4f, 1, 18.4f});
    AdaGame.RunSeconds(0.3);
    ada->SetPosition({3.4f, 1, 19.0f});
    ASSERT_TRUE(AdaGame.RunUntil([&] { return chime->IsEnabled(); }, 2));
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !chime->IsEnabled(); }, 5));

    // Clouds drift over the hills behind the village, and the miller's cart trundles along the lane.
    ada->SetPosition({-6, 1, 23.5f});
    AdaGame.RunSeconds(3);
    EXPECT_NE(cloud->Position().x, cloudFrom);
    EXPECT_GT(cart->Position().x, cartFrom) << "The cart trundles east along the lane.";
    AdaGame.Screenshot(BuildFolder() / "seats_village_movers.png");
}

TEST(SeatsClimbScenario, AdaClimbsToTheLedgeInThornwoodAndRestsOnItsBench) {
    TestServer server;
    server.AddCharacter("Ada");
    TestGame game;
    const Ref<PlayerStatsEquips> ada = server.EnterArea(game, "Ada", 7, {32, 2, 16.6f})->Require<PlayerStatsEquips>();
    game.RunSeconds(1);
    const auto climbs = [&] { return ada->Require<Animator>()->GetBool("climb"); };
    game.Press(Control::W);
    ASSERT_TRUE(game.RunUntil(climbs, 3));
    game.RunSeconds(0.4);
    Camera::Main()->SetPosition(ada->DrawPosition() + Vec3(0, 0.6f, 0));
    game.Screenshot(BuildFolder() / "seats_thornwood_climbing.png");
    ASSERT_TRUE(game.RunUntil([&] { return !climbs(); }, 4));
    game.RunSeconds(0.4);
    game.Release(Control::W);
    game.RunSeconds(0.5);
    EXPECT_NEAR(ada->Position().y, 2.6f, 0.05f) << "She stands on the ledge.";

    ada->SetPosition({34, 2.7f, 19.6f});
    game.RunSeconds(0.5);
    game.Tap(Control::V);
    ASSERT_TRUE(game.RunUntil([&] { return ada->Require<Animator>()->GetBool("sitting"); }, 2));
    game.RunSeconds(1);
    game.Screenshot(BuildFolder() / "seats_thornwood_bench.png");
    SeatsScenario::CloseUp(game, BuildFolder() / "seats_thornwood_bench_near.png");
    EXPECT_EQ(Object::Find("bench on the ledge")->Require<SitSpot>()->SittingOnMe()->Name(), "Ada");
}

}  // namespace
}  // namespace vh::test
