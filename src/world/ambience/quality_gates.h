#pragma once

#include "engine/scene/component.h"

namespace vh {

/// Takes a decoration away at the lower quality levels: the whole object, or some of its components; for good, or
/// only until the player raises the level again.
class QualityDisabler final : public Component {
public:
    enum class QualityName { LOW, MEDIUM, HIGH, VERY_HIGH };

    void Describe(Members& members) override;
    void OnQualityChanged(int quality);

    /// It is taken away at this level and below.
    QualityName MinQuality = QualityName::VERY_HIGH;
    /// Switches off and on again in place of destroying.
    bool UnActivateOnly = false;
    /// Empty for the whole object.
    std::vector<Ref<Component>> DestroyComponentsOnly;

private:
    void OnCreate() override;
    void Switch(bool on);
};

/// Gives the sprites the plain shader at the two lowest levels, for the scenes that the main interface does not reach.
class AutoAdjustShaderQuality final : public Component {
private:
    void OnStart() override;

    static constexpr int LowestHighShaderLevel = 2;
};

/// For what a phone cannot afford.
class DestroyOnMobile final : public Component {
private:
    void OnCreate() override;
};

/// Kept for scenes that name it; it takes nothing away.
class DestroyOnIOS final : public Component {};

}  // namespace vh
