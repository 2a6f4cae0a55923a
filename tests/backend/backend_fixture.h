#pragma once

#include "backend/backend.h"
#include "support/scripted_server.h"

namespace vh::test {

/// An account whose servers the test plays itself.
struct BackendFixture : testing::Test {
    BackendFixture() {
        Settings() = DeploymentSettings::Local(Room.Port(), Web.Port());
        Settings().AccessKey = "test-access";
        Settings().SecretKey = "test-secret";
        Account.Password = "old password";
    }

    static constexpr std::string_view Tokens =
        R"({"AuthenticationResult":{"AccessToken":"access","IdToken":"id","ExpiresIn":3600}})";

    /// Signs a network service in and has the scripted room take it into the area.
    template <class Service>
    void SignInAndJoin(Service& service, int area = 1) {
        Caught<Ref<Client>> client;
        service.ConnectToBackend(client, {});
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
        service.ConnectToArea(area, {}, Errors);
        Room.NextMessage();
        Room.Send(Message("*joinDataConfirm"));
        EXPECT_TRUE(Game.WaitUntil([&] { return service.IsConnected(); })) << "no room joined";
    }

    TestGame Game;
    ScriptedServer Room{Game}, Web{Game};
    Client Account{"Game", "app", "Ada"};
    Caught<BackendException> Errors;
};

}  // namespace vh::test
