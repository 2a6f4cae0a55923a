#pragma once

#include <string_view>
#include <vector>

#include "output_file.h"

namespace vh {

/// Raise it when the same recipe would sound different, so that cached clips are made again.
inline constexpr int SoundVersion = 1;

/// Synthesises every sound of a recipe file as Ogg Vorbis. Throws "file:line: why" on a bad recipe.
std::vector<OutputFile> BuildSounds(std::string_view recipeText, std::string_view fileName);

}  // namespace vh
