#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Keeps the game camera on its target, which may stray within a dead zone that grows with the screen.
class CameraFollowObject final : public Component {
public:
    Ref<Object> Target() const { return m_Target; }
    /// Catches up at once.
    void SetTarget(Ref<Object> target);

    /// In world units, from the screen's size in pixels.
    static float DeadZoneRadius(int screenWidth, int screenHeight);

private:
    void Describe(Members& members) override;
    void OnLateFrame() override { Follow(); }
    void Follow();

    Ref<Object> m_Target;
};

}  // namespace vh
