#pragma once

#include <string>
#include <string_view>

namespace vh::SpriteGetter {

/// "weapons-toy bow" becomes "toy bow".
std::string StripEquipSpriteFolderPrefix(std::string_view nameWithPrefix);

}  // namespace vh::SpriteGetter
