#pragma once

#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class DamagingExplosion;
class Template;
class WizardController;

/// A charge portal of the wizard's basic attack: it flies forward while the cast is held, and bursts when it is let go.
class WizardAimingPortal final : public Component {
public:
    void Describe(Members& members) override;

    /// World units a second.
    static constexpr float DISTANCE_PER_SECOND = 5;

    /// Binds it to its caster, with whom it ends. May be called again.
    void Init(const Ref<WizardController>& caster, bool primary);
    /// Bursts where it is, when this client sees it, and goes.
    void BlowUp();

    /// Carries a `DamagingExplosion`.
    Asset<Template> Explosion_template;
    Ref<Animator> Caster;
    bool Primary = true;

private:
    void OnFrame() override;

    Ref<WizardController> m_Controller;
    bool m_Released = false;
};

}  // namespace vh
