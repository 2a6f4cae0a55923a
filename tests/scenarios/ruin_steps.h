#pragma once

#include <cmath>
#include <functional>
#include <string>

#include "enemies/enemy.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "engine/text/world_text.h"
#include "session/network_service.h"
#include "story_steps.h"
#include "support/test_server.h"
#include "world/mechanisms/expanding_bridge.h"
#include "world/mechanisms/piano_key_door.h"
#include "world/switches/play_music_note_on_stand_on.h"
#include "world/switches/stand_on_switch.h"

namespace vh::test {

/// Walks with the movement keys until she stands within `near` of the spot on the ground, jumping when asked.
[[nodiscard]] inline bool Walk(TestGame& game, const Ref<Object>& hero, Vec3 spot, float near = 0.35f,
                               bool jump = false, double seconds = 8) {
    game.MakeCurrent();
    const double until = Time::Now() + seconds;
    Control held[2] = {Control::None, Control::None};
    bool jumped = false;
    const auto hold = [&](int axis, Control control) {
        if (held[axis] == control) return;
        if (held[axis] != Control::None) game.Release(held[axis]);
        held[axis] = control;
        if (control != Control::None) game.Press(control);
    };
    bool arrived = false;
    const Ref<Scene> scene = Scenes::Active();
    // A gate that takes her elsewhere ends the walk.
    while (Time::Now() < until && Scenes::Active() == scene) {
        const Vec3 offset = spot - hero->Position();
        const bool landed = !jump || (jumped && std::abs(hero->Require<RigidBody>()->Velocity().y) < 0.01f);
        if (std::hypot(offset.x, offset.z) < near && landed) {
            arrived = true;
            break;
        }
        hold(0, offset.x > near / 2 ? Control::D : offset.x < -near / 2 ? Control::A : Control::None);
        hold(1, offset.z > near / 2 ? Control::W : offset.z < -near / 2 ? Control::S : Control::None);
        if (jump && !jumped && std::hypot(offset.x, offset.z) < 1.4f) {
            game.Tap(Control::Space);
            jumped = true;
        }
        game.RunFrames();
    }
    hold(0, Control::None);
    hold(1, Control::None);
    return arrived;
}

/// From Mossy Hollow through the far gate into the old ruin, and through its halls by the keys alone, to the open
/// cortex door. `shoot` names each sight worth a screenshot.
inline void WorkThroughTheRuin(TestGame& game, TestServer& server, const Ref<Object>& hero,
                               const std::function<void(const std::string&)>& shoot) {
    const auto At = [](std::string_view name) { return Object::Find(name)->Position(); };
    const auto walkTo = [&](Vec3 spot, float near = 0.35f, bool jump = false, double seconds = 8) {
        return Walk(game, hero, spot, near, jump, seconds);
    };
    // Through the hollow's far gate. A creature of the hollow may knock her off her way, and then she sets out again.
    bool through = false;
    for (int attempt = 0; attempt < 3 && !through; ++attempt) {
        if (const Ref<Object> gate = Object::Find("gate to the ruin")) (void)walkTo(gate->Position(), 0.3f, false, 12);
        through = game.WaitUntil([&] { return InArea(6); });
    }
    ASSERT_TRUE(through);
    game.RunSeconds(1);
    EXPECT_LT(Distance(hero->Position(), At("gate to the hollow")), 3.5f);
    shoot("arrival");

    // The watchful door slides up as she comes near; the pad lifts its gate.
    ASSERT_TRUE(walkTo({-15.5f, 1, 4}));
    ASSERT_TRUE(game.RunUntil([&] { return At("watchful door").y > 3; }, 2));
    ASSERT_TRUE(walkTo(At("gate pad")));
    EXPECT_TRUE(game.RunUntil([&] { return Object::Find("pad count")->Get<WorldText>()->Text() == "1"; }, 1));
    ASSERT_TRUE(game.RunUntil([&] { return At("pad gate").y > 3.3f; }, 2));
    shoot("pad_gate_open");

    // Three plates in a row, each held down by its clock, raise the slab.
    ASSERT_TRUE(walkTo({-6.5f, 1, 4}, 0.5f));
    for (const char* plate : {"plate 1", "plate 2", "plate 3"}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(walkTo(At(plate), 0.35f, true));
        ASSERT_TRUE(game.RunUntil([&] { return Object::Find(plate)->Get<StandOnSwitch>()->IsPressed(); }, 1));
    }
    ASSERT_TRUE(game.RunUntil([&] { return At("plate wall").y > 3; }, 2));
    shoot("slab_raised");
    ASSERT_TRUE(walkTo({6, 1, 4}, 0.5f));

    // The garden: the stage sets the trumpets blowing, and the gate opens on the ruin's count.
    ASSERT_TRUE(walkTo(At("wooden stage"), 0.4f, true));
    game.RunSeconds(0.3);
    shoot("trumpets");
    ASSERT_TRUE(walkTo({12.5f, 1, 4}, 0.4f));
    const Ref<WorldText> count = Object::Find("clock gate count")->Get<WorldText>();
    ASSERT_TRUE(game.WaitUntil([&] { return count->Text() == "2"; }, 40)) << count->Text();
    shoot("clock_gate_counting");
    ASSERT_TRUE(game.WaitUntil([&] { return At("clock gate").y > 2.6f; }, 10));
    ASSERT_TRUE(walkTo({16, 1, 4}, 0.5f));

    // The tune on the tablet, played on the floor keys, opens the door.
    std::vector<std::string> played;
    for (const char* key : {"red key", "gold key", "lime key", "sky key", "purple key"}) {
        Object::Find(key)->Get<PlayMusicNoteOnStandOn>()->Pressed_Dispatcher.Add(
            TheRun(), [&played, key] { played.push_back(key); });
    }
    // From in front of each key, so as to pass no other on the way.
    for (const char* key : {"gold key", "sky key", "red key", "lime key"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(walkTo(At(key) + Vec3(0, 0, -1.2f), 0.3f));
        ASSERT_TRUE(walkTo(At(key), 0.3f, true));
        game.RunSeconds(0.2);
        ASSERT_TRUE(walkTo(At(key) + Vec3(0, 0, -1.2f), 0.3f));
    }
    EXPECT_THAT(played, testing::ElementsAre("gold key", "sky key", "red key", "lime key"));
    const Ref<PianoKeyDoor> piano = Object::Find("piano door")->Get<PianoKeyDoor>();
    ASSERT_TRUE(game.RunUntil([&] { return piano->IsGateMoving(); }, 1));
    shoot("piano_door_opening");
    ASSERT_TRUE(walkTo({25.2f, 1, 4}, 0.5f, false, 6));

    // The pad by the pit pushes the bridge across.
    ASSERT_TRUE(walkTo(At("bridge pad"), 0.5f));
    const Ref<ExpandingBridge> bridge = Object::Find("bridge")->Get<ExpandingBridge>();
    ASSERT_TRUE(game.RunUntil([&] { return !bridge->IsExpanding() && bridge->Length() > 5; }, 6));
    ASSERT_TRUE(walkTo({26.5f, 1, 4}, 0.5f));
    shoot("bridge");
    ASSERT_TRUE(walkTo({32.5f, 1, 4}, 0.4f));
    EXPECT_GT(hero->Position().y, 0.9f) << "She crossed on the bridge, not through the pit.";

    // The crumbling wall gives way under her blows and sinks out of the way.
    const Ref<Object> wall = Object::Find("cracked wall");
    ASSERT_TRUE(walkTo({32.9f, 1, 4}, 0.3f));
    game.Tap(Control::D);
    for (int blow = 0; blow < 40 && wall->IsActiveSelf() && wall->Position().y > 0.9f; ++blow) {
        game.Tap(Control::C);
        game.RunSeconds(0.4);
    }
    ASSERT_TRUE(game.RunUntil([&] { return !wall->IsActiveSelf(); }, 4)) << "It sank and was gone.";
    ASSERT_TRUE(walkTo({36, 1, 4}, 0.5f));

    // Both plates of the guardians' hall wake them; when they have fallen, the great door rises.
    for (const char* plate : {"left guardian plate", "right guardian plate"}) {
        SCOPED_TRACE(plate);
        ASSERT_TRUE(walkTo(At(plate), 0.35f, true));
    }
    ASSERT_TRUE(game.WaitUntil([] { return Enemy::AllEnemies().size() == 2; }, 10));
    EXPECT_EQ(server.Received("switchSpawnE", hero->Name()).size(), 1u);
    shoot("guardians");
    // Each guardian is held still before her while she swings, so that every blow finds it.
    ASSERT_TRUE(walkTo({39, 1, 4}, 0.4f));
    game.Tap(Control::D);
    for (int swing = 0; swing < 80 && !Enemy::AllEnemies().empty(); ++swing) {
        if (const Ref<Enemy> foe = Enemy::AllEnemies().front()) {
            foe->Require<RigidBody>()->IsKinematic = true;
            foe->SetPosition(hero->Position() + Vec3(0.75f, 0.3f, 0));
        }
        game.Tap(Control::C);
        game.RunSeconds(0.45);
    }
    ASSERT_TRUE(Enemy::AllEnemies().empty()) << "The guardians fell.";
    const Ref<Collider> portal = Object::Find("gate to the cortex")->Get<Collider>();
    ASSERT_TRUE(game.RunUntil([&] { return portal->IsEnabled(); }, 3));
    EXPECT_GT(At("boss door").y, 4);
    ASSERT_TRUE(walkTo({41, 1, 17.3f}, 0.5f));
    game.RunSeconds(0.5);
    shoot("cortex_door_open");
}

}  // namespace vh::test
