#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Keeps its object at another's position without being its child, so it neither turns nor mirrors with it.
class PositionConstraint final : public Component {
public:
    void Describe(Members& members) override;

    /// Moves there at once. When the source is gone, the object stays where it was.
    void Follow(Ref<Object> source);

    Vec3 Offset{0};

private:
    void OnStep() override { Apply(); }
    void OnLateFrame() override { Apply(); }
    void Apply();

    Ref<Object> Source;
};

}  // namespace vh
