/*
 * Runs two game clients against one local server to check that mounting, steering and leaving a
 * rideable enemy show up in the rider's game and in the onlooker's. Both tests bring Ada and Bob
 * into area 90, wait for a night stalker, then move Ada beside it and tap V until she is seated.
 * Each game has its own copy of the mount, so the two are matched by object name. The lookup
 * helpers make the game they are given current and leave it so, which is why the tests call
 * MakeCurrent again before touching Ada's objects.
 */
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/mounts/rideable_enemy.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Ada rides a night stalker on the proving grounds while Bob, in his own game, watches.
struct MountsScenario : testing::Test {
    MountsScenario() {
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name);
            Server.Grant(name, {.Level = 20});
        }
    }

    /// The first living mount of the kind that the room has sent to this game.
    static Ref<RideableEnemy> MountOfKind(TestGame& game, std::string_view kind) {
        game.MakeCurrent();
        for (const Ref<RideableEnemy>& mount : RideableEnemy::AllRideableEnemies()) {
            const Ref<EnemyInfo> info = mount ? mount->Get<EnemyInfo>() : nullptr;
            if (info && info->EnemyType() == kind && info->CurrentHP() > 0) return mount;
        }
        return nullptr;
    }
    /// Who rides the mount of that name, as this game sees it.
    static std::string RiderSeen(TestGame& game, const std::string& mount) {
        game.MakeCurrent();
        const Ref<Object> seen = Object::Find(mount);
        const Ref<RideableEnemy> rideable = seen ? seen->Get<RideableEnemy>() : nullptr;
        // An empty string means that nobody rides or that this game has no such mount, so a wait
        // for empty accepts both.
        return rideable && rideable->PlayerRidingMe() ? rideable->PlayerRidingMe()->Name() : "";
    }
    static Vec3 PositionSeen(TestGame& game, const std::string& name) {
        game.MakeCurrent();
        const Ref<Object> seen = Object::Find(name);
        // An object this game does not have reads as the origin, so callers can poll before it
        // arrives.
        return seen ? seen->Position() : Vec3(0);
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(MountsScenario, ARiderMountsSteersAndGetsOffAndTheOtherSeesItAll) {
    const Ref<Object> ada = Server.EnterArea(AdaGame, "Ada", 90, {-2, 1.5f, 4});
    Server.EnterArea(BobGame, "Bob", 90, {2, 1.5f, 4});
    Ref<RideableEnemy> stalker;
    // The assignment inside the condition keeps the mount that ended the wait for the rest of the
    // test.
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return static_cast<bool>(stalker = MountOfKind(AdaGame, "night stalker")); }));
    const std::string name = stalker->Name();

    // Too far away, the interact key asks for nothing.
    AdaGame.MakeCurrent();
    ada->SetPosition(stalker->Position() + Vec3(-4, 0.2f, 0));
    AdaGame.Tap(Control::V);
    AdaGame.RunSeconds(0.5);
    // The half second before this gives a request time to reach the server, so that an empty list
    // means something.
    EXPECT_TRUE(Server.Received("rideEnemy", "Ada").empty());

    // Beside it, she asks, and the room seats her on it for everybody.
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        AdaGame.MakeCurrent();
        // A stalker that is gone ends the wait at once instead of using up the time limit; the
        // assertion after the loop then tells this from success.
        if (!stalker) return true;
        // The stalker moves between tries, so she is put back about 0.63 units from it each time,
        // and stopped there so that earlier motion does not carry her off.
        ada->SetPosition(stalker->Position() + Vec3(-0.6f, 0.2f, 0));
        ada->Require<RigidBody>()->SetVelocity(Vec3(0));
        AdaGame.Tap(Control::V);
        AdaGame.RunSeconds(0.3);
        AdaGame.MakeCurrent();
        return !stalker || RiderSeen(AdaGame, name) == "Ada";
    }));
    ASSERT_TRUE(stalker) << "the stalker died before she could mount it";
    ASSERT_TRUE(BobGame.WaitUntil([&] { return RiderSeen(BobGame, name) == "Ada"; })) << "Bob sees her ride";
    AdaGame.MakeCurrent();
    EXPECT_FALSE(ada->Require<Collider>()->IsEnabled()) << "a rider's own body is out of the way";
    AdaGame.RunSeconds(0.5);
    AdaGame.Screenshot(BuildFolder() / "mount_ridden.png");

    // Her keys steer it now, and Bob's game follows where it went.
    AdaGame.MakeCurrent();
    const Vec3 start = stalker->Position();
    AdaGame.Hold(Control::D, 1.5);
    AdaGame.MakeCurrent();
    const Vec3 steered = stalker->Position();
    // More than 1.5 units in 1.5 seconds of holding D means an average of over one unit a second
    // along x.
    EXPECT_GT(steered.x - start.x, 1.5f) << "the stalker walks where she steers";
    EXPECT_LT(Distance(ada->Position(), steered), 1.5f) << "and she sits on it";
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Distance(PositionSeen(BobGame, name), steered) < 1; }))
        << "Bob's copy follows her mount";
    EXPECT_FALSE(Server.Received("rideESync", "Ada").empty());
    EXPECT_TRUE(Server.Received("rideESync", "Bob").empty()) << "only the rider's client reports where it is";

    // On the ground again, the key puts her back on her feet, for both.
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        AdaGame.MakeCurrent();
        AdaGame.Tap(Control::V);
        AdaGame.RunSeconds(0.3);
        // Looking after each tap stops the tapping once the seat is empty, so that a further V
        // does not ask to mount again.
        return RiderSeen(AdaGame, name).empty();
    }));
    ASSERT_TRUE(BobGame.WaitUntil([&] { return RiderSeen(BobGame, name).empty(); })) << "Bob sees her get off";
    AdaGame.MakeCurrent();
    EXPECT_TRUE(ada->Require<Collider>()->IsEnabled());
    EXPECT_FALSE(RideableEnemy::IsRidingEnemy(*ada->Require<PlayerStatsEquips>()));
}

TEST_F(MountsScenario, ARiderWhoLeavesIsPutOnFootForTheOthers) {
    const Ref<Object> ada = Server.EnterArea(AdaGame, "Ada", 90, {-2, 1.5f, 4});
    Server.EnterArea(BobGame, "Bob", 90, {2, 1.5f, 4});
    Ref<RideableEnemy> stalker;
    ASSERT_TRUE(BobGame.WaitUntil([&] { return static_cast<bool>(stalker = MountOfKind(BobGame, "night stalker")); }));
    const std::string name = stalker->Name();
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        AdaGame.MakeCurrent();
        const Ref<Object> mine = Object::Find(name);
        // This also ends the wait when the mount is gone, which is why the rider is checked once
        // more below.
        if (!mine) return true;
        ada->SetPosition(mine->Position() + Vec3(-0.6f, 0.2f, 0));
        AdaGame.Tap(Control::V);
        AdaGame.RunSeconds(0.3);
        // Judged in Bob's game, so that the later wait for an empty seat there starts from a seat
        // he saw taken.
        return RiderSeen(BobGame, name) == "Ada";
    }));
    ASSERT_EQ(RiderSeen(BobGame, name), "Ada");

    AdaGame.MakeCurrent();
    // The primary service is that of the current game, so Ada's must be current here or Bob would
    // be the one to leave.
    NetworkService::PrimaryService()->GracefullyDisconnect();
    ASSERT_TRUE(BobGame.WaitUntil([&] { return RiderSeen(BobGame, name).empty(); }));
}

}  // namespace
}  // namespace vh::test
