#include "enemies/display/health_bar.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "session/network_service.h"
#include "support/test_server.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

/// A warrior in the enemies' proving grounds, against the real local server.
struct ProvingGrounds : testing::Test {
    ProvingGrounds() {
        setenv("VORUNHALE_PASSWORD", TestServer::Password, true);
        Server.AddCharacter("Ada");
        Server.Serve(Game);
        Game.LoadScene("Assets/Scenes/area90");
        Player = Game.Make(R"(<Object name="Ada" extends="Local Player" position="-6 1.5 6"><DirectStart/></Object>)");
        Player->KeepAcrossScenes();
        EXPECT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        Camera::Main()->Get<CameraFollowObject>()->SetTarget(Player);
    }
    ~ProvingGrounds() override { unsetenv("VORUNHALE_PASSWORD"); }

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

    TestServer Server;
    TestGame Game;
    Ref<Object> Player;
};

TEST_F(ProvingGrounds, AWarriorsSwingHurtsTheEnemyThatItStrikes) {
    const Ref<EnemyInfo> crab = FirstOfKind("crab");
    ASSERT_TRUE(crab);
    const std::int32_t fullHealth = crab->CurrentHP();
    const Ref<Object> bar = crab->FindInChildren<HealthBar>()->Child(0);
    const float fullBar = bar->Scale().x;
    // Held in place beside her, so that each swing finds it where it was.
    crab->Get<RigidBody>()->IsKinematic = true;
    Player->SetPosition(crab->Position() + Vec3(-0.75f, 0.2f, 0));
    Game.RunSeconds(0.5);

    for (int swing = 0; swing < 6 && Server.Received("dmgE").empty(); ++swing) {
        Game.Tap(Control::C);
        Game.RunSeconds(0.5);
    }
    const std::vector<Message> reports = Server.Received("dmgE", "Ada");
    ASSERT_FALSE(reports.empty()) << "The swing never reached the crab.";
    EXPECT_EQ(reports.front(), Message("dmgE", crab->Name(), 15.f, 10, 0, true));
    ASSERT_TRUE(Game.WaitUntil([&] { return !crab || crab->CurrentHP() < fullHealth; }));
    if (crab) EXPECT_LT(bar->Scale().x, fullBar) << "Its health bar shows the wound.";
    Game.Tap(Control::C);
    Game.RunSeconds(0.15);
    Game.Screenshot(BuildFolder() / "warrior_strikes_crab.png");
}

}  // namespace
}  // namespace vh::test
