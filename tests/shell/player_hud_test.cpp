/*
 * Checks the heads-up display that draws the player's level, bars and money and offers the menu
 * buttons. Tests change the player's stats, raise its change event and read the labels, the fill
 * of the bars and the visible buttons. Others open windows through the display or announce an
 * encyclopedia entry through the network service that sits on the player's object.
 */
#include "core/stats/other_stat_info.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class PlayerHUDTest : public testing::Test {
protected:
    PlayerHUDTest() {
        Game.AddContent(R"(<Object name="WalletMenu" extends="Game Window" title="Emeralds"/>)");
        Player = Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)")
                     ->Require<PlayerStatsEquips>();
        const Ref<Object> root = Instantiate("Main UI");
        HUD = Instantiate("Player HUD", Placement(root))->Require<PlayerUIHandler>();
        Game.RunFrames();
    }
    std::string Text(std::string_view path) const {
        return HUD->TheObject()->Child(path)->Require<Label>()->ShownText();
    }
    // A bar is filled by stretching its fill sideways, so the x scale is the filled share from 0
    // to 1.
    float Fill(std::string_view bar) const {
        return HUD->TheObject()->Child(fmt::format("status/bars/{}/bar/fill", bar))->Scale().x;
    }
    bool Shows(std::string_view button) const {
        return HUD->TheObject()->Child(fmt::format("menu buttons/{}", button))->IsActiveSelf();
    }

    TestGame Game;
    Ref<PlayerStatsEquips> Player;
    Ref<PlayerUIHandler> HUD;
};

TEST_F(PlayerHUDTest, DrawsThePlayerAndFollowsItsChanges) {
    EXPECT_EQ(Text("status/bars/mp/bar/text"), "0/0");
    // With a total of 0 the share must come out as 0 and not as the result of a division by zero.
    EXPECT_EQ(Fill("mp"), 0) << "no mana at all";
    EXPECT_FALSE(Shows("emeralds"));

    Player->Level = 5;
    Player->XP = 1;
    Player->TotalMP = 40;
    Player->SetMP(10);
    Player->Coins = 1234567;
    Player->SetHealth(5);
    // Level, XP and coins are plain fields that tell nobody when they are written; the event makes
    // the display read them.
    Player->ChangedEventDispatcher.Raise();
    EXPECT_EQ(Text("status/level"), "Level: 5");
    EXPECT_EQ(Text("status/bars/hp/bar/text"), fmt::format("5/{}", Player->FullTotalHealth()));
    EXPECT_EQ(Text("status/bars/mp/bar/text"), "10/40");
    // 10 of 40 points is a quarter.
    EXPECT_EQ(Fill("mp"), 0.25f);
    EXPECT_EQ(Text("purse/money"), "1,234,567");
    // At level 5 the one point is measured against what level 6 needs, as a percentage with at
    // most two decimals.
    const double xp = 100.0 / OtherStatInfo::NextXP(6);
    EXPECT_EQ(Text("status/bars/xp/bar/text"), FormatUpTo(xp, 2) + "%");
    EXPECT_TRUE(Shows("emeralds")) << "from level 5";
    EXPECT_TRUE(Shows("items"));
    EXPECT_TRUE(Shows("friends"));

    Player->Level = 4;
    // The buttons are judged anew at each change, so falling below level 5 hides the emeralds
    // again.
    Player->ChangedEventDispatcher.Raise();
    EXPECT_FALSE(Shows("emeralds"));
}

TEST_F(PlayerHUDTest, OpensOnlyTheWindowsThatTheContentHas) {
    HUD->CreateWalletMenu();
    HUD->CreateGuildFeaturesMenu();
    // The window may take some frames to open, so the test runs until it is there. By then the
    // guild window would have had its chance as well.
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("WalletMenu")); }));
    EXPECT_EQ(Object::Find("WalletMenu")->Parent(), HUD->Parent());
    EXPECT_FALSE(Object::Find("GuildFeaturesMenu")) << "The content has no guild hub yet.";
}

TEST_F(PlayerHUDTest, ANewEncyclopediaEntryBlinksTheButtonAndLeavesItAtRest) {
    const Ref<Object> button = HUD->TheObject()->Child("menu buttons/vorupedia");
    // The resting size is read before the first announcement, while the button is surely not
    // enlarged.
    const Vec3 rest = button->Scale();
    const auto announce = [&] {
        Player->Require<NetworkService>()->Dispatch(Message("voruEnemy", std::string("crab")));
    };
    announce();
    bool enlarged = false;
    // Waits frame by frame, 60 at most, for the first enlarged moment, so that the second
    // announcement can be made exactly then.
    for (int frame = 0; frame < 60 && !enlarged; ++frame) {
        Game.RunFrames();
        enlarged = button->Scale() != rest;
    }
    ASSERT_TRUE(enlarged);
    EXPECT_EQ(button->Scale(), rest * 1.5f);
    // If the new blink took the present size, 1.5 times the normal one, as its resting size, the
    // button would stay enlarged afterwards.
    announce();
    Game.RunSeconds(11);
    EXPECT_EQ(button->Scale(), rest) << "the second blink began on an enlarged frame";
}

}  // namespace
}  // namespace vh::test
