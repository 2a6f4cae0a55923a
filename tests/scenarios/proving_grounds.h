#pragma once

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "core/asset_loader_extensions.h"

#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "enemies/input/ai_presser.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "player/movement/basic_fly_mover.h"
#include "player/movement/basic_walk_mover.h"
#include "session/network_service.h"
#include "shell/areas/load_menu.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {

/// Goes to another area as a portal sends the local player there: the load screen over the interface, and then the
/// area's room. Tells whether the room was joined.
[[nodiscard]] inline bool ChangeArea(TestGame& game, int area) {
    // Shared with the load's callback, which may come after a test has given up waiting for it.
    const auto screen = std::make_shared<Ref<LoadMenu>>();
    InstantiateAsync(AssetReference<Template>("LoadMenu"), Placement(MainUI::TheMainUI()->TheObject()))
        .Then(TheRun(), [screen](const Ref<Object>& made) { *screen = made->Require<LoadMenu>(); });
    if (!game.RunUntil([&] { return static_cast<bool>(*screen); })) return false;
    (*screen)->LoadNewArea(area, false, "");
    const std::string room = std::to_string(area);
    return game.WaitUntil(
        [&] { return NetworkService::IsPrimaryConnected() && NetworkService::PrimaryService()->RoomID() == room; });
}

/// A player in the enemies' proving grounds, against the real local server. A fixture's constructor makes her
/// character, then signs her in with `Enter`.
struct ProvingGrounds : testing::Test {
    ProvingGrounds() { setenv("VORUNHALE_PASSWORD", TestServer::Password, true); }
    ~ProvingGrounds() override {
        TestGame::AfterEachFrame.erase(this);
        unsetenv("VORUNHALE_PASSWORD");
    }

    /// Signs "Ada" in where she stands, and the camera follows her.
    void Enter(Vec3 at) {
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area90");
        Player = Game.Make(
            fmt::format(R"(<Object name="Ada" extends="Local Player" position="{} {} {}"><DirectStart/></Object>)",
                        at.x, at.y, at.z));
        Player->KeepAcrossScenes();
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Player);
    }

    /// The first living enemy of a kind, once the room has sent it.
    Ref<EnemyInfo> FirstOfKind(std::string_view kind) {
        Ref<EnemyInfo> found;
        EXPECT_TRUE(Game.WaitUntil([&] {
            for (const Ref<vh::Enemy>& enemy : vh::Enemy::AllEnemies()) {
                const Ref<EnemyInfo> info = enemy->Get<EnemyInfo>();
                if (info && info->EnemyType() == kind && info->CurrentHP() > 0) found = info;
            }
            return static_cast<bool>(found);
        }));
        return found;
    }

    /// Puts every other creature to sleep on her client, and each that the room sends later: the grounds' kinds crowd
    /// round a player, the more so with another player about, and knock her down in the middle of what a test
    /// watches.
    void AloneWith(const Ref<EnemyInfo>& enemy) {
        TestGame::AfterEachFrame[this] = [this, kept = enemy->TheObject()] {
            Game.MakeCurrent();
            for (const Ref<vh::Enemy>& other : vh::Enemy::AllEnemies()) {
                if (other && other->TheObject() != kept && other->TheObject()->IsActive())
                    other->TheObject()->SetActive(false);
            }
        };
        TestGame::AfterEachFrame[this]();
    }

    /// Ends its behaviour, so that it stands still but for what is done to it: a presser put to sleep keeps its last
    /// direction, so its movers stop too. Its body stays free: one that code holds feels no trigger while it stands
    /// still.
    static void Calm(const Ref<EnemyInfo>& enemy) {
        const Ref<Object> object = enemy->TheObject();
        for (const Ref<AIPresser>& presser : object->FindAllInChildren<AIPresser>()) presser->SetEnabled(false);
        for (const Ref<BasicWalkMover>& mover : object->FindAllInChildren<BasicWalkMover>()) mover->SetEnabled(false);
        for (const Ref<BasicFlyMover>& mover : object->FindAllInChildren<BasicFlyMover>()) mover->SetEnabled(false);
        if (const Ref<RigidBody> body = object->Get<RigidBody>()) body->SetVelocity(Vec3(0));
    }

    TestServer Server;
    TestGame Game;
    Ref<Object> Player;
};

}  // namespace vh::test
