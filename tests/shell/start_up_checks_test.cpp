/*
 * Tables of inputs and expected answers for four kinds of check: the two text fields, the device's
 * clock against the server's, the app's version against the server's, and the device description
 * sent with a first join. Only the last makes a test game, because it sets facts about the device;
 * the others depend on their arguments alone.
 */
#include "shell/startup/start_up_checks.h"

#include <gmock/gmock.h>

#include "engine/platform/system_info.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using namespace std::chrono_literals;

TEST(StartUpChecks, FieldsBreakTheirFirstRule) {
    // With both fields empty the username is reported, so it is looked at before the password. A
    // space in the name and a password of one letter both pass.
    const std::vector<std::tuple<std::string, std::string, std::optional<std::string>>> cases{
        {"", "", "Must enter a username."},
        {"Ada", "", "Must enter a password."},
        {"a,b", "secret", "Username has invalid character."},
        {"Ada", "secret", std::nullopt},
        {"Ada Lovelace", "x", std::nullopt},
    };
    for (const auto& [username, password, problem] : cases) {
        EXPECT_EQ(StartUpChecks::FieldProblem(username, password), problem) << username;
    }
}

TEST(StartUpChecks, AQuarterOfAnHourMakesTheClockWrong) {
    const UtcTime server = UtcTime(std::chrono::hours(500000));
    EXPECT_FALSE(StartUpChecks::IsDeviceClockWrong(server + 14min, server));
    // 14 minutes 59 seconds is still accepted and exactly 15 minutes is not, whether the device is
    // ahead or behind.
    EXPECT_FALSE(StartUpChecks::IsDeviceClockWrong(server - 14min - 59s, server));
    EXPECT_TRUE(StartUpChecks::IsDeviceClockWrong(server + 15min, server));
    EXPECT_TRUE(StartUpChecks::IsDeviceClockWrong(server - 15min, server));
}

TEST(StartUpChecks, OnlyMajorAndMinorCallForAnUpdate) {
    // The third number is ignored, so 2.3.9 asks nothing of 2.3.1, while 2.4 does. A server
    // version that is empty or a word calls for no update.
    const std::vector<std::tuple<std::string, std::string, bool>> cases{
        {"2.3.1", "2.3.9", false}, {"2.3.1", "2.4", true},   {"2.3.1", "3.3.1", true}, {"2.3", "2.3.0.7", false},
        {"2.3.1", "", false},      {"2.3.1", "soon", false}, {"1.0.0", "1.0", false},  {"1.0.0", "1.1.0", true},
    };
    for (const auto& [app, server, needed] : cases) {
        EXPECT_EQ(StartUpChecks::NeedsUpdate(app, server), needed) << app << " against " << server;
    }
}

TEST(StartUpChecks, TheFirstJoinDescribesTheDeviceInOrder) {
    const TestGame game;
    SystemFacts& device = SystemInfo::Facts();
    // 2425 MHz is 2.425 GHz, midway between 2.42 and 2.43.
    device.ProcessorMegahertz = 2425;
    device.ProcessorCount = 8;
    device.IsMobile = true;
    const TextMap data = StartUpChecks::FirstJoinData("pässword");
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    EXPECT_THAT(keys, testing::ElementsAre("pass", "deviceID", "device_model", "CPU_type", "CPU_L_Cores", "CPU_freq",
                                           "mem", "GPU_make", "GPU_mem", "device_type", "GPU_type", "GPU_max_tex",
                                           "GPU_shader_lev", "graphics_API", "graphics_version", "multithread_ren",
                                           "platform", "OS", "language", "mobile", "screen_res"));
    EXPECT_THAT(*data.Find("pass"), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(*data.Find("CPU_freq"), "2.42") << "halves go to the even hundredth";
    EXPECT_EQ(*data.Find("CPU_L_Cores"), "8");
    // This entry does not follow IsMobile, which was set above.
    EXPECT_EQ(*data.Find("device_type"), "Desktop");
    EXPECT_EQ(*data.Find("mobile"), "True");
    EXPECT_EQ(*data.Find("multithread_ren"), "False");
}

}  // namespace
}  // namespace vh::test
