#pragma once

#include "engine/scene/component.h"

namespace vh {

class Enemy;

/// The breath of a fire-breathing enemy: it burns the local player at most twice a second while he stands in it.
class EnemyFlameThrower final : public Component {
public:
    /// Ties the flame to the enemy that breathes it; it is destroyed along with it.
    void Init(const Ref<Enemy>& caster);

private:
    void OnTriggerStay(const Contact& contact) override;

    Ref<Enemy> Caster;
    double TimeOfLastBurn = 0;
};

}  // namespace vh
