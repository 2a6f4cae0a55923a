#pragma once

#include <filesystem>

#include "cache.h"

namespace vh {

/// Brings `out` up to date with `source`: drawings become atlases and textures, recipes become sounds, and every other
/// file is copied. Throws with the place of each fault.
void BuildContent(const std::filesystem::path& source, const std::filesystem::path& out, const Cache& cache);

}  // namespace vh
