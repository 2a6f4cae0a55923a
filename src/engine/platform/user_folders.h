#pragma once

#include <filesystem>

namespace vh {

/// Where the player's own files go. The folders are made by whoever first writes there.
struct UserFolders {
    /// Settings and preferences.
    std::filesystem::path Config;
    std::filesystem::path Data;
    /// The log.
    std::filesystem::path State;
    /// What the game can make again, such as decoded pictures, and so may be deleted at any time.
    std::filesystem::path Cache;

    /// "vorunhale" in each of the XDG base folders. Throws if the user has no home.
    static UserFolders Standard();
    /// Everything in one folder.
    static UserFolders Within(const std::filesystem::path& folder);
};

/// The folder that holds the running program.
std::filesystem::path ProgramFolder();

}  // namespace vh
