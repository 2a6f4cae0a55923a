#pragma once

#include <string_view>

namespace vh::WeaponNames {

/// A melee hitbox, an arrow or the whip's hit trigger: what cuts, shakes and knocks loose. A bullet only pushes.
inline bool IsBlade(std::string_view name) {
    return name == "weapon1" || name == "weapon2" || name == "Arrow(Clone)" || name == "whip target";
}

/// Anything that a player's weapon throws or swings.
inline bool IsAnyWeapon(std::string_view name) { return IsBlade(name) || name == "Bullet(Clone)"; }

}  // namespace vh::WeaponNames
