/*
 * Takes an enemy's type from its object's name, waits for the stat table to load, then copies that
 * row's figures and starts health at full.
 */
#include "enemies/enemy_info.h"

#include <algorithm>

#include "core/stats/all_stats.h"
#include "engine/base/text.h"

namespace vh {

void EnemyInfo::OnCreate() {
    m_EnemyType = ToLower(ReplaceAll(Name(), "(Clone)", ""));
    Run(ReadStatistics());
}

Routine EnemyInfo::ReadStatistics() {
    while (!AllStats::AreAllStatsLoaded()) co_await NextFrame();
    const EnemyStat& stats = AllStats::GetEnemyStats(m_EnemyType);
    m_TotalHP = stats.HP;
    m_Power = stats.Power;
    m_Defense = stats.Def;
    m_CurrentHP = Saturate<std::int32_t>(m_TotalHP);
}

void EnemyInfo::SetCurrentHP(std::int32_t value) {
    // Until the table is read the total is 0, so whatever is set becomes 0.
    m_CurrentHP = static_cast<std::int32_t>(std::clamp<std::int64_t>(value, 0, m_TotalHP));
    HealthChangedDispatcher.Raise();
}

}  // namespace vh
