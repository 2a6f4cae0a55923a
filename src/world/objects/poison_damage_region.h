#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace vh {

/// A trigger that poisons the local player standing in it, at most once an interval however many stand there.
class PoisonDamageRegion final : public Component {
public:
    void Describe(Members& members) override;

    void SetCanDamage();

    float DamageInterval = 2;
    std::uint16_t Damage = 1;
    /// When set, the region poisons as that kind of enemy does, and `Damage` is unused.
    std::string EnemyDamageName;
    bool CanDamage = true;

private:
    void OnCreate() override;
    void OnTriggerStay(const Contact& contact) override;
};

}  // namespace vh
