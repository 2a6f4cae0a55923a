#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Destroys its object some seconds after it starts: the halves of a coconut, a puff of leaves.
class DestroyAfterTime final : public Component {
public:
    void Describe(Members& members) override;

    float TimeToDestroy = 5;

private:
    void OnStart() override { DestroyObject(TimeToDestroy); }
};

}  // namespace vh
