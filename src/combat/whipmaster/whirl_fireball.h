#pragma once

#include <cstdint>
#include <vector>

#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class PlayerSpecialSkills;

/// A fireball that a whipmaster's whirl spins off; it counts as the caster's blow where it lands.
class WhirlFireball final : public Component {
public:
    /// Binds it to its caster, with whom it ends.
    void Init(Ref<PlayerSpecialSkills> caster);

    /// Empty once the caster is gone.
    Ref<PlayerSpecialSkills> Caster() const { return m_Caster; }

    static const std::vector<Ref<WhirlFireball>>& AllFireballs() { return *m_AllFireballs; }
    static std::uint16_t FireballsByPlayer(const PlayerSpecialSkills& player);

private:
    void OnStart() override;
    void OnDestroy() override;

    InitFlag Initialized;
    Ref<PlayerSpecialSkills> m_Caster;

    static inline RunLocal<std::vector<Ref<WhirlFireball>>> m_AllFireballs;
};

}  // namespace vh
