/*
 * Takes a signed-in player from one area to another through the game's own loading and revive
 * screens, and watches the network service for the room she ends up in. Two tests follow a change
 * that succeeds, by portal and after death. The other two kill the server, once during a change
 * and once during play, and check which message is shown. Each test calls SignIn first, because
 * Open hangs its screen under the main interface.
 */
#include "core/asset_loader_extensions.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "localserver/families/vitals.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/areas/load_menu.h"
#include "shell/areas/revive_menu.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"
#include "world/areas/portal.h"

namespace vh::test {
namespace {

/// A signed-in player in the village, who goes elsewhere.
struct AreaChangeScenario : testing::Test {
    AreaChangeScenario() {
        Server.Serve(Game);
        Server.AddCharacter("Ada");
    }

    void SignIn() {
        Game.LoadScene("Start");
        // The login fields are filled only when the service exists and the loading object has
        // gone.
        ASSERT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        ASSERT_TRUE(InRoom("1"));
        ASSERT_TRUE(Game.RunUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
    }

    // The connection is checked before the service is used, so the wait can span the time between
    // two rooms. Rooms are compared as text: area 5 is room "5".
    bool InRoom(const std::string& room) {
        return Game.WaitUntil(
            [&] { return NetworkService::IsPrimaryConnected() && NetworkService::PrimaryService()->RoomID() == room; });
    }

    /// A window or screen under the main interface, made as a portal or the player's death makes it.
    template <class T>
    Ref<T> Open(const std::string& address) {
        // The template is made asynchronously and the callback writes to this local by reference,
        // so the method keeps running the game until it is filled.
        Ref<T> made;
        InstantiateAsync(AssetReference<Template>(address), Placement(MainUI::TheMainUI()->TheObject()))
            .Then(TheRun(), [&](const Ref<Object>& object) { made = object->Require<T>(); });
        EXPECT_TRUE(Game.RunUntil([&] { return static_cast<bool>(made); }));
        return made;
    }

    static std::string InfoOf(const Ref<LoadMenu>& screen) {
        return screen->TheObject()->Child("info")->Get<Label>()->Text();
    }

    TestServer Server;
    TestGame Game;
};

TEST_F(AreaChangeScenario, APortalLeadsToTheShrineAndBack) {
    SignIn();
    const auto screen = Open<LoadMenu>("LoadMenu");
    screen->LoadNewArea(5, false, "shrine road");
    EXPECT_EQ(InfoOf(screen), "Loading new area scene...");
    // A second request while the first is under way throws, and the first still carries on, as the
    // arrival in room 5 shows.
    EXPECT_THROW(screen->LoadNewArea(1, false, ""), GameError);
    ASSERT_TRUE(InRoom("5"));
    // The reference turns false once the screen is destroyed, so this waits for the screen to
    // close itself.
    ASSERT_TRUE(Game.RunUntil([&] { return !screen; }));
    const auto player = NetworkService::PrimaryService()->TheObject();
    const auto gate = Object::FindAllWithTag("Portal").front()->Get<Portal>();
    EXPECT_EQ(gate->AreaTo(), 1u);
    EXPECT_LT(glm::distance(player->Position(), gate->Position()), 4.0f) << "in front of the gate back";
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "arrived_at_the_shrine.png");

    const auto back = Open<LoadMenu>("LoadMenu");
    back->LoadNewArea(1, false, "shrine road");
    ASSERT_TRUE(InRoom("1"));
}

TEST_F(AreaChangeScenario, TheDeadReviveAtTheShrine) {
    SignIn();
    const auto sheet = PlayerStatsEquips::Player1();
    // The stored health is read again once the skills are in, which would undo an earlier verdict.
    ASSERT_TRUE(Game.WaitUntil([&] { return sheet->Get<PlayerSpecialSkills>()->StoredRowLoaded(); }));
    Server.With("Ada", [](server::Player& ada) { server::Damage(ada, 100000); });
    ASSERT_TRUE(Game.WaitUntil([&] { return sheet->Health() == 0; }));
    // The player's own death opens the screen where the player actions exist; otherwise it is opened here.
    if (!Object::Find("ReviveMenu")) Open<ReviveMenu>("ReviveMenu");
    Game.RunFrames(2);
    EXPECT_TRUE(Object::Find("ReviveMenu"));
    // The raw placeholder must have been replaced by a value before the player sees the screen.
    EXPECT_FALSE(Game.SeesText("$percentage"));
    Game.Screenshot(BuildFolder() / "death_screen.png");

    Game.Click("revive");
    ASSERT_TRUE(InRoom("5"));
    ASSERT_TRUE(Game.RunUntil([&] { return !Object::Find("LoadMenu") && !Object::Find("ReviveMenu"); }));
    EXPECT_EQ(sheet->Health(), static_cast<std::int32_t>(sheet->FullTotalHealth()));
}

TEST_F(AreaChangeScenario, AServerLostDuringTheChangeIsTold) {
    SignIn();
    const auto screen = Open<LoadMenu>("LoadMenu");
    screen->LoadNewArea(5, true, "");
    // No frame is run between the request and the kill, so the server is lost before the change
    // can finish.
    Server.Kill();
    ASSERT_TRUE(Game.WaitUntil([&] { return InfoOf(screen) == "Couldn't join room.  Reload game and try again."; }));
    // A few more frames give the disconnected scene a chance to appear; without them its absence
    // would say little.
    Game.RunFrames(3);
    EXPECT_FALSE(Scenes::Find("Assets/Scenes/Disconnected"));
    EXPECT_TRUE(screen);
    Game.Screenshot(BuildFolder() / "lost_during_area_change.png");
}

TEST_F(AreaChangeScenario, AServerLostDuringPlayShowsTheReason) {
    SignIn();
    Server.Kill();
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::Find("reason text")); }));
    EXPECT_EQ(Object::Find("reason text")->Get<Label>()->Text(), "reason: Server disconnected client.");
    // Unlike a loss during a change, which leaves the loading screen up, a loss during play takes
    // the main interface away.
    EXPECT_FALSE(MainUI::TheMainUI());
    Game.RunFrames(2);
    Game.Screenshot(BuildFolder() / "lost_during_play.png");
}

}  // namespace
}  // namespace vh::test
