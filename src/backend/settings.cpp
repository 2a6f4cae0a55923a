/*
 * Builds the web API's base address and gives access to the settings, one object for each run.
 */
#include "backend/settings.h"

#include "engine/base/run_local.h"

namespace vh {

DeploymentSettings DeploymentSettings::Local(std::uint16_t roomPort, std::uint16_t webPort) {
    DeploymentSettings settings;
    settings.RoomPort = roomPort;
    settings.DevWebPort = webPort;
    return settings;
}

std::string DeploymentSettings::WebURL() const {
    if (!DevelopmentServer) return (UseSecureApiRequests ? "https://" : "http://") + GameHost;
    // Development uses plain http whatever UseSecureApiRequests says.
    return fmt::format("http://{}:{}", DevServerIP == Loopback ? "localhost" : DevServerIP, DevWebPort);
}

DeploymentSettings& Settings() {
    static RunLocal<DeploymentSettings> settings;
    return *settings;
}

}  // namespace vh
