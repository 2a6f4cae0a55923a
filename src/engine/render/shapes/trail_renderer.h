#pragma once

#include "engine/animation/curve.h"
#include "engine/render/shapes/moving_renderer.h"
#include "engine/render/sprite.h"

namespace vh {

/// A fading band along the way that its object has come.
class TrailRenderer final : public MovingRenderer {
public:
    TrailRenderer() { Lit = false; }

    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    void Describe(Members& members) override;

    void Clear() { Marks.clear(); }
    bool IsEmpty() const { return Marks.empty(); }

    /// Switched off, it leaves nothing new and the rest fades away.
    bool Emitting = true;
    float Lifetime = 0.25f;
    float Width = 0.2f;
    /// Factors, over an age from 0 to 1.
    Curve WidthOverLife = Curve::Parse("linear 0:1 1:0");
    Curve ColorOverLife = Curve::Parse("linear 0:1 1:1 1 1 0");
    /// Drawn upright with its head at the top; a soft band without one.
    Asset<vh::Sprite> Sprite;

private:
    struct Mark {
        Vec3 Position;
        float Age;
        /// False after a pause in the emission.
        bool JoinsPrevious;
    };

    void OnDisable() override;
    void Advance(float seconds) override;

    /// Oldest first.
    std::vector<Mark> Marks;
    bool WasEmitting = false;
};

}  // namespace vh
