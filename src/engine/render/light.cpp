/*
 * Keeps the enabled lights in RenderWorld's list, in the order they were enabled, and condenses
 * them into one Lighting per view. Gather takes the sun first, because its ambient light decides
 * whether lamps are looked at; AddLamp then keeps the nearest ones within a fixed number of slots.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

constexpr float SpotThrow = 0.45f;
// Above this much ambient light lamps hardly show, and are not worth what they cost.
constexpr float BroadDaylight = 0.92f;

/// When there is no room left, the lamp takes the place of the one farthest from the middle, if that is farther.
void AddLamp(Lighting& lighting, Vec4 place, Vec3 color, Vec3 middle) {
    std::ptrdiff_t slot = lighting.LampCount;
    if (lighting.LampCount < Lighting::MaxLamps) {
        ++lighting.LampCount;
    } else {
        const auto nearer = [&](Vec4 a, Vec4 b) { return Distance(Vec3(a), middle) < Distance(Vec3(b), middle); };
        const auto farthest = std::max_element(lighting.LampPlaces.begin(), lighting.LampPlaces.end(), nearer);
        // A lamp exactly as far away as the farthest one does not replace it, so the earlier lamp
        // stays.
        if (!nearer(place, *farthest)) return;
        slot = farthest - lighting.LampPlaces.begin();
    }
    lighting.LampPlaces[slot] = place;
    lighting.LampColors[slot] = color;
}

}  // namespace

VH_DESCRIBE(Light, Component, Kind, Tint, Intensity, Range, Ambient)

void Light::OnEnable() { RenderWorld::Get().Lights.emplace_back(this); }

void Light::OnDisable() { std::erase(RenderWorld::Get().Lights, Ref(this)); }

Ref<Light> Light::Sun() {
    const auto& lights = RenderWorld::Get().Lights;
    // Searched from the back, where OnEnable puts the newest.
    const auto sun = std::find_if(lights.rbegin(), lights.rend(), [](auto& l) { return l->Kind == LightKind::Sun; });
    return sun == lights.rend() ? nullptr : *sun;
}

Color Light::AmbientNow() {
    const Ref<Light> sun = Sun();
    return sun && Rendering::Shader() == ShaderQuality::High ? sun->Ambient.WithAlpha(1) : Colors::White;
}

Lighting Light::Gather(const View& view, Vec3 middle) {
    Lighting lighting;
    if (const Ref<Light> sun = Sun()) {
        lighting.Ambient = AmbientNow();
        lighting.SunDirection = sun->Forward();
        lighting.Sun = sun->Tint * sun->Intensity;
        lighting.SunShines = sun->Intensity > 0;
    }
    // The darkest channel decides, so a strongly tinted ambient still lets lamps in. White
    // ambient, as with no sun or the low shader, always ends here without lamps.
    if (std::min({lighting.Ambient.r, lighting.Ambient.g, lighting.Ambient.b}) > BroadDaylight) return lighting;
    for (const Ref<Light>& lamp : RenderWorld::Get().Lights) {
        if (lamp->Kind == LightKind::Sun || lamp->Intensity <= 0 || lamp->Range <= 0) continue;
        // A spot with Range 10 becomes a ball centred 4.5 ahead with a radius of 5.5, so it still
        // ends 10 ahead of the lamp.
        const float ahead = lamp->Kind == LightKind::Spot ? lamp->Range * SpotThrow : 0;
        const Vec3 center = lamp->DrawPosition() + lamp->Forward() * ahead;
        const float range = lamp->Range - ahead;
        if (!view.Sees({center, Vec3(range)})) continue;
        const Vec3 color = Vec3(lamp->Tint.r, lamp->Tint.g, lamp->Tint.b) * lamp->Intensity;
        // The range is above 0 here, as lamps without one were skipped and a spot keeps 0.55 of
        // its own.
        AddLamp(lighting, Vec4(center, 1 / (range * range)), color, middle);
    }
    return lighting;
}

}  // namespace vh
