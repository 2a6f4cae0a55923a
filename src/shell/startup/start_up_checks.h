#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"
#include "engine/net/encoding.h"

/// What the main menu decides before it asks a server anything.
namespace vh::StartUpChecks {

/// The first rule that a user name and password break, as the player is told it; none when they pass.
std::optional<std::string> FieldProblem(std::string_view username, std::string_view password);

/// Whether the device's clock is a quarter of an hour or more away from the server's.
bool IsDeviceClockWrong(UtcTime device, UtcTime server);

/// Whether the server's version differs from the app's in its major or minor part. A text that is no version needs
/// nothing.
bool NeedsUpdate(std::string_view appVersion, std::string_view serverVersion);

/// What an existing account tells the room server when it first joins: the password's digest and the device.
TextMap FirstJoinData(std::string_view password);

}  // namespace vh::StartUpChecks
