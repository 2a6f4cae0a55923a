/*
 * Feeds console messages to the main menu and checks which are posted to the game host as error
 * reports: warnings and errors are, up to twenty a run, but not plain information and not while
 * the development server is in use.
 */
#include "shell/startup/main_menu.h"

#include "backend/backend_fixture.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

struct ErrorReports : BackendFixture {
    ErrorReports() {
        Caught<Ref<Client>> client;
        // Connecting sends two requests, and both are answered before Next waits for the client.
        // The settings change afterwards and point the game host at the same local server, so the
        // reports arrive in Web.
        Service->ConnectToBackend(client, {});
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
        Settings().DevelopmentServer = false;
        Settings().UseSecureApiRequests = false;
        Settings().GameHost = fmt::format("127.0.0.1:{}", Web.Port());
    }

    Ref<NetworkService> Service = Game.Make(R"(<Object name="Ada"><NetworkService/></Object>)")->Get<NetworkService>();
};

TEST_F(ErrorReports, GoToTheMakersTwentyTimesARun) {
    MainMenu::OnConsoleMessage("just saying", "", LogLevel::Info);
    EXPECT_EQ(*MainMenu::NumErrorsWritten, 0u);
    for (int count = 0; count < 25; ++count) MainMenu::OnConsoleMessage("it broke", "at the well", LogLevel::Warning);
    EXPECT_EQ(*MainMenu::NumErrorsWritten, 20u);
    const SeenRequest report = Web.NextRequest();
    EXPECT_EQ(report.Line, "POST /ClientErrorLog");
    EXPECT_TRUE(Contains(report.Body, "errorType=it%20broke&")) << report.Body;
    // The body is percent-encoded; decoded, the message reads "Client username: Ada, scene: ",
    // with the name taken from the service's object and an empty scene name.
    EXPECT_TRUE(
        Contains(report.Body, "errorMessage=Client%20username%3A%20Ada%2C%20scene%3A%20&stackTrace=at%20the%20well"))
        << report.Body;
}

TEST_F(ErrorReports, StayHomeWithTheDevelopmentServer) {
    Settings().DevelopmentServer = true;
    MainMenu::OnConsoleMessage("it broke", "", LogLevel::Error);
    EXPECT_EQ(*MainMenu::NumErrorsWritten, 0u);
}

}  // namespace
}  // namespace vh::test
