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

    TestGame Game;
    ScriptedServer Room{Game}, Web{Game};
    Client Account{"Game", "app", "Ada"};
    Caught<BackendException> Errors;
};

}  // namespace vh::test
