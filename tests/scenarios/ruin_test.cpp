#include <cmath>

#include "backend/message.h"
#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/mechanisms/doors.h"
#include "world/mechanisms/expanding_bridge.h"
#include "world/mechanisms/piano_key_door.h"
#include "world/objects/damageable_object.h"
#include "world/switches/play_music_note_on_stand_on.h"
#include "world/switches/stand_on_switch.h"

namespace vh::test {
namespace {

/// Walks with the movement keys until she stands within `near` of the spot on the ground, jumping when asked.
[[nodiscard]] bool Walk(TestGame& Game, const Ref<Object>& Ada, Vec3 spot, float near = 0.35f, bool jump = false,
                        double seconds = 8) {
    Game.MakeCurrent();
    const double until = Time::Now() + seconds;
    Control held[2] = {Control::None, Control::None};
    bool jumped = false;
    const auto hold = [&](int axis, Control control) {
        if (held[axis] == control) return;
        if (held[axis] != Control::None) Game.Release(held[axis]);
        held[axis] = control;
        if (control != Control::None) Game.Press(control);
    };
    bool arrived = false;
    const Ref<Scene> scene = Scenes::Active();
    // A gate that takes her elsewhere ends the walk.
    while (Time::Now() < until && Scenes::Active() == scene) {
        const Vec3 offset = spot - Ada->Position();
        const bool landed = !jump || (jumped && std::abs(Ada->Require<RigidBody>()->Velocity().y) < 0.01f);
        if (std::hypot(offset.x, offset.z) < near && landed) {
            arrived = true;
            break;
        }
        hold(0, offset.x > near / 2 ? Control::D : offset.x < -near / 2 ? Control::A : Control::None);
        hold(1, offset.z > near / 2 ? Control::W : offset.z < -near / 2 ? Control::S : Control::None);
        if (jump && !jumped && std::hypot(offset.x, offset.z) < 1.4f) {
            Game.Tap(Control::Space);
            jumped = true;
        }
        Game.RunFrames();
    }
    hold(0, Control::None);
    hold(1, Control::None);
    return arrived;
}

/// Ada goes from Mossy Hollow into the old ruin and works her way through it, by the keys alone.
struct RuinScenario : testing::Test {
    RuinScenario() {
        // By day: at night the hollow's stalker is about on the way to the ruin.
        const UtcTime noon = *DateTime{2026, 6, 1, 12, 0, 0}.ToUtc();
        Time::SetWallClock([noon] { return noon; });
        Server.AddCharacter("Ada");
        Server.Grant("Ada", {.Level = 12, .Area = 3});
        Ada = Server.EnterArea(Game, "Ada", 3, {20.5f, 1.2f, 18});
    }

    ~RuinScenario() override { Time::SetWallClock({}); }

    bool InRuin() const {
        const auto service = NetworkService::PrimaryService();
        return service && service->IsConnected() && service->RoomID() == "6" && Scenes::Active() &&
               Scenes::Active()->Name() == "Assets/Scenes/area6";
    }
    Vec3 At(std::string_view name) const { return Object::Find(name)->Position(); }

    [[nodiscard]] bool WalkTo(Vec3 spot, float near = 0.35f, bool jump = false, double seconds = 8) {
        return Walk(Game, Ada, spot, near, jump, seconds);
    }
    void Shoot(const std::string& name) { Game.Screenshot(BuildFolder() / ("ruin_" + name + ".png")); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Ada;
};

TEST_F(RuinScenario, PlatesGatesThePianoAndTheBridgeLeadToTheCortexDoor) {
    // Through the hollow's far gate.
    (void)WalkTo(At("gate to the ruin"), 0.3f);
    ASSERT_TRUE(Game.WaitUntil([&] { return InRuin(); }));
    Game.RunSeconds(1);
    EXPECT_LT(Distance(Ada->Position(), At("gate to the hollow")), 3.5f);
    Shoot("arrival");

    // The watchful door slides up as she comes near; the pad lifts its gate.
    ASSERT_TRUE(WalkTo({-15.5f, 1, 4}));
    ASSERT_TRUE(Game.RunUntil([&] { return At("watchful door").y > 3; }, 2));
    ASSERT_TRUE(WalkTo(At("gate pad")));
    EXPECT_TRUE(Game.RunUntil([&] { return Object::Find("pad count")->Get<WorldText>()->Text() == "1"; }, 1));
    ASSERT_TRUE(Game.RunUntil([&] { return At("pad gate").y > 3.3f; }, 2));
    Shoot("pad_gate_open");

    // Three plates in a row, each held down by its clock, raise the slab.
    ASSERT_TRUE(WalkTo({-6.5f, 1, 4}, 0.5f));
    for (const char* plate : {"plate 1", "plate 2", "plate 3"}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(WalkTo(At(plate), 0.35f, true));
        ASSERT_TRUE(Game.RunUntil([&] { return Object::Find(plate)->Get<StandOnSwitch>()->IsPressed(); }, 1));
    }
    ASSERT_TRUE(Game.RunUntil([&] { return At("plate wall").y > 3; }, 2));
    Shoot("slab_raised");
    ASSERT_TRUE(WalkTo({6, 1, 4}, 0.5f));

    // The garden: the stage sets the trumpets blowing, and the gate opens on the ruin's count.
    ASSERT_TRUE(WalkTo(At("wooden stage"), 0.4f, true));
    Game.RunSeconds(0.3);
    Shoot("trumpets");
    ASSERT_TRUE(WalkTo({12.5f, 1, 4}, 0.4f));
    const Ref<WorldText> count = Object::Find("clock gate count")->Get<WorldText>();
    ASSERT_TRUE(Game.WaitUntil([&] { return count->Text() == "2"; }, 40)) << count->Text();
    Shoot("clock_gate_counting");
    ASSERT_TRUE(Game.WaitUntil([&] { return At("clock gate").y > 2.6f; }, 10));
    ASSERT_TRUE(WalkTo({16, 1, 4}, 0.5f));

    // The tune on the tablet, played on the floor keys, opens the door.
    std::vector<std::string> played;
    for (const char* key : {"red key", "gold key", "lime key", "sky key", "purple key"}) {
        Object::Find(key)->Get<PlayMusicNoteOnStandOn>()->Pressed_Dispatcher.Add(
            TheRun(), [&played, key] { played.push_back(key); });
    }
    // From in front of each key, so as to pass no other on the way.
    for (const char* key : {"gold key", "sky key", "red key", "lime key"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(WalkTo(At(key) + Vec3(0, 0, -1.2f), 0.3f));
        ASSERT_TRUE(WalkTo(At(key), 0.3f, true));
        Game.RunSeconds(0.2);
        ASSERT_TRUE(WalkTo(At(key) + Vec3(0, 0, -1.2f), 0.3f));
    }
    EXPECT_THAT(played, testing::ElementsAre("gold key", "sky key", "red key", "lime key"));
    const Ref<PianoKeyDoor> piano = Object::Find("piano door")->Get<PianoKeyDoor>();
    ASSERT_TRUE(Game.RunUntil([&] { return piano->IsGateMoving(); }, 1));
    Shoot("piano_door_opening");
    ASSERT_TRUE(WalkTo({25.2f, 1, 4}, 0.5f, false, 6));

    // The pad by the pit pushes the bridge across.
    ASSERT_TRUE(WalkTo(At("bridge pad"), 0.5f));
    const Ref<ExpandingBridge> bridge = Object::Find("bridge")->Get<ExpandingBridge>();
    ASSERT_TRUE(Game.RunUntil([&] { return !bridge->IsExpanding() && bridge->Length() > 5; }, 6));
    ASSERT_TRUE(WalkTo({26.5f, 1, 4}, 0.5f));
    Shoot("bridge");
    ASSERT_TRUE(WalkTo({32.5f, 1, 4}, 0.4f));
    EXPECT_GT(Ada->Position().y, 0.9f) << "She crossed on the bridge, not through the pit.";

    // The crumbling wall gives way under her blows and sinks out of the way.
    const Ref<Object> wall = Object::Find("cracked wall");
    ASSERT_TRUE(WalkTo({32.9f, 1, 4}, 0.3f));
    Game.Tap(Control::D);
    for (int blow = 0; blow < 40 && wall->IsActiveSelf() && wall->Position().y > 0.9f; ++blow) {
        Game.Tap(Control::C);
        Game.RunSeconds(0.4);
    }
    ASSERT_TRUE(Game.RunUntil([&] { return !wall->IsActiveSelf(); }, 4)) << "It sank and was gone.";
    ASSERT_TRUE(WalkTo({36, 1, 4}, 0.5f));

    // Both plates of the guardians' hall wake them; when they have fallen, the great door rises.
    for (const char* plate : {"left guardian plate", "right guardian plate"}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(WalkTo(At(plate), 0.35f, true));
    }
    ASSERT_TRUE(Game.WaitUntil([] { return Enemy::AllEnemies().size() == 2; }, 10));
    EXPECT_EQ(Server.Received("switchSpawnE", "Ada").size(), 1u);
    Shoot("guardians");
    // Each guardian is held still before her while she swings, so that every blow finds it.
    ASSERT_TRUE(WalkTo({39, 1, 4}, 0.4f));
    Game.Tap(Control::D);
    for (int swing = 0; swing < 80 && !Enemy::AllEnemies().empty(); ++swing) {
        if (const Ref<Enemy> foe = Enemy::AllEnemies().front()) {
            foe->Require<RigidBody>()->IsKinematic = true;
            foe->SetPosition(Ada->Position() + Vec3(0.75f, 0.3f, 0));
        }
        Game.Tap(Control::C);
        Game.RunSeconds(0.45);
    }
    ASSERT_TRUE(Enemy::AllEnemies().empty()) << "The guardians fell.";
    const Ref<Collider> portal = Object::Find("gate to the cortex")->Get<Collider>();
    ASSERT_TRUE(Game.RunUntil([&] { return portal->IsEnabled(); }, 3));
    EXPECT_GT(At("boss door").y, 4);
    ASSERT_TRUE(WalkTo({41, 1, 17.3f}, 0.5f));
    Game.RunSeconds(0.5);
    Shoot("cortex_door_open");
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
