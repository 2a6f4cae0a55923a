/*
 * Checks how PlayerActions packs a frame time into one byte and when it opens the death window.
 * For the window, the test sets the health, raises the change event by hand and counts the
 * children of the "Main UI" object.
 */
#include "player/actions/player_actions.h"
#include "core/stats/all_stats.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

/// As the death window does.
class CallsItselfReviveMenu final : public Component {
    void OnCreate() override { SetName("ReviveMenu"); }
};

TEST(PlayerActions, TheFrameRateGoesAsItsLowEightBits) {
    // The rate is cut to a whole number and then to eight bits: 300 becomes 300 - 256 = 44. As a
    // float 1/60 is slightly too large, so its rate falls just short of 60 and gives 59. A time of
    // zero gives 0.
    const std::vector<std::pair<float, int>> table = {{0.02f, 50},     {0.0125f, 80}, {1.0f / 300, 44},
                                                      {1.0f / 60, 59}, {2.0f, 0},     {0.0f, 0}};
    for (const auto& [seconds, byte] : table) EXPECT_EQ(PlayerActions::FrameRateByte(seconds), byte) << seconds;
}

TEST(PlayerActions, TheDeathWindowOpensOncePerDeath) {
    TestGame game;
    game.Register<CallsItselfReviveMenu>();
    AllStats::LoadNow();
    game.AddContent(R"(<Object name="Test Dead Menu"><CallsItselfReviveMenu/></Object>)");
    const auto root = game.Make(R"(<Object name="Main UI"><MainUI/></Object>)");
    const auto player = game.Make(R"(<Object name="Ann"><PlayerStatsEquips/><PlayerActions DeadMenu="Test Dead Menu"/>
                                     </Object>)")
                            ->Require<PlayerStatsEquips>();
    game.RunFrames();
    player->SetHealth(5);
    player->ChangedEventDispatcher.Raise();
    EXPECT_EQ(root->ChildCount(), 0);
    // Nothing revives the player between the two rounds, so the second event belongs to the same
    // death and must not open another window.
    for (int death = 0; death < 2; ++death) {
        player->SetHealth(0);
        player->ChangedEventDispatcher.Raise();
    }
    EXPECT_EQ(root->ChildCount(), 1);
    EXPECT_TRUE(root->Child("ReviveMenu"));
}

}  // namespace
}  // namespace vh::test
