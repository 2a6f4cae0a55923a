#pragma once

#include "engine/scene/component.h"

namespace vh {

class BoxCollider;
class Collider;

/// A soft thing, a mushroom or a cushion of moss, that gives under the first one to stand on it.
class SquishWhenStoodOn final : public Component {
public:
    void Describe(Members& members) override;

    float DownOffset = 0.08f;
    Ref<BoxCollider> TheCollider;
    /// The one it gives under; others standing on it meanwhile are not tracked.
    std::vector<Ref<Collider>> ObjectsOnTop;

private:
    void OnStart() override;
    void OnStep() override;
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;
    void Recover();

    static constexpr Vec3 SquashedScale{1.05f, 0.9f, 1.05f};
};

}  // namespace vh
