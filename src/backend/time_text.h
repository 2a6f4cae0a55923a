#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/time.h"

namespace vh {

/// "20240131T235959Z"
std::string FormatTimeStamp(UtcTime time);

/// Reads ISO 8601, with or without separators, fraction and zone, and "1/31/2024 11:59:59 PM". No zone means UTC.
std::optional<UtcTime> ParseTime(std::string_view text);

}  // namespace vh
