#pragma once

#include <filesystem>
#include <string>

#include "engine/base/run_local.h"

namespace vh {

enum class DeviceKind { Unknown, Handheld, Console, Desktop };

/// What the game may know of the device that it runs on. The defaults describe the plain desktop that tests see.
struct SystemFacts {
    bool IsMobile = false;
    bool IsBrowser = false;
    /// Whether the browser build is embedded in the game portal's site.
    bool IsOnPortal = false;
    /// Always true on a desktop, whose server may well be on loopback with no network at all.
    bool IsReachable = true;
    /// Empty outside the browser.
    std::string PageAddress;

    std::string DeviceId = "00000000000000000000000000000000";
    std::string DeviceModel = "Unknown";
    DeviceKind Kind = DeviceKind::Desktop;
    std::string ProcessorType = "Unknown";
    int ProcessorCount = 1;
    int ProcessorMegahertz = 0;
    int MemoryMegabytes = 0;

    std::string GraphicsVendor = "Unknown";
    std::string GraphicsName = "Unknown";
    std::string GraphicsApi = "OpenGLES3";
    std::string GraphicsVersion = "Unknown";
    /// 0 when the driver does not tell.
    int GraphicsMemoryMegabytes = 0;
    int MaxTextureSize = 2048;
    int ShaderLevel = 30;
    bool RendersOnOwnThread = false;

    /// One word.
    std::string Platform = "Linux";
    std::string OperatingSystem = "Linux";
    std::string Language = "English";
    /// How far the device's clock runs ahead of coordinated universal time, in minutes.
    int UtcOffsetMinutes = 0;
    std::string ScreenResolution = "1280 x 720 @ 60Hz";
};

/// The facts of this run. The program fills them in at start-up; a test sets the ones that it is about.
class SystemInfo {
public:
    static SystemFacts& Facts() { return *Current; }
    static bool IsMobile() { return Current->IsMobile; }

    /// Asks the machine. The device identifier is a random one kept in `dataFolder`, so it tells nothing about the
    /// machine. The graphics facts need an open window.
    static SystemFacts Detect(const std::filesystem::path& dataFolder);

private:
    static inline RunLocal<SystemFacts> Current;
};

}  // namespace vh
