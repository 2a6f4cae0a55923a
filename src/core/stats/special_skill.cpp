/*
 * Fills a skill's texts with its two values at a given level. Both public methods get their
 * numbers through `ValueText`, so a value looks alike in the description and in the upgrade line.
 */
#include "core/stats/special_skill.h"

#include "engine/base/numbers.h"

namespace vh {
namespace {

/// From 300 % on, the upgrade line shows no decimals.
constexpr float WholePercentsFrom = 3;

/// A value that grows by fractions is shown as a percentage.
std::string ValueText(float value, float increase, bool wholePercents = false) {
    // The growth, not the value, picks the form: a whole increase, 0 included, leaves 0.5 as
    // "0.5".
    if (std::fmod(increase, 1.0f) == 0) return FormatShortest(value);
    const double steps = wholePercents ? 1 : 100;
    // Rounds to two decimals or none: 1.23456 gives 123.46%, and 3.456 with whole percents gives
    // 346%.
    return FormatShortest(std::nearbyint(static_cast<double>(value * 100) * steps) / steps) + '%';
}

std::string UpgradeLine(const std::string& label, float current, float next, float increase, bool hasNext) {
    // The current value decides for both sides of the arrow, so the two never differ in precision.
    const bool whole = current >= WholePercentsFrom;
    const std::string line = label + ": " + ValueText(current, increase, whole);
    return hasNext ? line + " -> " + ValueText(next, increase, whole) : line;
}

}  // namespace

std::string SpecialSkill::Description(std::uint32_t currentLevel) const {
    const std::string text = ReplaceAll(DescriptionRaw, "$val1", ValueText(Value1(currentLevel), IncreaseVal1));
    return ReplaceAll(text, "$val2", ValueText(Value2(currentLevel), IncreaseVal2));
}

std::string SpecialSkill::UpdateDesc(std::uint32_t currentLevel) const {
    if (UpdateDescRaw.empty()) return {};
    const bool hasNext = currentLevel < MaxUpgrade;
    const std::uint32_t next = currentLevel + 1;
    std::string lines = UpgradeLine(UpdateDescRaw, Value1(currentLevel), Value1(next), IncreaseVal1, hasNext);
    if (!UpdateDescRaw2.empty()) {
        lines += '\n' + UpgradeLine(UpdateDescRaw2, Value2(currentLevel), Value2(next), IncreaseVal2, hasNext);
    }
    return lines;
}

}  // namespace vh
