#include "backend/message.h"
#include "localserver/records/character.h"
#include "localserver/world/world.h"
#include "ruin_steps.h"
#include "world/objects/damageable_object.h"

namespace vh::test {
namespace {

/// Ada goes from Mossy Hollow into the old ruin and works her way through it, by the keys alone.
struct RuinScenario : testing::Test {
    RuinScenario() {
        // By day: at night the hollow's stalker is about on the way to the ruin.
        const UtcTime noon = *DateTime{2026, 6, 1, 12, 0, 0}.ToUtc();
        Time::SetWallClock([noon] { return noon; });
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 12, .Area = 3});
        // The health that her unspent points would buy: with a new character's twenty, the hollow's creatures can
        // fell her on the way to its far gate.
        Server.Run([](server::World& world) {
            const server::Character ada = world.Rows.Get<server::Character>("Ada");
            ada.BaseTotalHealth.Set(1000);
            ada.Health.Set(1000);
        });
        Ada = Server.EnterArea(Game, "Ada", 3, {20.5f, 1.2f, 18});
    }

    ~RuinScenario() override { Time::SetWallClock({}); }

    void Shoot(const std::string& name) { Game.Screenshot(BuildFolder() / ("ruin_" + name + ".png")); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Ada;
};

TEST_F(RuinScenario, PlatesGatesThePianoAndTheBridgeLeadToTheCortexDoor) {
    WorkThroughTheRuin(Game, Server, Ada, [this](const std::string& name) { Shoot(name); });
}

/// Ada and Bob in the ruin at once, each on a client of their own.
struct RuinTogether : testing::Test {
    RuinTogether() {
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name);
            Server.Grant(name, {.Level = 12, .Area = 6});
        }
        Ada = Server.EnterArea(AdaGame, "Ada", 6, {25.2f, 1.2f, 4});
    }
    static Vec3 At(TestGame& game, std::string_view name) {
        game.MakeCurrent();
        return Object::Find(name)->Position();
    }
    template <class T>
    static Ref<T> Find(TestGame& game, std::string_view name) {
        game.MakeCurrent();
        return Object::Find(name)->Get<T>();
    }
    static std::string Count(TestGame& game) { return Find<WorldText>(game, "clock gate count")->Text(); }

    TestServer Server;
    TestGame AdaGame, BobGame;
    Ref<Object> Ada, Bob;
};

TEST_F(RuinTogether, TwoClientsSeeTheSameBridgeGateWallAndGuardians) {
    // Ada, who came first and speaks for the room, sends the bridge across.
    ASSERT_TRUE(Walk(AdaGame, Ada, At(AdaGame, "bridge pad"), 0.5f));
    const Ref<ExpandingBridge> adasBridge = Find<ExpandingBridge>(AdaGame, "bridge");
    ASSERT_TRUE(AdaGame.RunUntil([&] { return !adasBridge->IsExpanding() && adasBridge->Length() > 5; }, 6));

    ASSERT_TRUE(Walk(AdaGame, Ada, {26.5f, 1, 4}, 0.5f));

    // Bob comes later, and his bridge catches up from what hers says.
    Bob = Server.EnterArea(BobGame, "Bob", 6, {25.2f, 1.2f, 6});
    const Ref<ExpandingBridge> bobsBridge = Find<ExpandingBridge>(BobGame, "bridge");
    EXPECT_LT(bobsBridge->Length(), 2) << "His starts at one plank.";
    ASSERT_TRUE(BobGame.WaitUntil([&] { return std::abs(bobsBridge->Length() - adasBridge->Length()) < 1e-3f; }, 10));

    // Both read the same count on the timed gate.
    ASSERT_TRUE(BobGame.WaitUntil([&] { return Count(AdaGame) == "5" && Count(BobGame) == "5"; }, 30))
        << Count(AdaGame) << " and " << Count(BobGame);

    // Ada breaks the crumbling wall, and it sinks on Bob's screen too.
    ASSERT_TRUE(Walk(AdaGame, Ada, {32.9f, 1, 4}, 0.3f));
    AdaGame.Tap(Control::D);
    const Ref<Object> bobsWall = Find<DamageableObject>(BobGame, "cracked wall")->TheObject();
    for (int blow = 0; blow < 40 && bobsWall->IsActiveSelf(); ++blow) {
        AdaGame.MakeCurrent();
        AdaGame.Tap(Control::C);
        AdaGame.RunSeconds(0.4);
    }
    ASSERT_TRUE(BobGame.RunUntil([&] { return !bobsWall->IsActiveSelf(); }, 4));

    // Each presses one guardian plate: both clients see both down and ask, and the room wakes the guardians once.
    Bob->SetPosition({36, 1.2f, 4});
    ASSERT_TRUE(Walk(AdaGame, Ada, {36, 1, 5}, 0.5f));
    ASSERT_TRUE(Walk(BobGame, Bob, At(BobGame, "right guardian plate"), 0.35f, true));
    ASSERT_TRUE(Walk(AdaGame, Ada, At(AdaGame, "left guardian plate"), 0.35f, true));
    ASSERT_TRUE(AdaGame.WaitUntil([] { return Enemy::AllEnemies().size() == 2; }, 10));
    BobGame.RunSeconds(2);
    EXPECT_EQ(Enemy::AllEnemies().size(), 2u) << "Bob sees the same two.";
    AdaGame.MakeCurrent();
    EXPECT_EQ(Enemy::AllEnemies().size(), 2u);
    EXPECT_FALSE(Server.Received("switchSpawnE", "Ada").empty());
    EXPECT_FALSE(Server.Received("switchSpawnE", "Bob").empty());
    BobGame.Screenshot(BuildFolder() / "ruin_guardians_seen_by_bob.png");
}

}  // namespace
}  // namespace vh::test
