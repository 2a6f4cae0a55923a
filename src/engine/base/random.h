#pragma once

#include <cstdint>
#include <iterator>

#include "engine/base/error.h"
#include "engine/base/math.h"

/// The run's random numbers. The same seed gives the same numbers on every platform. Not for secrets.
namespace vh::Random {

void Seed(std::uint64_t seed);

/// From 0 to 1.
float Value();
/// From `min` to `max`.
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Integer(int min, int max);
inline bool Chance(float probability) { return Value() < probability; }
Vec3 InsideUnitSphere();

template <class List>
const auto& Pick(const List& list) {
    if (std::empty(list)) throw GameError("There is nothing to pick from.");
    return *std::next(std::begin(list), Integer(0, static_cast<int>(std::size(list))));
}

}  // namespace vh::Random
