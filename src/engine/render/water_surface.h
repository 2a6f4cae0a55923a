#pragma once

#include "engine/render/renderer.h"

namespace vh {

/// A level sheet of rippling water at its object's height. Whatever wades in it shows through, tinted.
class WaterSurface final : public Renderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    DrawStage Stage() const override { return DrawStage::Water; }
    void Describe(Members& members) override;

    /// Along x and z.
    Vec2 Size{4, 4};
    Color Water{0.2f, 0.6f, 0.85f, 0.68f};
    Color Ripples{0.85f, 0.97f, 1, 0.3f};
    /// The current, in units a second along x and z.
    Vec2 Flow{0.12f, 0};
};

}  // namespace vh
