/*
 * Picks the carried food that restores the most health or magic points, takes one from the
 * inventory, reports it through the network service and starts the eating animation; the restored
 * amount is not added here.
 */
#include "core/items/other_items.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "player/animation/player_animator_controller.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {

void PlayerStatsEquips::HPItemShortcutPressed() {
    // Testing for above 0 first keeps the dead from eating and makes the cast to unsigned
    // lossless.
    if (m_Health > 0 && static_cast<std::uint32_t>(m_Health) < FullTotalHealth()) {
        EatBestHealingItem(&HealingItemStat::HealthHeal);
    }
}

void PlayerStatsEquips::MPItemShortcutPressed() {
    if (m_MP < std::int64_t{TotalMP}) EatBestHealingItem(&HealingItemStat::MPHeal);
}

void PlayerStatsEquips::EatBestHealingItem(std::uint32_t HealingItemStat::*heals) {
    // A copy, because the name is still sent after RemoveItem may have deleted the entry it came
    // from.
    std::string best;
    std::uint32_t bestHeal = 0;
    for (const auto& [type, count] : m_Items) {
        const auto* food = AllStats::GetItemStats<HealingItemStat>(type);
        // Strictly greater, so food that restores 0 is never picked and the first of equals wins.
        if (food && food->*heals > bestHeal) {
            best = type;
            bestHeal = food->*heals;
        }
    }
    if (best.empty()) return;
    const Ref<PlayerAnimatorController> animation = FindInChildren<PlayerAnimatorController>();
    if (!animation || !animation->IsInEatableAnimation()) {
        PlayerUIHandler::CreateAlert("Cannot use healing item right now.", {1, 0, 0, 1});
        return;
    }
    RemoveItem(best, 1);
    const Ref<NetworkService> service = Get<NetworkService>();
    if (service) {
        service->Send("consumeI", best);
        service->BounceToClients("eatAnim", Name());
    }
    if (const Ref<Animator> animator = FindInChildren<Animator>()) animator->SetTrigger("eat food");
}

}  // namespace vh
