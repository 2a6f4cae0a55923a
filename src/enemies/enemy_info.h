#pragma once

#include <string>

#include "engine/base/routine.h"
#include "engine/scene/component.h"

namespace vh {

/// An enemy's statistics from the enemy table, and its health as the server last told it.
class EnemyInfo final : public Component {
public:
    /// The template's name in lower case, which names the enemy's row in the enemy table.
    const std::string& EnemyType() const { return m_EnemyType; }
    std::uint32_t TotalHP() const { return m_TotalHP; }
    std::uint32_t Power() const { return m_Power; }
    std::uint32_t Defense() const { return m_Defense; }

    std::int32_t CurrentHP() const { return m_CurrentHP; }
    /// Clamped to 0 .. `TotalHP`; raises the change even when the value stays.
    void SetCurrentHP(std::int32_t value);

    Event<> HealthChangedDispatcher;

private:
    void OnCreate() override;
    /// The table may still be loading when the enemy is made.
    Routine ReadStatistics();

    std::string m_EnemyType;
    std::uint32_t m_TotalHP = 0, m_Power = 0, m_Defense = 0;
    std::int32_t m_CurrentHP = 0;
};

}  // namespace vh
