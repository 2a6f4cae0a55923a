#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class WhirlFireball;
class WhipmasterController;

/// The cutting spiral at a whirling whipmaster's feet. It lacerates one foe inside it every so often and lasts as long
/// as the whirl; with "fireball whirl" it lets loose the caster's circling fireballs.
class DicingWhirlSpiral final : public Component {
public:
    static constexpr float LacerationsIntervals = 0.3f;

    void Describe(Members& members) override;

    /// Once only; a second call throws.
    void Init(Ref<WhipmasterController> caster);
    void TryCreateFireballs();

    AssetReference<Template> LacerateEffect;
    TemplateReference<WhirlFireball> Fireball_template;
    Ref<WhipmasterController> Caster;
    Ref<Animator> CasterAnimator;
    float TimeSinceLastDice = 0;

private:
    void OnFrame() override;
    void OnTriggerStay(const Contact& contact) override;

    bool Initialized = false;
};

}  // namespace vh
