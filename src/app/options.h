#pragma once

#include <filesystem>
#include <optional>
#include <variant>

#include "engine/render/screen.h"

namespace vh {

/// What the command line asks for.
struct Options {
    std::optional<std::filesystem::path> SettingsFile;
    std::optional<std::filesystem::path> DataFolder;
    std::optional<std::filesystem::path> ContentFolder;
    std::optional<Resolution> WindowSize;
    bool Touch = false;

    /// The options, or the status to exit with once the help, the version or a complaint has been printed.
    static std::variant<Options, int> Parse(int argc, const char* const* argv);
};

}  // namespace vh
