/*
 * Puts a camera and a player called Ada into a test game and lets the player's own component build
 * the interface. The first test follows that interface through a message card and a change of
 * scene; the second clicks on another player in the world and counts the character windows. The
 * fixture waits for the interface, so both tests can start from it.
 */
#include "shell/hud/player_ui_creator.h"

#include "engine/render/camera.h"
#include "engine/scene/template.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/character/character_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/notification.h"
#include "shell/hud/player_ui_handler.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

class PlayerUICreatorTest : public testing::Test {
protected:
    PlayerUICreatorTest() {
        Game.Make(R"(<Object name="camera" position="0 0 -10"><Camera/></Object>)");
        Ada = Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/>
            <PlayerUICreator MainUI_asset="Main UI" Notification_asset="Notification Card" PlayerUI_template="Player HUD"/>
        </Object>)");
        // EXPECT, since ASSERT returns from its function and so cannot stand in a constructor.
        EXPECT_TRUE(Game.RunUntil([] { return static_cast<bool>(PlayerUIHandler::Current()); }));
    }

    TestGame Game;
    Ref<Object> Ada;
};

TEST_F(PlayerUICreatorTest, TheLocalPlayerMakesTheInterfaceThatOutlivesScenesAndShowsCards) {
    const Ref<PlayerUICreator> creator = Ada->Require<PlayerUICreator>();
    EXPECT_EQ(creator->GameMainUI()->Name(), "Main UI");
    EXPECT_EQ(creator->GameMainUI(), MainUI::TheMainUI()->TheObject());
    EXPECT_EQ(creator->PlayerUI()->Parent(), creator->GameMainUI());

    // Goes straight to the service's listeners, so no server is needed for the card to appear.
    Ada->Require<NetworkService>()->Dispatch(
        Message("notify", std::string("Vendor Item Sold"), std::string("A crab shell")));
    ASSERT_TRUE(Game.RunUntil([] { return Notification::AllNotifications().size() == 1; }));
    EXPECT_TRUE(Game.SeesText("A crab shell"));

    Game.AddContent(R"(<Scene name="Elsewhere"><Object name="camera"><Camera/></Object></Scene>)");
    Game.LoadScene("Elsewhere");
    EXPECT_TRUE(MainUI::TheMainUI());
}

TEST_F(PlayerUICreatorTest, ARightClickOnAnotherPlayerOpensItsCharacterWindowOnce) {
    Game.Make(
        R"(<Object name="Bob" position="2 0 0"><BoxCollider Size="1 2 1"/><PlayerStatsEquips/><PlayerUICreator/></Object>)");
    Game.RunFrames();
    const Vec2 bob = Camera::Main()->WorldToScreenPoint({2, 0, 0});
    // The second click lands on the same player and must not open a second window.
    for (int click = 0; click < 2; ++click) {
        Game.ClickAt(bob, Control::MouseRight);
        Game.RunSeconds(0.2);
    }
    const std::vector<Ref<CharacterMenu>> windows = Object::FindAllOfType<CharacterMenu>();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows[0]->Name(), "CharacterMenu");
    EXPECT_TRUE(CharacterMenu::DoesCharMenuExistForPlayer("Bob"));

    // This point is away from Bob, so the count must stay at the one window from before.
    Game.ClickAt({20, 20}, Control::MouseRight);
    Game.RunSeconds(0.2);
    EXPECT_EQ(Object::FindAllOfType<CharacterMenu>().size(), 1) << "nobody is there";
}

}  // namespace
}  // namespace vh::test
