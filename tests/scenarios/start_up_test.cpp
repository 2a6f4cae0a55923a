/*
 * Takes the game from its first scene through signing in, registering and recovering a password,
 * and on into the windows for the character and its looks. The fixture ties one game to one local
 * server; OpenMainMenu brings it to the form, and SignIn goes on from there into the character's
 * area. The tests type and click as a player does, then compare what the screen shows with what
 * the server received or stored. Where a text is checked right after a click, with no wait, the
 * form has to answer by itself.
 */
#include "core/asset_loader_extensions.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/account/account_recovery_menu.h"
#include "shell/character/character_creation_menu.h"
#include "shell/character/character_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/startup/main_menu.h"
#include "support/test_server.h"
#include "world/cutscenes/intro_menu.h"

namespace vh::test {
namespace {

/// The game from its first scene, against the local server.
struct StartUpScenario : testing::Test {
    // The game is pointed at the local server before a test loads its first scene.
    StartUpScenario() { Server.Serve(Game); }

    /// Through the first screen, until the menu has made the player's object.
    void OpenMainMenu() {
        // A failed ASSERT in a helper leaves just the helper, and the calling test goes on. The
        // first wait covers the loading screen, the second the scene behind the form.
        Game.LoadScene("Start");
        ASSERT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Scenes::Find("Assets/Scenes/MMenu Landscape")); }));
    }

    // Needs the form to be open, as the "status" object is used without a check.
    std::string Status() { return Object::Find("status")->Get<Label>()->Text(); }

    // The room is asked for only once there is a connection. When the time runs out the result is
    // false, so callers wrap it in an ASSERT.
    bool InRoom(const std::string& room) {
        return Game.WaitUntil(
            [&] { return NetworkService::IsPrimaryConnected() && NetworkService::PrimaryService()->RoomID() == room; });
    }

    /// Signs in through the form, into the area of the character's row.
    void SignIn(const std::string& name) {
        // The character has to exist on the server already. Signing in counts as finished when the
        // main interface is active, not when the form has been sent.
        OpenMainMenu();
        Game.TypeInto("username", name);
        Game.TypeInto("password", TestServer::Password);
        Game.Click("log in");
        ASSERT_TRUE(Game.WaitUntil([] { return MainUI::TheMainUI() && MainUI::TheMainUI()->IsActive(); }));
    }

    TestServer Server;
    TestGame Game;
};

// Stops at the first frame that has the MainMenu scene and leaves out the longer waits of
// OpenMainMenu, so it meets the form as early as a player could.
TEST_F(StartUpScenario, TheFormTakesANameFromItsFirstFrame) {
    Game.LoadScene("Start");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Scenes::Find("Assets/Scenes/MainMenu")); }));
    // What every scene needs began loading on the first screen, so the figure is there and nothing covers the form.
    EXPECT_TRUE(NetworkService::PrimaryService());
    EXPECT_FALSE(Object::Find("loading"));
    // No password is typed, so a refusal is fine here; it just must not be the one about assets
    // still loading.
    Game.TypeInto("username", "Ada");
    Game.Click("log in");
    EXPECT_NE(Status(), "Loading required assets, try again.");
}

TEST_F(StartUpScenario, AnExistingAccountSignsInAndIsRemembered) {
    Server.AddCharacter("Ada");
    OpenMainMenu();
    Game.Screenshot(BuildFolder() / "main_menu.png");

    Game.TypeInto("username", "Ada");
    Game.TypeInto("password", "a wrong one");
    Game.Click("log in");
    ASSERT_TRUE(Game.WaitUntil([&] { return Status() == "Incorrect username or password."; }));
    // After a refusal the form is still there to try again.
    EXPECT_TRUE(Object::Find("log in"));

    // The username stays in its field from the first try, and the new text takes the place of the
    // wrong password.
    Game.TypeInto("password", TestServer::Password);
    Game.Click("log in");
    ASSERT_TRUE(InRoom("1"));
    EXPECT_EQ(NetworkService::PrimaryService()->Name(), "Ada");
    EXPECT_NEAR(NetworkService::PrimaryService()->Position().x, 4.7f, 0.01f);
    ASSERT_TRUE(Game.WaitUntil([] { return !Scenes::Find("Assets/Scenes/MainMenu"); }));
    EXPECT_EQ(Preferences::Text("username"), "Ada");
    EXPECT_FALSE(Preferences::Has("rememberMe"));
    // Loading a credential finishes some frames later, so frames have to run until it is done
    // before its result is read. The username, by contrast, is in the preferences and can be read
    // at once.
    const auto password = CredentialStore::Load("password");
    ASSERT_TRUE(Game.RunUntil([&] { return password.IsDone(); }));
    EXPECT_EQ(password.Result(), TestServer::Password);
}

TEST_F(StartUpScenario, ANewAccountChoosesItsCharacter) {
    OpenMainMenu();
    Game.Click("create account");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::FindOfType<CharacterCreationMenu>()); }));
    Game.RunSeconds(1);
    // The figure beside the form is the same Player1 that later enters the village, so each choice
    // can be read from it directly.
    const auto doll = PlayerStatsEquips::Player1();
    EXPECT_EQ(doll->Hair(), VisualOnlyStat::HairType::Bald) << "the figure shows the choices";
    EXPECT_EQ(doll->Weapon(), "twig");
    // Each click moves one choice on. Two clicks take the class from 0 to 2, the wizard, and one
    // click takes the hair from Bald to Crazy; they return as "2" and "1" in the sign-up values
    // below. The weapon follows the class, from "twig" to "toy wand".
    Game.Click("class/right");
    Game.Click("class/right");
    Game.Click("hair/right");
    Game.Click("beard/right");
    const auto menu = Object::FindOfType<CharacterCreationMenu>();
    EXPECT_EQ(menu->SelectedClass(), 2);
    EXPECT_TRUE(Game.SeesText("wizard"));
    EXPECT_EQ(doll->Hair(), VisualOnlyStat::HairType::Crazy);
    EXPECT_EQ(doll->Beard(), VisualOnlyStat::BeardType::Basic_Mustache);
    EXPECT_EQ(doll->Weapon(), "toy wand");
    Game.Screenshot(BuildFolder() / "character_creation.png");

    Game.TypeInto("username", "Wren");
    Game.TypeInto("password", "open sesame");
    Game.TypeInto("email", "wren@example.org");
    Game.Click("create account");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<IntroMenu>()); }));
    // Refers to the menu's own map instead of a copy, so it is read before "Continue" leads away
    // from that menu.
    const TextMap& signUp = Object::FindOfType<IntroMenu>()->SignUpParams;
    EXPECT_EQ(*signUp.Find("username"), "Wren");
    EXPECT_EQ(*signUp.Find("class"), "2");
    EXPECT_EQ(*signUp.Find("hair"), "1");
    EXPECT_EQ(*signUp.Find("beard"), "1");
    EXPECT_EQ(PlayerStatsEquips::Player1()->Weapon(), "toy wand");

    // "Continue" comes up after the scene has played for a while, hence the limit of 30.
    ASSERT_TRUE(Game.RunUntil([] { return Object::Find("Continue") != nullptr; }, 30));
    Game.Click("Continue");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<SpacePodCutscene>()); }));
    // This "Continue" belongs to the space pod's scene and is waited for afresh.
    ASSERT_TRUE(Game.RunUntil([] { return Object::Find("Continue") != nullptr; }, 30));
    Game.Click("Continue");
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "space_pod.png");
    ASSERT_TRUE(InRoom("1"));
    ASSERT_TRUE(Game.WaitUntil([] { return Scenes::Active()->Name() == "Assets/Scenes/area1"; }));
    Game.RunSeconds(1);
    Game.Screenshot(BuildFolder() / "new_hero_in_the_village.png");
    // The class chosen on the form has to reach the stored row, not just the figure on the screen.
    EXPECT_EQ(Server.ReadRow("PlayerObjects", "Wren").Text("weap"), "toy wand");
    EXPECT_EQ(PlayerStatsEquips::Player1()->Hair(), VisualOnlyStat::HairType::Crazy)
        << "the hero keeps the looks chosen";
}

TEST_F(StartUpScenario, AForgottenPasswordIsReplaced) {
    Server.AddCharacter("Ada");
    OpenMainMenu();
    Game.Click("forgot password");
    // Without a username the button opens no window and asks for the name instead.
    EXPECT_EQ(Status(), "Please enter a username to recover.");
    Game.TypeInto("username", "Ada");
    Game.Click("forgot password");
    ASSERT_TRUE(Game.WaitUntil([] { return static_cast<bool>(Object::FindOfType<AccountRecoveryMenu>()); }));
    // Read after the recovery window has opened, when the server has made the code.
    const std::string code = Server.RecoveryCode();
    const auto verify = [] {
        return Object::FindOfType<AccountRecoveryMenu>()->TheObject()->FindDeepChild("verify")->Get<Label>()->Text();
    };

    // Each row breaks one rule and keeps the other: first no code with a good password, then the
    // right code with "short", which has five characters where six are needed.
    const std::vector<std::tuple<std::string, std::string, std::string>> refusals{
        {"", "a new secret", "Must enter a recovery code."},
        {code, "short", "Password must be at least 6 characters."},
    };
    for (const auto& [typedCode, password, text] : refusals) {
        Game.TypeInto("code", typedCode);
        Game.TypeInto("new password", password);
        Game.Click("change");
        EXPECT_EQ(verify(), text);
    }
    // The right code is still in its field from the last refusal, so only the password is typed
    // again.
    Game.TypeInto("new password", "a new secret");
    Game.Click("change");
    ASSERT_TRUE(Game.WaitUntil([&] { return verify() == "Password successfully changed."; }));
    Game.Screenshot(BuildFolder() / "account_recovery.png");
    // After the change the window closes by itself, and the username is still in the form below.
    ASSERT_TRUE(Game.RunUntil([] { return !Object::FindOfType<AccountRecoveryMenu>(); }, 4));
    EXPECT_EQ(Object::Find("username")->Get<InputField>()->Text(), "Ada");

    // The proof of the change is that the new password signs in.
    Game.TypeInto("password", "a new secret");
    Game.Click("log in");
    ASSERT_TRUE(InRoom("1"));
}
TEST_F(StartUpScenario, TheCharacterWindowSpendsAPoint) {
    Server.AddCharacter("Ada");
    Server.Grant("Ada", {.Level = 2});
    SignIn("Ada");
    const auto player = PlayerStatsEquips::Player1();
    // The points for the second level arrive after signing in, and the values noted below have to
    // be taken after that.
    ASSERT_TRUE(Game.WaitUntil([&] { return player->Points > 0; }));
    const std::int32_t points = player->Points;
    const std::uint32_t health = player->BaseTotalHealth;

    // Stays empty until the callback below has run, which happens some frames after the request.
    // That is why the wait checks the window first and HasStarted second.
    Ref<CharacterMenu> window;
    InstantiateAsync(AssetReference<Template>("CharacterMenu"), Placement(MainUI::TheMainUI()->TheObject()))
        .Then(TheRun(), [&](const Ref<Object>& made) {
            window = made->Require<CharacterMenu>();
            window->Init(player);
        });
    ASSERT_TRUE(Game.RunUntil([&] { return window && window->HasStarted(); }));
    const auto text = [&](std::string_view label) {
        return window->TheObject()->FindDeepChild(label)->Get<Label>()->Text();
    };
    EXPECT_EQ(text("level"), "Level: 2");
    EXPECT_EQ(text("points"), fmt::format("Points: {}", points));
    // The outputs are an answer from the server, so unlike the level and the points they are
    // waited for.
    ASSERT_TRUE(Game.WaitUntil([&] { return text("outputs").starts_with("Armor: "); }));
    EXPECT_TRUE(CharacterMenu::DoesCharMenuExistForPlayer("Ada"));
    EXPECT_FALSE(window->TheObject()->FindDeepChild("add friend")->IsActiveSelf()) << "nobody befriends themselves";

    Game.Click("health/plus");
    // The point counts as spent when the player's base health has grown; two more frames let the
    // label follow.
    ASSERT_TRUE(Game.WaitUntil([&] { return player->BaseTotalHealth > health; }));
    Game.RunFrames(2);
    EXPECT_EQ(text("points"), fmt::format("Points: {}", points - 1));
    Game.Screenshot(BuildFolder() / "character_window.png");
    // Guards against a loop in which each answer makes the window ask again: over two seconds the
    // number of requests must not grow.
    const std::size_t asked = Server.Received("getOutputs").size();
    Game.RunSeconds(2);
    EXPECT_EQ(Server.Received("getOutputs").size(), asked) << "an answer asks for no other";
}

// The choices are tried on the player's own figure and sent as "equip" while the window is open.
// Closing it without paying has to bring the old hair back.
TEST_F(StartUpScenario, AnUnpaidChangeOfLooksIsUndone) {
    Server.AddCharacter("Ada");
    SignIn("Ada");
    const auto player = PlayerStatsEquips::Player1();
    const auto hair = player->Hair();
    Ref<CharacterCreationMenu> window;
    InstantiateAsync(AssetReference<Template>("CharacterCreationMenu"), Placement(MainUI::TheMainUI()->TheObject()))
        .Then(TheRun(), [&](const Ref<Object>& made) {
            window = made->Require<CharacterCreationMenu>();
            window->Init(true);
        });
    ASSERT_TRUE(Game.RunUntil([&] { return window && window->HasStarted(); }));
    EXPECT_EQ(window->SelectedHairStyle(), static_cast<int>(hair)) << "the window starts from the player's looks";
    window->SetSelectedHairStyle(16);
    window->SetSelectedHairColor(8);
    EXPECT_EQ(player->Hair(), VisualOnlyStat::HairType::Powerful);
    ASSERT_TRUE(Game.WaitUntil([&] { return Server.Received("equip", "Ada").size() == 4; }))
        << "one for Init, one for the start and one for each choice";

    window->CloseMenu();
    // The reference turns false once the window is destroyed, and the old looks are checked after
    // that.
    ASSERT_TRUE(Game.RunUntil([&] { return !window; }));
    EXPECT_EQ(player->Hair(), hair);
    // No change of looks may have been bought along the way.
    EXPECT_TRUE(Server.Received("cosmeticChange", "Ada").empty());
}

TEST_F(StartUpScenario, BackLeavesTheRegistrationForm) {
    OpenMainMenu();
    Game.Click("create account");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::FindOfType<CharacterCreationMenu>()); }));
    // The sign-in form has to be away while the registration form is open, and back after "back".
    EXPECT_FALSE(Object::Find("log in"));
    Game.Click("back");
    ASSERT_TRUE(Game.RunUntil([] { return !Object::FindOfType<CharacterCreationMenu>(); }));
    EXPECT_TRUE(Object::Find("log in"));
    EXPECT_FALSE(Object::Find("email"));
    EXPECT_FALSE(Object::Find("back"));
    Game.Click("create account");
    ASSERT_TRUE(Game.RunUntil([] { return static_cast<bool>(Object::FindOfType<CharacterCreationMenu>()); }))
        << "the button opens the form again";
}

// The text is compared right after the click, with no wait for an answer, so both names have to be
// refused by the form itself.
TEST_F(StartUpScenario, TheFormRefusesBadFieldsBeforeAskingAnyone) {
    OpenMainMenu();
    const std::vector<std::pair<std::string, std::string>> cases{{"", "Must enter a username."},
                                                                 {"a,b", "Username has invalid character."}};
    for (const auto& [username, text] : cases) {
        Game.TypeInto("username", username);
        Game.TypeInto("password", "secret");
        Game.Click("log in");
        EXPECT_EQ(Status(), text);
    }
}

TEST_F(StartUpScenario, ADownServerShowsItsText) {
    // Killed before the menu opens, so the count of players fails as well as the sign-in.
    Server.Kill();
    OpenMainMenu();
    ASSERT_TRUE(
        Game.WaitUntil([] { return Object::Find("players online")->Child("count")->Get<Label>()->Text() == "error"; }));
    Game.TypeInto("username", "Ada");
    Game.TypeInto("password", TestServer::Password);
    Game.Click("log in");
    // Waits for whatever takes the place of the progress text. The wording is printed below and
    // not compared.
    ASSERT_TRUE(Game.WaitUntil([&] { return Status() != "Logging in..."; }));
    EXPECT_TRUE(Object::Find("log in"));
    Game.Screenshot(BuildFolder() / "main_menu_server_down.png");
    std::cout << "status: " << Status() << "\n";
}

}  // namespace
}  // namespace vh::test
