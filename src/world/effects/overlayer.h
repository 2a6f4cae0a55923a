#pragma once

#include "engine/scene/component.h"

namespace vh {

class Collider;

/// Keeps a figure in sight when it walks behind something larger: while the larger thing stands between it and the
/// viewer, the figure moves to the "FrontOverlay_" variant of its layer, which the front camera draws over the world.
class Overlayer final : public Component {
public:
    void OnQualityChanged(int quality);

    float Volume = 0;
    Vec3 PosLastFrame{0};
    std::vector<Ref<Collider>> Obstructions;

    bool IsObstructed() const;

private:
    void OnStart() override;
    void OnStep() override;
    void FindObstructions();
    void MoveToLayer(const std::string& prefix);

    /// What was moved in front, each with the layer to which it goes back.
    std::vector<std::pair<Ref<Object>, int>> Moved;

    static constexpr float RayLength = 8, LargerBy = 1.1f;
};

}  // namespace vh
