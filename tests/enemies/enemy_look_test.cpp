/*
 * Fills the proving-grounds scene with one enemy of each kind in the list, checks that each still
 * exists and can be seen after a second and a half, and saves two screenshots. The stats are
 * loaded before the scene and the enemies. What the room would say is dispatched straight into a
 * NetworkService, and an enemy's index in the list gives both its place in the grid and the name
 * those messages use.
 */
#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/camera/camera_follow_object.h"

namespace vh::test {
namespace {

// The order matters: index 5, Claystone, becomes "enemy5", the one that is frozen below, and
// indexes 0 and 1 are the two that are hit.
constexpr std::string_view Kinds[] = {"Crab",       "Logon",     "Gal Roach",    "Armed Dillo",
                                      "Great Frog", "Claystone", "Feral Beast",  "Diamondback Hunter",
                                      "Leafling",   "Agent",     "Night Stalker"};

// Every kind on the proving grounds, as the room spawns them, and one of them frozen; for people to look at.
TEST(EnemyLook, EveryKindOnTheProvingGroundsAndOneFrozen) {
    TestGame game;
    Screen::Resize(1280, 720);
    ASSERT_TRUE(game.RunUntil([] { return AllStats::AreAllStatsLoaded() || (AllStats::LoadAllStats(), false); }));
    game.LoadScene("Assets/Scenes/area90");
    const Ref<NetworkService> room =
        game.Make(R"(<Object name="Ada"><NetworkService/></Object>)")->Get<NetworkService>();
    std::vector<Ref<Object>> enemies;
    for (std::size_t i = 0; i < std::size(Kinds); ++i) {
        // Six to a row, two units apart, so x runs from -5 to 5. Index 7 lands at x -3 in the
        // second row, at z 13.
        const Vec3 place{-5.0f + 2.0f * static_cast<float>(i % 6), 1.2f, i < 6 ? 9.5f : 13.0f};
        const Ref<Object> enemy =
            Instantiate("Assets/World Prefabs/Enemies/" + std::string(Kinds[i]), Placement(place, NoRotation));
        // Plenty of health, so the hits below, which leave 1 << 19, kill nobody before the second
        // picture.
        enemy->Get<EnemyInfo>()->SetCurrentHP(1 << 20);
        enemy->Get<Enemy>()->Init(fmt::format("enemy{}", i));
        enemies.push_back(enemy);
    }
    Camera::Main()->Get<CameraFollowObject>()->SetTarget(game.Make(R"(<Object name="middle" position="0 1 11"/>)"));
    game.RunSeconds(1.5);
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        ASSERT_TRUE(enemies[i]) << Kinds[i];
        EXPECT_TRUE(enemies[i]->FindInChildren<Renderer>()->IsVisible()) << Kinds[i];
    }
    game.Screenshot(BuildFolder() / "enemies_proving_grounds.png");

    room->Dispatch(Message("frozen", "enemy5"));
    room->Dispatch(Message("eDmg", "enemy1", 12, 1u << 19, true, std::uint8_t{1}));
    room->Dispatch(Message("eDmg", "enemy0", 7, 1u << 19, false, std::uint8_t{3}));
    game.RunSeconds(0.3);
    game.Screenshot(BuildFolder() / "enemies_frozen_and_hit.png");
}

}  // namespace
}  // namespace vh::test
