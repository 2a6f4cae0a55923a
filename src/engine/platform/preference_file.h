#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace vh {

/// Where the player's choices are kept between runs: in a file, or in a browser in the page's local storage under
/// the file's name.
namespace PreferenceFile {

/// Nothing when none is kept. Throws a GameError when it cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file);
void Write(const std::filesystem::path& file, const std::string& text);
/// Keeps what could not be read apart from the choices that follow, and tells where it went.
std::string SetAside(const std::filesystem::path& file);

}  // namespace PreferenceFile
}  // namespace vh
