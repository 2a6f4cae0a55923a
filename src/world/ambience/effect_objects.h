#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

/// Destroys a one-off effect once its animation has played, and a little after.
class AnimationAutoDestroy final : public Component {
public:
    void Describe(Members& members) override;

    float Delay = 0;

private:
    void OnStart() override;
};

/// Starts its animation at a random point of the cycle, so that a row of like things does not move in step.
class AnimationStateRandomCycleOffsetter final : public Component {
public:
    void Describe(Members& members) override;

    /// A float parameter of the state machine.
    std::string OffsetParamName;

private:
    void OnStart() override;
};

/// Makes an effect where it stands: when it starts, or when it is destroyed in play.
class CreateEffect final : public Component {
public:
    void Describe(Members& members) override;

    AssetReference<Template> Effect_asset;
    Vec3 PositionOffset{0};
    bool CreateOnDestroyed = false;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Create();
};

/// On a child that carries the drawing: tells the parent's components when it comes into view and goes out of it.
class PropagateVisibleMessagesToParent final : public Component {
public:
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace vh
