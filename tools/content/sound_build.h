#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vh {

/// Raise it when the same recipe would sound different, so that cached clips are made again.
inline constexpr int SoundVersion = 1;

/// One encoded clip and the name of the file that it belongs in.
struct BuiltSound {
    std::string Name;
    std::string Bytes;
};

/// Synthesises every sound of a recipe file as Ogg Vorbis. Throws "file:line: why" on a bad recipe.
std::vector<BuiltSound> BuildSounds(std::string_view recipeText, std::string_view fileName);

}  // namespace vh
