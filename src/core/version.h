#pragma once

namespace vh {

/// Sent with every join, and compared with the server's by its first two parts.
inline constexpr const char* GameVersion = "1.0.0";

}  // namespace vh
