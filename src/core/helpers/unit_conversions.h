#pragma once

#include <string>

#include "engine/base/numbers.h"

/// Sizes and weights as players read them, in feet and pounds.
namespace vh::UnitConversions {

enum class DistanceUnits { FEET };
enum class WeightUnits { POUNDS };

/// The units in use; the game shows sizes in feet and weights in pounds only.
inline constexpr DistanceUnits CurrentDistanceUnits = DistanceUnits::FEET;
inline constexpr WeightUnits CurrentWeightUnits = WeightUnits::POUNDS;

inline constexpr float PixelsPerFoot = 30;
inline constexpr float FeetPerUnit = 3.3f;
inline constexpr const char* InvalidUnits = "invalid units";

/// To the nearest `1 / mult`, halves to even.
inline float RoundTo(float num, float mult) { return std::nearbyint(num * mult) / mult; }

inline float PixelsToFeet(float pixels) { return RoundTo(pixels / PixelsPerFoot, 10); }
inline float FeetToUnits(float feet) { return feet / FeetPerUnit; }

inline std::string PixelsToPreferred(float pixels) {
    if (CurrentDistanceUnits != DistanceUnits::FEET) return InvalidUnits;
    return FormatShortest(PixelsToFeet(pixels)) + " feet";
}

inline std::string PoundsToPreferred(std::uint32_t pounds) {
    if (CurrentWeightUnits != WeightUnits::POUNDS) return InvalidUnits;
    return std::to_string(pounds) + " lbs";
}

}  // namespace vh::UnitConversions
