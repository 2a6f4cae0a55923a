/*
 * Works out where the player's files go by joining paths, without making any folder. Standard asks
 * the XDG variables first and HOME second, while Within puts everything below one given folder.
 */
#include "engine/platform/user_folders.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/base/error.h"

namespace vh {
namespace {

std::filesystem::path BaseFolder(const char* variable, const char* underHome) {
    // The standard says to ignore a relative path.
    if (const char* given = std::getenv(variable); given && given[0] == '/') return given;
    const char* home = std::getenv("HOME");
    // HOME matters only when the variable gives no absolute path, so a user without one can still
    // set all four variables.
    if (!home || !*home) throw GameError("Neither {} nor HOME is set, so there is no place for your files.", variable);
    return std::filesystem::path(home) / underHome;
}

}  // namespace

UserFolders UserFolders::Standard() {
    constexpr const char* Name = "vorunhale";
    return {BaseFolder("XDG_CONFIG_HOME", ".config") / Name, BaseFolder("XDG_DATA_HOME", ".local/share") / Name,
            BaseFolder("XDG_STATE_HOME", ".local/state") / Name, BaseFolder("XDG_CACHE_HOME", ".cache") / Name};
}

UserFolders UserFolders::Within(const std::filesystem::path& folder) {
    // The path also names this folder's credentials, so every spelling of it must come out the same.
    const std::filesystem::path whole = std::filesystem::weakly_canonical(std::filesystem::absolute(folder));
    // A trailing slash leaves the last name empty, so "/games/vh/" is cut to "/games/vh".
    const std::filesystem::path plain = whole.has_filename() ? whole : whole.parent_path();
    return {plain, plain, plain, plain / "cache"};
}

std::filesystem::path ProgramFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
    // SDL ends the folder with a separator, so taking the parent removes just that: "/opt/vh/"
    // becomes "/opt/vh".
    return folder ? std::filesystem::path(folder.get()).parent_path() : std::filesystem::current_path();
}

}  // namespace vh
