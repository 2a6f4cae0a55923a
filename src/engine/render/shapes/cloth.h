#pragma once

#include "engine/render/shapes/moving_renderer.h"
#include "engine/render/sprite.h"

namespace vh {

class CapsuleCollider;

/// A sheet that hangs from its object by the middle of its top edge, sways, and gives way to capsules. It rests while
/// no camera sees it.
class Cloth final : public MovingRenderer {
public:
    Bounds WorldBounds() const override;
    void Draw(Batch& batch) const override;
    void ShowPicture(Asset<Texture> picture) override { Sprite = vh::Sprite::Create(std::move(picture)); }
    void Describe(Members& members) override;

    /// Stretched over it; plain without one.
    Asset<vh::Sprite> Sprite;
    Vec2 Size{1, 2};
    /// The acceleration in a gust.
    Vec3 Wind{1.5f, 0, -1};
    /// Those that push it. Any that are gone are passed over.
    std::vector<Ref<CapsuleCollider>> Capsules;

private:
    static constexpr size_t Columns = 7, Rows = 9;

    struct Knot {
        Vec3 Position, Previous;
    };

    void OnStart() override;
    void Advance(float seconds) override;
    void Swing(float seconds);
    void KeepTogether();
    void GiveWay();
    /// From 0 to 1, left to right and bottom to top.
    static Vec2 PlaceOf(size_t knot);
    Vec3 RestPosition(size_t knot) const;

    /// Row by row from the top, in world space.
    std::array<Knot, Columns * Rows> Knots{};
    float Clock = 0;
};

}  // namespace vh
