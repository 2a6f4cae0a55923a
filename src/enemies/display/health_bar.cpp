#include "enemies/display/health_bar.h"

#include <algorithm>

#include "enemies/enemy_info.h"
#include "engine/render/sprite_renderer.h"

namespace vh {

namespace {

/// What the frame around the bar covers of it.
constexpr float FrameWidth = 0.06f;
constexpr float Level = 1e-10f;

}  // namespace

void HealthBar::OnStart() {
    EInfo = FindInParents<EnemyInfo>();
    if (!EInfo) throw GameError("HealthBar must be a child of an enemy.");
    if (ChildCount() > 0) Bar = Child(0)->Get<SpriteRenderer>();
    EInfo->HealthChangedDispatcher.Add(this, &HealthBar::Redraw);
    Redraw();
}

void HealthBar::Redraw() {
    if (!Bar) return;
    const float total = static_cast<float>(EInfo->TotalHP());
    const float share = total > 0 ? static_cast<float>(EInfo->CurrentHP()) / total : 0;
    // An empty bar is drawn as none, never turned inside out.
    Bar->TheObject()->SetScaleX(std::max(share - FrameWidth, 0.0f));
}

void HealthBar::OnFrame() {
    if (WorldScale().x < 0) SetScaleX(-Scale().x);
    const Vec3 angles = Angles();
    const Vec3 turned{angles.x > 180 ? angles.x - 360 : angles.x, angles.y > 180 ? angles.y - 360 : angles.y,
                      angles.z > 180 ? angles.z - 360 : angles.z};
    if (glm::dot(turned, turned) >= Level) SetAngles({0, 0, 0});
}

}  // namespace vh
