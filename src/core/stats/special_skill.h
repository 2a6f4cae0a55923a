#pragma once

#include <cstdint>
#include <string>

namespace vh {

/// A skill's fixed record: its cost, and two values that grow with its level.
struct SpecialSkill {
    std::string Name;
    /// Mana for each use; 0 for a passive skill.
    std::uint32_t MP = 0;
    std::uint32_t MaxUpgrade = 0;
    float BaseVal1 = 0, BaseVal2 = 0;
    float IncreaseVal1 = 0, IncreaseVal2 = 0;
    /// The labels of the two values in the upgrade line; empty for a value that is not shown.
    std::string UpdateDescRaw, UpdateDescRaw2;
    /// "$val1" and "$val2" stand for the values.
    std::string DescriptionRaw;

    float Value1(std::uint32_t level) const { return BaseVal1 + IncreaseVal1 * static_cast<float>(level); }
    float Value2(std::uint32_t level) const { return BaseVal2 + IncreaseVal2 * static_cast<float>(level); }

    std::string Description(std::uint32_t currentLevel) const;
    /// "Damage: 210% -> 270%", a line for each value, without the next one at the highest level.
    std::string UpdateDesc(std::uint32_t currentLevel) const;
};

}  // namespace vh
