/*
 * Gathers the facts of a Linux machine from text files under /proc, /sys and /etc, from SDL and
 * from the C library. Detect starts with the defaults of SystemFacts and overwrites them one by
 * one. ReadValue does the reading for all of the text files, the stored device identifier
 * included.
 */
#include "engine/platform/system_info.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <ctime>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/platform/system_info_common.h"

namespace vh {
namespace {

/// The rest of the first line that starts with `key`, without the colon, equals sign or quotes around it.
std::string ReadValue(const std::filesystem::path& file, std::string_view key, std::string_view fallback = {}) {
    constexpr std::string_view Padding = " \t:=\"";
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        // The search starts behind the key: in "model name\t: Foo" it skips ten characters, then
        // the tab, colon and space, and finds "Foo". A line shorter than the key finds nothing and
        // is passed over.
        const std::size_t first = line.find_first_not_of(Padding, key.size());
        if (!line.starts_with(key) || first == line.npos) continue;
        return line.substr(first, line.find_last_not_of(Padding) + 1 - first);
    }
    return std::string(fallback);
}

std::string KeptDeviceId(const std::filesystem::path& file) {
    // An empty key matches the first line that holds more than padding.
    std::string id = ReadValue(file, "");
    // Only the length is checked. A missing file gives an empty text, which leads to a new
    // identifier as well.
    if (id.size() == system_info::DeviceIdLength) return id;
    id = system_info::NewDeviceId();
    Guard("device identifier", [&] { WriteFileAtomically(file, id + "\n"); });
    return id;
}

}  // namespace

SystemFacts SystemInfo::Detect(const std::filesystem::path& dataFolder) {
    SystemFacts facts;
    facts.DeviceId = KeptDeviceId(dataFolder / "device-id");
    facts.DeviceModel = ReadValue("/sys/class/dmi/id/product_name", "", facts.DeviceModel);
    facts.ProcessorType = ReadValue("/proc/cpuinfo", "model name", facts.ProcessorType);
    // The kernel gives a fraction, such as 2893.202, while the fact is a whole number. A text that
    // does not parse counts as 0.
    facts.ProcessorMegahertz = RoundToEven(Parse<double>(ReadValue("/proc/cpuinfo", "cpu MHz")).value_or(0));
    facts.ProcessorCount = SDL_GetCPUCount();
    facts.MemoryMegabytes = SDL_GetSystemRAM();
    facts.Platform = ReplaceAll(SDL_GetPlatform(), " ", "");
    if (utsname system; uname(&system) == 0) {
        const std::string distribution = ReadValue("/etc/os-release", "PRETTY_NAME");
        // Trimming removes the space that an empty distribution name would leave at the end.
        facts.OperatingSystem = Trim(fmt::format("{} {} {}", system.sysname, system.release, distribution));
    }
    facts.Language = system_info::LanguageName();
    const std::time_t now = std::time(nullptr);
    // The C library counts seconds east of Greenwich, so 19800 becomes 330 minutes.
    if (std::tm local{}; localtime_r(&now, &local)) facts.UtcOffsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    system_info::DetectGraphics(facts);
    if (SDL_DisplayMode mode; SDL_GL_GetCurrentContext() && SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        facts.ScreenResolution = fmt::format("{} x {} @ {}Hz", mode.w, mode.h, mode.refresh_rate);
    }
    return facts;
}

}  // namespace vh
