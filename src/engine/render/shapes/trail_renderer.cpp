/*
 * Ages the marks each frame, drops those past their lifetime, and lays a new one once the object
 * has moved far enough. Draw cuts the list wherever a mark does not join the one before, and gives
 * each stretch its own ribbon.
 */
#include "engine/render/shapes/trail_renderer.h"

#include "engine/render/shapes/ribbon.h"
#include "engine/scene/fields.h"

namespace vh {
namespace {

/// Closer marks would twist the band.
constexpr float MinSpacing = 0.02f;

}  // namespace

VH_DESCRIBE(TrailRenderer, MovingRenderer, Emitting, Lifetime, Width, WidthOverLife, ColorOverLife, Sprite, Clear)

Bounds TrailRenderer::WorldBounds() const {
    BoundsBuilder bounds(Position());
    for (const Mark& mark : Marks) bounds.Add(mark.Position, Width / 2);
    return bounds.Result();
}

void TrailRenderer::Draw(Batch& batch) const {
    for (auto mark = Marks.begin(); mark != Marks.end();) {
        Ribbon ribbon;
        do {
            const float age = InverseLerp(0, Lifetime, mark->Age);
            ribbon.Add({mark->Position, Width * WidthOverLife.NumberAt(age), 1 - age, ColorOverLife.ColorAt(age)});
        } while (++mark != Marks.end() && mark->JoinsPrevious);
        ribbon.Draw(batch, Sprite.get());
    }
}

void TrailRenderer::OnDisable() {
    MovingRenderer::OnDisable();
    // Emptying the list is enough to make the next mark start a new stretch, even if WasEmitting
    // is still true.
    Clear();
}

void TrailRenderer::Advance(float seconds) {
    for (Mark& mark : Marks) mark.Age += seconds;
    std::erase_if(Marks, [this](const Mark& mark) { return mark.Age > Lifetime; });

    // The exchange must run before the return below, so that a pause is remembered. The old marks
    // must be gone by now, because Marks.back() is read only when this found one.
    const bool continues = std::exchange(WasEmitting, Emitting) && !Marks.empty();
    if (!Emitting) return;
    const Vec3 here = DrawPosition();
    if (!continues || Distance(Marks.back().Position, here) >= MinSpacing) {
        Marks.push_back({here, 0, continues});
    } else {
        // At rest the newest mark stays young, so that a sudden jump is drawn from here.
        Marks.back().Age = 0;
    }
}

}  // namespace vh
