#pragma once

#include <string>

#include "engine/base/numbers.h"

/// Sizes and weights as players read them, in feet and pounds.
namespace vh::UnitConversions {

inline constexpr float PixelsPerFoot = 30;
inline constexpr float FeetPerUnit = 3.3f;

/// To the nearest `1 / mult`, halves to even.
inline float RoundTo(float num, float mult) { return std::nearbyint(num * mult) / mult; }

inline float PixelsToFeet(float pixels) { return RoundTo(pixels / PixelsPerFoot, 10); }
inline float FeetToUnits(float feet) { return feet / FeetPerUnit; }
inline std::string PixelsToPreferred(float pixels) { return FormatShortest(PixelsToFeet(pixels)) + " feet"; }
inline std::string PoundsToPreferred(std::uint32_t pounds) { return std::to_string(pounds) + " lbs"; }

}  // namespace vh::UnitConversions
