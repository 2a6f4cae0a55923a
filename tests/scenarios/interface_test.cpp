/*
 * Signs a player in through the start screen and checks the interface in the village, once with
 * the normal display and once with touch controls. EnterTheVillage does the sign-in for both
 * tests, and Shoot takes pictures at several screen sizes. Clicks and touches go in at the
 * controls and the tests look at their effect, such as an opened menu, a changed quality or a
 * tilted stick.
 */
#include "engine/input/input_action.h"
#include "engine/platform/system_info.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "engine/ui/ui_rect.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "shell/touch/mobile_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// The interface of a player who has signed in and stands in the village.
struct InterfaceScenario : testing::Test {
    InterfaceScenario() { Server.Serve(Game); }

    void EnterTheVillage() {
        Server.AddCharacter("Ada");
        Game.LoadScene("Start");
        // The form is filled in only after the service exists and the loading notice is gone.
        ASSERT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        ASSERT_TRUE(Game.WaitUntil([] { return NetworkService::IsPrimaryConnected(); }));
        // The connection can be up while the menu scene is still there, so its unloading is
        // awaited as well.
        ASSERT_TRUE(Game.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
        Game.RunSeconds(1);
    }
    void Shoot(const std::string& what) {
        // The first entry names std::pair, which gives the list its type, and the others convert
        // to it. 1280x720 comes last and so is the size left behind for the steps after a Shoot.
        for (const auto& [width, height] : {std::pair(960, 540), {1920, 1080}, {1280, 720}}) {
            Screen::Resize(width, height);
            Game.RunFrames(2);
            Game.Screenshot(BuildFolder() / fmt::format("interface_{}_{}x{}.png", what, width, height));
        }
    }

    TestServer Server;
    TestGame Game;
};

TEST_F(InterfaceScenario, TheDisplayOpensTheOptionsAndTheMapInTheVillage) {
    EnterTheVillage();
    EXPECT_TRUE(Game.SeesText("Level: 1"));
    Shoot("village");

    Game.Click("menu buttons/options");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("OptionsMenu")); }));
    Game.Click("Very low");
    EXPECT_EQ(Rendering::QualityLevel(), 0);
    EXPECT_EQ(Rendering::Shader(), ShaderQuality::Low);
    // Raised again so that the pictures are not taken at the lowest quality.
    Game.Click("Medium");
    Shoot("options");
    Game.Click("OptionsMenu/close button");
    ASSERT_TRUE(Game.RunUntil([] { return !Object::Find("OptionsMenu"); }));

    Game.Click("menu buttons/map");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::Find("MapMenu")); }));
    Game.Click("Who is playing?");
    // Ada is the only one signed in, hence 1.
    ASSERT_TRUE(Game.WaitUntil([&] { return Game.SeesText("Players online: 1"); }));
    Game.RunSeconds(0.5);
    Shoot("map");
    PlayerUIHandler::CreateAlert("You can't do that here.", {1, 0, 0, 1});
    Game.RunFrames();
    EXPECT_TRUE(Game.SeesText("You can't do that here."));
}

TEST_F(InterfaceScenario, APhoneGetsTheTouchOverlay) {
    // Set before the sign-in, so that the interface is built for a phone from the start.
    SystemInfo::Facts().IsMobile = true;
    EnterTheVillage();
    ASSERT_TRUE(Game.RunUntil([] { return MobileUI::IsPresent(); }));
    Game.Click("more");
    Shoot("touch");
    // Measured after Shoot, whose resizing can move the controls; a centre taken earlier could
    // miss the stick.
    const Vec2 stick = Object::Find("move stick")->Child("stick")->Require<UiRect>()->ScreenRect().Center();
    Game.TouchDown(stick);
    Game.TouchMove(stick + Vec2(60, 0));
    Game.RunFrames(2);
    EXPECT_GT(ActionBoard::OfThisRun()->Tilt(Stick::Left).x, 0.5f) << "the stick tilts the gamepad's left stick";
    // The finger lifts 60 to the right of the centre, and the tilt must still fall back to zero.
    Game.TouchUp(stick + Vec2(60, 0));
    Game.RunFrames(2);
    EXPECT_EQ(ActionBoard::OfThisRun()->Tilt(Stick::Left), Vec2(0));
}

}  // namespace
}  // namespace vh::test
