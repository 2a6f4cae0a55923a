#pragma once

#include <cstdint>
#include <vector>

#include "core/init_convention.h"
#include "engine/assets/assets.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerSpecialSkills;
class Template;

/// A fireball that a whipmaster's whirl spins off. It circles outward from its caster, bursts on the first foe that it
/// touches, and fades once it has gone too far.
class WhirlFireball final : public Component {
public:
    void Describe(Members& members) override;

    /// Binds it to its caster, with whom it ends.
    void Init(Ref<PlayerSpecialSkills> caster);

    /// Empty once the caster is gone.
    Ref<PlayerSpecialSkills> Caster() const { return m_Caster; }

    static const std::vector<Ref<WhirlFireball>>& AllFireballs() { return *m_AllFireballs; }
    static std::uint16_t FireballsByPlayer(const PlayerSpecialSkills& player);

    Asset<Template> Explosion_template;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnFrame() override;
    void OnTriggerEnter(const Contact& contact) override;

    /// Its light goes out and its flames stop, so that it fades where it is.
    void FadeOut();

    InitFlag Initialized;
    Ref<PlayerSpecialSkills> m_Caster;
    bool Fading = false;
    /// It bursts once, however many it touches in one step.
    bool Burst = false;

    static inline RunLocal<std::vector<Ref<WhirlFireball>>> m_AllFireballs;
};

}  // namespace vh
