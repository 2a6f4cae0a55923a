/*
 * Checks the server's web side: signing up, signing in, changing and recovering passwords, and the
 * pages that describe the world. All requests go through Ask, which calls the server's own port on
 * this machine; SignUp sends a form, and Identity sends JSON in the manner of Amazon Cognito. Some
 * tests also join a room, since an account made on the web must work there and a player in a room
 * must show on the pages.
 */
#include <nlohmann/json.hpp>

#include "support/bare_client.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using Json = nlohmann::json;
using testing::HasSubstr;

class ServerServices : public testing::Test {
protected:
    HttpResponse Ask(const std::string& path, std::optional<std::string> body = {}, TextMap headers = {}) {
        return Fetch(
            game, {fmt::format("http://127.0.0.1:{}{}", server.WebPort(), path), std::move(headers), std::move(body)});
    }

    HttpResponse SignUp(const std::string& name, const std::string& password) {
        // Encoding the form lets names with commas, spaces or accents arrive unchanged, so it is
        // the server that judges them.
        return Ask("/SignUp", FormEncode({{"username", name}, {"password", password}}),
                   {{"Content-Type", "application/x-www-form-urlencoded"}});
    }

    HttpResponse Identity(const std::string& operation, const Json& body) {
        // The operations share one path, and the X-Amz-Target header tells them apart.
        return Ask("/", body.dump(),
                   {{"X-Amz-Target", "AWSCognitoIdentityProviderService." + operation},
                    {"Content-Type", "application/x-amz-json-1.1"}});
    }

    /// The access token; empty when refused.
    std::string SignIn(const std::string& name, const std::string& password) {
        const Json body = {{"AuthFlow", "USER_PASSWORD_AUTH"},
                           {"AuthParameters", {{"USERNAME", name}, {"PASSWORD", password}}}};
        // A refusal is also JSON but has no such path, so value falls back to the empty string.
        return Json::parse(Identity("InitiateAuth", body).Body)
            .value("/AuthenticationResult/AccessToken"_json_pointer, "");
    }

    TestServer server;
    TestGame game;
};

TEST_F(ServerServices, SignUpTakesOnlyWhatCanLaterJoinARoom) {
    ASSERT_EQ(SignUp("Ada", "gr\u00fcnes gras").Status, 200);
    EXPECT_NE(SignIn("Ada", "gr\u00fcnes gras"), "");
    // If the server turned letters it cannot hold into "?", this password would match the real
    // one.
    EXPECT_EQ(SignIn("Ada", "gr?nes gras"), "");
    // The room connection must accept the same accented password as the web page.
    EXPECT_TRUE(BareClient(server, "Ada", 1, {}, "gr\u00fcnes gras").IsConnected());
    EXPECT_EQ(server.ReadRow("WalletUsers", "Ada").Text("items"), "emoji pack,dances")
        << "A newcomer can emote and dance.";

    // "ADA" counts as taken because names differing only in case are the same. "<EOF>" is refused
    // because it marks the end of a message on the room connection, where the password has to
    // travel too.
    const std::array<const char*, 3> refused[] = {
        {"ADA", "secret word", "Username is taken."},
        {"", "secret word", "1 to 20"},
        {"Zo\u00eb", "secret word", "may only contain"},
        {"a,b", "secret word", "may only contain"},
        {"Bob", "short", "at least 6"},
        {"Bob", "a <EOF> b", "invalid characters"},
    };
    for (const auto& [name, password, reason] : refused) {
        const HttpResponse reply = SignUp(name, password);
        EXPECT_EQ(reply.Status, 400) << name;
        EXPECT_THAT(reply.Body, HasSubstr(reason));
    }
    EXPECT_EQ(SignUp("Bob", "secret word").Status, 200) << "A refused sign-up must not keep the name.";
}

TEST_F(ServerServices, ChangingAPasswordNeedsALiveTokenAndTheOldOne) {
    server.AddAccount("Ada");
    const std::string token = SignIn("Ada", TestServer::Password);
    const auto change = [&](const std::string& with, const char* previous) {
        return Identity("ChangePassword",
                        {{"AccessToken", with}, {"PreviousPassword", previous}, {"ProposedPassword", "new secret"}});
    };
    // The old password is right here, so only the token can be the cause; in the next line it is
    // the other way round.
    EXPECT_EQ(change("forged", TestServer::Password).Status, 400);
    EXPECT_THAT(change(token, "a guess").Body, HasSubstr("Incorrect username or password"));
    EXPECT_EQ(change(token, TestServer::Password).Status, 200);
    EXPECT_EQ(SignIn("Ada", TestServer::Password), "");

    EXPECT_EQ(Identity("GlobalSignOut", {{"AccessToken", token}}).Status, 200);
    // The password given is the current one, so the refusal comes from the token having ended with
    // the sign-out.
    EXPECT_EQ(change(token, "new secret").Status, 400);
}

TEST_F(ServerServices, ARecoveryCodeWorksOnceAndCannotBeGuessedAtLeisure) {
    server.AddAccount("Ada");
    const auto confirm = [&](const std::string& code) {
        return Identity("ConfirmForgotPassword",
                        {{"Username", "Ada"}, {"ConfirmationCode", code}, {"Password", "new secret"}})
            .Status;
    };
    Identity("ForgotPassword", {{"Username", "Ada"}});
    // Five wrong guesses use up the code, so even the right one is refused afterwards and a new
    // one has to be requested.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(confirm("guess"), 400);
    EXPECT_EQ(confirm(server.RecoveryCode()), 400);

    Identity("ForgotPassword", {{"Username", "Ada"}});
    EXPECT_EQ(confirm(server.RecoveryCode()), 200);
    // The same code again, now spent by its first use.
    EXPECT_EQ(confirm(server.RecoveryCode()), 400);
    EXPECT_NE(SignIn("Ada", "new secret"), "");
}

TEST_F(ServerServices, PagesDescribeTheWorld) {
    for (const char* name : {"Ada", "Bob", "Cy"}) server.AddCharacter(name);
    server.Grant("Bob", {.Level = 5});
    server.WriteRow("PlayerObjects", "Ada", {{"kills", 12.0}});
    // Must stay in scope to the end, because the pages count her as the one player online, in room
    // 3.
    const BareClient ada(server, "Ada", 3);

    const std::pair<const char*, const char*> pages[] = {
        {"/TotalOnline", "1"},
        {"/RoomData", R"({"Rooms":[{"Id":"3","OnlineUsers":"1"}]})"},
        {"/CheckOnline?user=Ada", "true"},
        {"/CheckOnline?user=Bob", "false"},
        {"/streaming/getRanks.php?name=Ada", "3,2,3,1,12"},
        {"/streaming/getRanks.php?name=Nobody", "3,0,3,0,0"},
    };
    for (const auto& [path, body] : pages) EXPECT_EQ(Ask(path).Body, body) << path;
    EXPECT_EQ(Ask("/nothing").Status, 404);
    // Valid JSON but not an object, so looking up fields in it must end in a refusal and not break
    // the server.
    EXPECT_EQ(Identity("InitiateAuth", Json::array({1})).Status, 400);
}

}  // namespace
}  // namespace vh::test
