/*
 * Checks the sheet at start and at each change raised while the component is enabled and active,
 * asks the server to wield a twig found among an empty-handed player's items, and destroys the
 * component once the level is above 1.
 */
#include "player/social/player_beginner_helper.h"

#include "core/stats/all_stats.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* StarterWeapon = "twig";

}  // namespace

void PlayerBeginnerHelper::OnStart() {
    PStats = Require<PlayerStatsEquips>();
    PStats->ChangedEventDispatcher.Add(this, [this] {
        if (IsEnabledAndActive()) Check();
    });
    Check();
}

void PlayerBeginnerHelper::Check() {
    if (!AutoEquippedWeapon && PStats->Weapon() == AllStats::NONE && PStats->Items().Contains(StarterWeapon)) {
        const Ref<NetworkService> service = Get<NetworkService>();
        if (service && service->IsConnected()) {
            const auto kind = static_cast<std::int32_t>(AllStats::GetItemKind(StarterWeapon));
            service->Send("equip", StarterWeapon, kind, false);
        }
        // Also set for a player without a connected service, so this branch runs at most once.
        AutoEquippedWeapon = true;
    }
    if (PStats->Level > 1) DestroyComponent();
}

}  // namespace vh
