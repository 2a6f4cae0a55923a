#pragma once

#include <cstdint>

#include "core/init_convention.h"
#include "enemies/input/ai_presser.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class WhipmasterController;

/// One of a whipmaster's snakes. It bites what it runs into, at most twice: foes on its creator's client, and the
/// local player, in a fight, on any other.
class Snake final : public Component {
public:
    void Describe(Members& members) override;

    void Init(Ref<WhipmasterController> creator);
    /// It lasts only as long as its creator wields a whip.
    void OnWeaponChanged();
    Ref<WhipmasterController> Creator() const { return m_Creator; }

    /// The creator is the player at this device.
    bool IsPlayer1Snake = false;
    /// Bites counted on this client.
    std::uint8_t Attacks = 0;

private:
    void OnContactEnter(const Contact& contact) override;
    void BiteEnemy(const Collider& enemy);
    void BiteLocalPlayer(const Collider& player);

    InitFlag Initialized;
    Ref<WhipmasterController> m_Creator;
};

/// Steers a snake toward the nearest foe, thinking twice a second, each snake at its own moment.
class SnakeAIPresser final : public AIPresser {
public:
    SnakeAIPresser();
    void Describe(Members& members) override;

    /// The nearest foe within reach: an enemy, or in a fight a living player outside the creator's guild.
    Ref<Object> NearestTarget() const;

    const float THINK_INTERVALS;
    Ref<WhipmasterController> Creator;
    float ThinkElapsed = 0;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace vh
