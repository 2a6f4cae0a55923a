#pragma once

#include "engine/render/lighting.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace vh {

/// A Spot throws its pool of light ahead of itself. The Sun shines along its forward axis.
enum class LightKind { Point, Spot, Sun };

/// A lamp, or the scene's sun with its ambient light.
class Light final : public Component {
public:
    /// The newest enabled sun. With none, everything shows in its own colours.
    static Ref<Light> Sun();
    /// As it is drawn: the sun's, or white with no sun or with the low shader.
    static Color AmbientNow();
    /// The sun and the lamps nearest to `middle` that reach into the view.
    static Lighting Gather(const View& view, Vec3 middle);

    void Describe(Members& members) override;

    LightKind Kind = LightKind::Point;
    Color Tint = Colors::White;
    float Intensity = 1;
    /// Where a lamp's light has faded to nothing.
    float Range = 5;
    /// Of the sun: the light that is everywhere. White shows drawings as they are, and lamps matter as it darkens.
    Color Ambient = Colors::White;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vh
