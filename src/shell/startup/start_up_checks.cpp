/*
 * Checks the log-in fields, compares clocks and versions, and gathers the facts sent on a first
 * join. The functions keep no state and need no order of calls: they answer from their arguments,
 * and FirstJoinData also reads SystemInfo. Versions pass through MajorMinor, whose empty result
 * for unreadable text makes NeedsUpdate answer false.
 */
#include "shell/startup/start_up_checks.h"

#include <chrono>
#include <vector>

#include "core/helpers/crypto_stuff.h"
#include "core/helpers/swear_filter.h"
#include "engine/base/enum_names.h"
#include "engine/base/numbers.h"
#include "engine/platform/system_info.h"

namespace vh::StartUpChecks {
namespace {

constexpr auto ClockTolerance = std::chrono::minutes(15);

/// Major and minor of "major.minor[.build[.revision]]".
std::optional<std::pair<int, int>> MajorMinor(std::string_view version) {
    const std::vector<std::string> parts = Split(Trim(version), '.');
    if (parts.size() < 2 || parts.size() > 4) return std::nullopt;
    std::vector<int> numbers;
    // Every part must be a number, though only two are returned: "1.4.2" gives 1 and 4, while
    // "1.4.x" gives nothing.
    for (const std::string& part : parts) {
        const auto number = Parse<int>(part);
        if (!number || *number < 0) return std::nullopt;
        numbers.push_back(*number);
    }
    return std::pair(numbers[0], numbers[1]);
}

std::string TrueOrFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

std::optional<std::string> FieldProblem(std::string_view username, std::string_view password) {
    if (username.empty()) return "Must enter a username.";
    if (password.empty()) return "Must enter a password.";
    if (Contains(username, ",")) return "Username has invalid character.";
    if (SwearFilter::ContainsProfanity(username)) return "Cannot contain profanity.";
    return std::nullopt;
}

bool IsDeviceClockWrong(UtcTime device, UtcTime server) {
    // The earlier time is taken from the later, so the difference is never negative and a slow
    // clock counts like a fast one.
    const auto difference = device > server ? device - server : server - device;
    return difference >= ClockTolerance;
}

bool NeedsUpdate(std::string_view appVersion, std::string_view serverVersion) {
    const auto app = MajorMinor(appVersion);
    const auto server = MajorMinor(serverVersion);
    // Unequal, not older: app 1.5 against server 1.4 is true as well, while 1.4.2 against 1.4.9 is
    // false.
    return app && server && *app != *server;
}

TextMap FirstJoinData(std::string_view password) {
    const SystemFacts& device = SystemInfo::Facts();
    // Megahertz to gigahertz, to two places with halves to the even one.
    const double gigahertz = RoundToEven<std::int64_t>(device.ProcessorMegahertz / 10.0) / 100.0;
    // The map holds text, so numbers are written out. For CPU_freq, 2985 MHz becomes 298.5, rounds
    // to the even 298 and ends as 2.98.
    return {
        {"pass", CryptoStuff::CalculateMD5Hash(password)},
        {"deviceID", device.DeviceId},
        {"device_model", device.DeviceModel},
        {"CPU_type", device.ProcessorType},
        {"CPU_L_Cores", std::to_string(device.ProcessorCount)},
        {"CPU_freq", FormatShortest(gigahertz)},
        {"mem", std::to_string(device.MemoryMegabytes)},
        {"GPU_make", device.GraphicsVendor},
        {"GPU_mem", std::to_string(device.GraphicsMemoryMegabytes)},
        {"device_type", std::string(EnumNames<DeviceKind>[static_cast<int>(device.Kind)])},
        {"GPU_type", device.GraphicsName},
        {"GPU_max_tex", std::to_string(device.MaxTextureSize)},
        {"GPU_shader_lev", std::to_string(device.ShaderLevel)},
        {"graphics_API", device.GraphicsApi},
        {"graphics_version", device.GraphicsVersion},
        {"multithread_ren", TrueOrFalse(device.RendersOnOwnThread)},
        {"platform", device.Platform},
        {"OS", device.OperatingSystem},
        {"language", device.Language},
        {"mobile", TrueOrFalse(device.IsMobile)},
        {"screen_res", device.ScreenResolution},
    };
}

}  // namespace vh::StartUpChecks
