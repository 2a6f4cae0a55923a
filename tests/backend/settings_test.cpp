/*
 * Checks how deployment settings come together from built-in defaults, a TOML file and environment
 * variables, with the environment winning. Load writes the text to a real file and replaces the
 * environment with a map, so the machine's own variables have no influence. An empty file means
 * local development, and a named host leads to https addresses. Errors must name the setting but
 * must not repeat its value, which may be a secret.
 */
#include "backend/settings.h"

#include "engine/base/files.h"
#include "support/matchers.h"
#include "support/paths.h"

namespace vh::test {
namespace {

// The folder lives until the settings have been read. The lookup answers null for a variable that
// is not set, and its pointers lead into the caller's map, which outlives the call.
DeploymentSettings Load(std::string_view toml, const TextMap& variables = {}) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path() / "settings.toml", toml);
    return DeploymentSettings::Load(folder.Path() / "settings.toml", [&](const char* name) {
        const std::string* value = variables.Find(name);
        return value ? value->c_str() : nullptr;
    });
}

TEST(Settings, PointAtTheLocalServerByDefault) {
    const DeploymentSettings settings = Load("");
    EXPECT_EQ(settings.RoomHost(), "127.0.0.1");
    EXPECT_EQ(settings.RoomPort, 8184);
    EXPECT_EQ(settings.WebURL(), "http://localhost:16724");
    EXPECT_EQ(settings.DatabaseURL(), "http://localhost:16724/");
}

// The port 1 gives way to 9000 and 12 seconds to 2.5. The tables are merged instead: Skills from
// the file and Guilds from the variable both remain. Port 443 is the default for https and drops
// out of the address.
TEST(Settings, TheEnvironmentOverridesTheFileAndProductionIsSecure) {
    const DeploymentSettings settings = Load(R"(
        game = { host = "game.example", room_port = 1, silence_seconds = 12 }
        identity.address = "https://id.example:443/"
        ranking.host = "ranks.example"
        [database.tables]
        Skills = "Talents")",
                                             {{"VORUNHALE_GAME_ROOM_PORT", "9000"},
                                              {"VORUNHALE_IDENTITY_CLIENT_ID", "123"},
                                              {"VORUNHALE_GAME_SILENCE_SECONDS", "2.5"},
                                              {"VORUNHALE_DATABASE_TABLES", "Guilds=Clans"}});
    EXPECT_EQ(settings.RoomHost(), "game.example");
    EXPECT_EQ(settings.RoomPort, 9000);
    EXPECT_EQ(settings.SilenceSeconds, 2.5);
    EXPECT_EQ(settings.AppClientID, "123");
    EXPECT_EQ(settings.WebURL(), "https://game.example");
    EXPECT_EQ(settings.IdentityURL(), "https://id.example/");
    EXPECT_EQ(settings.RankingURL(), "https://ranks.example");
    EXPECT_EQ(settings.TableNames, (TextMap{{"Skills", "Talents"}, {"Guilds", "Clans"}}));
}

TEST(Settings, AMistakeIsNamedWithoutItsValue) {
    const TextMap cases{
        {"\n[game]\nhots = 'hush'", "settings.toml:3: game.hots is not a setting."},
        {"game.room_port = 70000", "game.room_port must be a port number"},
        {"game.host = 'http://hush'", "game.host must be a host name"},
        {"development.enabled = 'hush'", "must be true or false"},
        {"game.silence_seconds = -1", "game.silence_seconds must be a number of seconds"},
        {"development.enabled = false", "game.host is needed"},
        {"database.address = 'https://hush/path'", "with no path"},
        {"database.secret_key = hush", "settings.toml:1: this is not valid TOML"},
        {"database.secret_key = 'hush'", "must be given together"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { Load(each.first); }, testing::AllOf(Raises(each.second), testing::Not(Raises("hush"))));
    }
    // A mistake in a variable is reported under the variable's name as well as the setting's.
    const auto withVariable = [] { Load("", {{"VORUNHALE_DEVELOPMENT_WEB_PORT", "x"}}); };
    EXPECT_THAT(withVariable, Raises("VORUNHALE_DEVELOPMENT_WEB_PORT: development.web_port must be"));
}

}  // namespace
}  // namespace vh::test
