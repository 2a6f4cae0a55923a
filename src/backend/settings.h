#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/net/encoding.h"

namespace vh {

/// Where the game's servers are. The defaults name the local server; docs/backend.md lists the keys of the file.
struct DeploymentSettings {
    static constexpr std::string_view Loopback = "127.0.0.1";

    /// The production host of the rooms and the web API.
    std::string GameHost;
    std::uint16_t RoomPort = 8184;
    bool UseSecureApiRequests = true;
    /// A room connection or web request that has heard nothing from its server for this long, not even a heartbeat
    /// (which the rooms send every 10 seconds), ends as if the server had gone.
    double SilenceSeconds = 30;

    /// Puts `DevServerIP` in the place of `GameHost`.
    bool DevelopmentServer = true;
    std::string DevServerIP{Loopback};
    std::uint16_t DevWebPort = 16724;

    // Base addresses with no slash at the end. An empty one stands for the web API's.
    std::string IdentityAddress;
    std::string DatabaseAddress;
    std::string RankingAddress;

    std::string AppClientID = "local";
    std::string Region = "local";
    /// With none, requests are signed with the keys that the local server left in the user's data folder.
    std::string AccessKey;
    std::string SecretKey;
    /// Other names for short table names.
    TextMap TableNames;

    /// For a local server on ports of its own.
    static DeploymentSettings Local(std::uint16_t roomPort, std::uint16_t webPort);

    using Environment = std::function<const char*(const char* name)>;
    /// The defaults, overridden by the file if one is given, and then by the environment. A wrong key or value throws
    /// with its place and the reason, and never with the value.
    static DeploymentSettings Load(const std::optional<std::filesystem::path>& file, const Environment& environment);

    const std::string& RoomHost() const { return DevelopmentServer ? DevServerIP : GameHost; }
    std::string WebURL() const;
    std::string IdentityURL() const { return OrWebURL(IdentityAddress) + "/"; }
    std::string DatabaseURL() const { return OrWebURL(DatabaseAddress) + "/"; }
    /// The makers' web host, to which "/streaming/..." is appended.
    std::string RankingURL() const { return OrWebURL(RankingAddress); }

private:
    std::string OrWebURL(const std::string& address) const { return address.empty() ? WebURL() : address; }
};

/// The settings of this run.
DeploymentSettings& Settings();

}  // namespace vh
