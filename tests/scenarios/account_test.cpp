/*
 * Plays through the account window as a user would: log in, open the window, type into its fields
 * and click. Each test begins with SignInAndOpen, waits for the status label to show the outcome,
 * and then looks at what the server received or what this device remembers.
 */
#include "core/asset_loader_extensions.h"
#include "core/helpers/crypto_stuff.h"
#include "engine/platform/credential_store.h"
#include "engine/platform/preferences.h"
#include "engine/ui/label.h"
#include "session/network_service.h"
#include "shell/account/account_settings_menu.h"
#include "shell/hud/main_ui.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// A signed-in player who opens the account window.
struct AccountScenario : testing::Test {
    AccountScenario() {
        Server.Serve(Game);
        Server.AddCharacter("Ada");
    }

    void SignInAndOpen(bool remember) {
        Game.LoadScene("Start");
        ASSERT_TRUE(Game.WaitUntil([] { return NetworkService::PrimaryService() && !Object::Find("loading"); }));
        Game.TypeInto("username", "Ada");
        Game.TypeInto("password", TestServer::Password);
        // The box starts out ticked, so a click is needed only to turn remembering off.
        if (!remember) Game.Click("remember me");
        Game.Click("log in");
        ASSERT_TRUE(Game.WaitUntil([] { return MainUI::TheMainUI() && MainUI::TheMainUI()->IsActive(); }));
        // The template loads asynchronously, so the window is handed over by the callback and the
        // game has to run until it is there.
        InstantiateAsync(AssetReference<Template>("AccountSettingsMenu"), Placement(MainUI::TheMainUI()->TheObject()))
            .Then(TheRun(), [this](const Ref<Object>& made) { Window = made; });
        ASSERT_TRUE(Game.RunUntil([&] { return static_cast<bool>(Window); }));
        Game.RunSeconds(0.5);
    }

    // Needs Window, so it can be called only after SignInAndOpen has succeeded.
    std::string Status() const { return Window->FindDeepChild("status")->Get<Label>()->Text(); }

    TestServer Server;
    TestGame Game;
    Ref<Object> Window;
};

TEST_F(AccountScenario, APasswordChangeTellsTheRoomOnlyItsDigest) {
    SignInAndOpen(true);
    Game.TypeInto("current password", "not it");
    Game.TypeInto("new password", "a new secret");
    Game.Click("change password");
    ASSERT_TRUE(Game.WaitUntil([&] { return !Status().empty(); }));
    EXPECT_NE(Status(), "Successfully changed.");
    // After a refusal the button has to stay, because the second try below clicks it again.
    EXPECT_TRUE(Window->FindDeepChild("change password")->IsActiveSelf());

    // Only the current password is typed again; the new one is still in its field from the first
    // try.
    Game.TypeInto("current password", TestServer::Password);
    Game.Click("change password");
    ASSERT_TRUE(Game.WaitUntil([&] { return Status() == "Successfully changed."; }));
    Game.Screenshot(BuildFolder() / "account_settings.png");
    ASSERT_TRUE(Game.WaitUntil([&] { return !Server.Received("changeForumPass", "Ada").empty(); }));
    // The room gets the MD5 digest in place of the password itself.
    EXPECT_EQ(Server.Received("changeForumPass", "Ada").front().GetString(0),
              CryptoStuff::CalculateMD5Hash("a new secret"));
    const auto remembered = CredentialStore::Load("password");
    ASSERT_TRUE(Game.RunUntil([&] { return remembered.IsDone(); }));
    // The player chose to be remembered, so the stored password has to follow the change, or the
    // next login would offer the old one.
    EXPECT_EQ(remembered.Result(), "a new secret");
}

TEST_F(AccountScenario, AForgettingPlayersNewPasswordIsNotKept) {
    SignInAndOpen(false);
    // The fallback is 1, so a 0 proves that the choice was really saved.
    EXPECT_EQ(Preferences::Int("rememberMe", 1), 0);
    Game.TypeInto("current password", TestServer::Password);
    Game.TypeInto("new password", "a new secret");
    Game.Click("change password");
    ASSERT_TRUE(Game.WaitUntil([&] { return Status() == "Successfully changed."; }));
    const auto remembered = CredentialStore::Load("password");
    ASSERT_TRUE(Game.RunUntil([&] { return remembered.IsDone(); }));
    // An empty result means that the change has not stored the password behind the player's back.
    EXPECT_EQ(remembered.Result(), "");
}

TEST_F(AccountScenario, TheEmailChangesThroughTheRoom) {
    SignInAndOpen(true);
    Game.TypeInto("new email", "ada@example.org");
    Game.Click("change email");
    // Any text ends the wait, so a refusal fails at the comparison below and shows its message
    // instead of running into a timeout.
    ASSERT_TRUE(Game.WaitUntil([&] { return !Status().empty(); }));
    EXPECT_EQ(Status(), "Email successfully changed.");
}

}  // namespace
}  // namespace vh::test
