#pragma once

#include <cstddef>
#include <string>

#include "engine/platform/system_info.h"

// What the desktop's and the browser's SystemInfo::Detect find out in the same way.
namespace vh::system_info {

/// A device identifier is this many hexadecimal digits.
constexpr std::size_t DeviceIdLength = 32;

std::string NewDeviceId();
/// The English name of the user's preferred language, or "Unknown".
std::string LanguageName();
/// The driver's names and limits, if a window is open.
void DetectGraphics(SystemFacts& facts);

}  // namespace vh::system_info
