#include "engine/base/random.h"

#include <random>

#include "engine/base/run_local.h"

namespace vh::Random {
namespace {

// The standard fixes this generator's output but not that of its distributions, so those are done here.
RunLocal<std::mt19937_64> Generator;

}  // namespace

void Seed(std::uint64_t seed) { Generator->seed(seed); }

float Value() { return static_cast<float>((*Generator)() >> 40) / (1 << 24); }

float Range(float min, float max) { return min + (max - min) * Value(); }

int Integer(int min, int max) {
    if (max <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>((*Generator)() % count));
}

Vec3 InsideUnitSphere() {
    for (;;) {
        const Vec3 point{Range(-1, 1), Range(-1, 1), Range(-1, 1)};
        if (Length(point) <= 1) return point;
    }
}

}  // namespace vh::Random
