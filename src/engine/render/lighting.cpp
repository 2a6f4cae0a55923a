/*
 * Works out on the CPU how bright the sun makes a flat face, and whether some lamp's ball touches
 * a box.
 */
#include "engine/render/lighting.h"

namespace vh {
namespace {

constexpr float ShadedSide = 0.7f;
constexpr float SkyShare = 0.15f;
constexpr float SunShare = 0.22f;

}  // namespace

Color Lighting::Shade(Vec3 normal) const {
    // With the default sun an upward face gets 0.85 + 0.77 * 0.22, about 1.02, which is capped at
    // 1.
    const float sunlit = std::max(-glm::dot(normal, SunDirection), 0.0f) * SunShare;
    const float base = ShadedSide + SkyShare * normal.y;
    const auto channel = [&](float sun) { return std::min(base + sun * sunlit, 1.0f); };
    return {channel(Sun.r), channel(Sun.g), channel(Sun.b), 1};
}

bool Lighting::LampReaches(const Bounds& bounds) const {
    return std::any_of(LampPlaces.begin(), LampPlaces.begin() + LampCount, [&](Vec4 lamp) {
        const Vec3 away = bounds.ClosestPoint(Vec3(lamp)) - Vec3(lamp);
        // Compares squared distance with squared range, which spares a root.
        return glm::dot(away, away) * lamp.w < 1;
    });
}

}  // namespace vh
