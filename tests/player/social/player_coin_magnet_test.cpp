/*
 * Checks how coins on the ground are pulled towards a player who owns a magnet. The step is tested
 * as a plain function of distance first, then in a running world, where the pull needs both the
 * owner's message and a move by that player.
 */
#include "player/social/player_coin_magnet.h"

#include "core/stats/all_stats.h"
#include "engine/physics/rigid_body.h"
#include "player/player_fixture.h"
#include "world/drops/item_drop.h"

namespace vh::test {
namespace {

TEST(PlayerCoinMagnet, CoinsDriftFasterTheCloserTheyAre) {
    // The step is (10 - distance) / 30: 1/30 at 9 and 0.3 at 1. From 10 outwards it is 0, and also
    // when the coin is practically at the player.
    const std::vector<std::pair<float, float>> table = {{9, 1.0f / 30}, {1, 0.3f}, {10, 0}, {12, 0}, {0.000001f, 0}};
    for (const auto& [distance, step] : table) {
        EXPECT_FLOAT_EQ(PlayerCoinMagnet::StepToward(distance), step) << distance;
    }
}

struct CoinMagnet : PlayerFixture {
    CoinMagnet() { Player->TheObject()->Add<PlayerCoinMagnet>(); }

    Ref<ItemDrop> Coin(Vec3 position, std::uint32_t worth) {
        const Ref<Object> made = Instantiate("Item Drop", Placement(position));
        made->Require<RigidBody>()->UseGravity = false;
        made->Require<ItemDrop>()->Init("coin", worth, "", "");
        return made->Require<ItemDrop>();
    }
};

TEST_F(CoinMagnet, OnlyItsOwnersMovesDrawCoins) {
    const Ref<ItemDrop> near = Coin({9, 0, 0}, 5), wishing = Coin({5, 0, 0}, 6000);
    Game.RunSteps(2);
    Receive("hasCMag", "Someone else");
    Player->Move({0.01f, 0, 0});
    Game.RunSteps(1);
    EXPECT_EQ(near->Position().x, 9) << "Not his magnet.";

    Receive("hasCMag", "Ann");
    Game.RunSteps(3);
    EXPECT_EQ(near->Position().x, 9) << "Standing still draws nothing.";
    Player->SetPosition({0.02f, 0, 0});
    Game.RunSteps(1);
    // After the move the distance is 9 - 0.02 = 8.98, so one step is 1.02 / 30 = 0.034.
    EXPECT_NEAR(near->Position().x, 9 - (10 - 8.98f) / 30, 1e-4);
    EXPECT_EQ(wishing->Position().x, 5) << "Coins of the wishing well stay.";
}

}  // namespace
}  // namespace vh::test
