/*
 * Drives a game client against a local server through the field and the hollow beyond it, checking
 * gates, creature spawns, a breakable crate, and catching fire and being put out. The fixture logs
 * Ada in, moves her onto a gate and waits until the field's room and scene are both current, so
 * the tests begin there. They then place her, wait for the client's state to change, and compare
 * it with the messages that the server recorded. Places and props are looked up by their names in
 * the scenes, so renaming one there means changing it here too.
 */
#include <set>

#include "backend/message.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"
#include "world/dialogue/npc_chat_box.h"
#include "world/objects/damageable_object.h"
#include "world/objects/flammable_object.h"

namespace vh::test {
namespace {

/// Ada walks from the village through the gate to the field, against the real local server.
struct Field : testing::Test {
    Field() {
        // Set before the scene and the player are made, and removed once the connection stands, so
        // the login that happens in between finds it.
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area1");
        Ada = Game.Make(R"(<Object name="Ada" extends="Local Player" position="26 2 10"><DirectStart/></Object>)");
        // Ada has to outlive the change from area1 to area2, since the tests go on using this same
        // object.
        Ada->KeepAcrossScenes();
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        unsetenv("VORUNHALE_PASSWORD");
        Ada->SetPosition(Object::Find("gate to the field")->Position() + Vec3(0, 1, 0));
        // Room and scene are checked together, so that neither a room joined without its scene nor
        // a scene loaded without its room counts as arrival. The null and connection checks come
        // first, so RoomID is asked of a live service.
        EXPECT_TRUE(Game.WaitUntil([] {
            const auto service = NetworkService::PrimaryService();
            return service && service->IsConnected() && service->RoomID() == "2" &&
                   Scenes::Active()->Name() == "Assets/Scenes/area2";
        }));
        Game.RunSeconds(1);
    }
    /// Puts Ada there and lets the camera catch up.
    void StandAt(Vec3 where) {
        // The lift is added to whatever height the caller passes: the hollow's gate, passed with
        // 0.7, ends up 1.0 above its position, like the step onto the field's gate in the
        // constructor.
        Ada->SetPosition(where + Vec3(0, 0.3f, 0));
        Game.RunSeconds(0.6);
    }
    void Shoot(const std::string& name) { Game.Screenshot(BuildFolder() / ("field_" + name + ".png")); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Ada;
};

TEST_F(Field, TheOldForestGateIsShutUntilParthoIsFound) {
    StandAt(Object::Find("gate to the old forest")->Position());
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::FindOfType<NPCChatBox>()); }));
    Game.RunSeconds(4);
    EXPECT_TRUE(Game.SeesText("Brambles choke the old forest road."));
    // The room must be unchanged after four seconds in the gate: the box has to replace the
    // passage, not merely come before it.
    EXPECT_EQ(NetworkService::PrimaryService()->RoomID(), "2");
    Shoot("forest_gate_shut");
}

TEST_F(Field, CreaturesComeAndWanderWhereTheGateLeads) {
    // Ada has not been moved since the fixture brought her through the gate, so this measures
    // where the passage itself put her down.
    EXPECT_LT(Distance(Ada->Position(), Object::Find("gate to the village")->Position()), 3.5f);
    Shoot("arrival");
    ASSERT_TRUE(Game.WaitUntil([] { return Enemy::AllEnemies().size() >= 5; }, 60)) << "Every spawn point sends some.";
    std::vector<Vec3> before;
    for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) before.push_back(enemy->Position());
    Game.RunSeconds(4);
    int moved = 0;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (Enemy::AllEnemies()[i] && Distance(Enemy::AllEnemies()[i]->Position(), before[i]) > 0.3f) ++moved;
    }
    // One creature that got further than 0.3 is enough, as the others may be standing still just
    // then.
    EXPECT_GT(moved, 0);
    StandAt(Object::Find("pond")->Position() + Vec3(2, 0, -3));
    Shoot("creatures");
}

TEST_F(Field, BehindTheCampAPathLeadsDownIntoTheHollowAndItsCreatures) {
    StandAt(Object::Find("gate to the hollow")->Position() + Vec3(0, 0.7f, 0));
    ASSERT_TRUE(Game.WaitUntil([] {
        const auto service = NetworkService::PrimaryService();
        return service && service->IsConnected() && service->RoomID() == "3" &&
               Scenes::Active()->Name() == "Assets/Scenes/area3";
    }));
    EXPECT_LT(Distance(Ada->Position(), Object::Find("gate to the field")->Position()), 3.5f);
    const auto cameKinds = [] {
        // A set, because kinds are counted and not creatures: three squishers and one petunia make
        // 2.
        std::set<std::string> kinds;
        for (const Ref<Enemy>& enemy : Enemy::AllEnemies()) {
            if (enemy) kinds.insert(enemy->Require<EnemyInfo>()->EnemyType());
        }
        return kinds;
    };
    ASSERT_TRUE(Game.WaitUntil([&] { return cameKinds().size() >= 8; }, 60)) << "Each kind of the hollow comes.";
    EXPECT_TRUE(cameKinds().contains("squisher") && cameKinds().contains("petunia"))
        << "which the villagers' errands ask for";
    // The hollow came with its own scene, so its camera is pointed at Ada before she is moved for
    // the picture.
    if (const Ref<Camera> camera = Camera::Main()) camera->Require<CameraFollowObject>()->SetTarget(Ada);
    StandAt({2, 1.3f, 9});
    Game.RunSeconds(1.5);
    Game.Screenshot(BuildFolder() / "hollow.png");
}

TEST_F(Field, ACrateCracksAndBreaksUnderBlows) {
    const Ref<Object> crate = Object::Find("camp crate 1");
    const Ref<DamageableObject> breakable = crate->Get<DamageableObject>();
    StandAt(crate->Position() + Vec3(-1.2f, 0, -0.2f));
    // The swing's hitbox, as a warrior's attack switches it on.
    const Ref<Object> weapon = Ada->FindDeepChild("weapon1");
    weapon->SetActive(true);
    weapon->Get<Collider>()->SetEnabled(true);
    // Kept so that the weapon can go back to its place on Ada after each blow, which makes the
    // next move into the crate a fresh hit.
    const Vec3 rest = weapon->LocalPosition();
    bool sawCracks = false;
    // Ends as soon as the crate is switched off; the limit of twelve keeps a crate that never
    // breaks from looping forever.
    for (int blow = 0; blow < 12 && crate->IsActiveSelf(); ++blow) {
        const std::uint16_t before = breakable->Health();
        weapon->SetPosition(crate->Position() + Vec3(0, 0.4f, 0));
        // The next blow waits until the health has dropped, so blows cannot run together and be
        // counted as one.
        ASSERT_TRUE(Game.WaitUntil([&] { return breakable->Health() < before; })) << "The room answers each blow.";
        weapon->SetLocalPosition(rest);
        Game.RunSeconds(0.1);
        // The sprite's name tells the cracked stage from the whole one; the flag keeps later blows
        // from taking the picture again.
        if (!sawCracks && crate->Get<SpriteRenderer>()->Sprite->Name() == "field crate cracked") {
            sawCracks = true;
            Shoot("crate_cracked");
        }
    }
    EXPECT_TRUE(sawCracks);
    EXPECT_FALSE(crate->IsActiveSelf());
    EXPECT_EQ(Server.Received("dmgObj", "Ada").front(), Message("dmgObj", "camp crate 1", true));
    Game.RunSeconds(0.2);
    Shoot("crate_broken");
}

TEST_F(Field, TheCampfireSetsWalkersAlightAndThePondPutsThemOut) {
    StandAt(Object::Find("campfire")->Position() + Vec3(-0.6f, 0, 0));
    // Held across the moves, so the same component is followed from the campfire to the pond.
    const Ref<FlammableObject> fire = Ada->Get<FlammableObject>();
    ASSERT_TRUE(Game.WaitUntil([&] { return fire->IsOnFire(); }));
    EXPECT_EQ(Server.Received("envBurn", "Ada").front(), Message("envBurn", 8u));
    StandAt(Object::Find("campfire")->Position() + Vec3(-2.5f, 0, -1.5f));
    Shoot("burning");

    StandAt(Object::Find("pond")->Position());
    ASSERT_TRUE(Game.WaitUntil([&] { return !fire->IsOnFire(); }));
    EXPECT_FALSE(Server.Received("extinguishP", "Ada").empty()) << "The water put her out, not the end of the burn.";
    Game.RunSeconds(0.3);
    Shoot("put_out");
}

}  // namespace
}  // namespace vh::test
