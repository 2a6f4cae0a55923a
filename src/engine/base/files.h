#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vh {

/// The whole file; throws when it cannot be read.
std::string ReadFile(const std::filesystem::path& path);

/// Replaces the file in one move, so that a crash leaves the old or the new one. Makes its folder; throws on failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace vh
