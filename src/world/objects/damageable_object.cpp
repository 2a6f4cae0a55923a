/*
 * Reports local hits to the room and shows the health that comes back. OnHit only sends; m_Health
 * changes in SetHealth, which OnServerMessage calls with the room's figure, and which swaps the
 * sprite and raises an event when health reaches or leaves zero. Messages are matched to objects
 * by name.
 */
#include "world/objects/damageable_object.h"

#include <algorithm>

#include "backend/message.h"
#include "core/asset_loader_extensions.h"
#include "core/numbers_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/text/world_text.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/objects/play_sound_effect_on_hit.h"

namespace vh {

VH_DESCRIBE(DamageableObject, Component, DamageText_asset, DisableWhenDead, DamageStates, TotalHealth, m_Health)

void DamageableObject::OnStart() {
    TheRenderer = Get<SpriteRenderer>();
    // The intact sprite goes in front, so that index 0 means whole and the last index means most
    // broken.
    if (TheRenderer) DamageStates.insert(DamageStates.begin(), TheRenderer->Sprite);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &DamageableObject::OnServerMessage);
    if (const Ref<PlaySoundEffectOnHit> detector = Get<PlaySoundEffectOnHit>()) {
        detector->HitDispatcher.Add(this, &DamageableObject::OnHit);
    }
}

void DamageableObject::SetHealth(std::uint16_t health) {
    const std::uint16_t before = m_Health;
    m_Health = std::min(health, TotalHealth);
    if (TheRenderer && !DamageStates.empty()) {
        // Whole at three quarters and above, the middle look down to a quarter, the last look below.
        const int lastLook = static_cast<int>(DamageStates.size()) - 1;
        const double share = TotalHealth > 0 ? static_cast<double>(m_Health) / TotalHealth : 0;
        // With three looks and a total of 10, health 8 gives 1.6, rounded to 2, so look 0; health
        // 5 gives look 1; health 2 gives 0.4, rounded to 0, so look 2.
        const int look = lastLook - RoundToEven(share * lastLook);
        TheRenderer->Sprite = DamageStates[static_cast<std::size_t>(std::clamp(look, 0, lastLook))];
    }
    // Comparing with the earlier value raises each event once per change; a repeated zero does not
    // count as another kill.
    if (before > 0 && m_Health == 0) OnKilledDispatcher.Raise();
    if (before == 0 && m_Health > 0) OnRevivedDispatcher.Raise();
}

void DamageableObject::OnHit(Ref<PlayerStatsEquips> player, bool primary, bool tipHit) {
    if (!player) return;
    const Ref<NetworkService> service = player->Get<NetworkService>();
    if (!service) return;
    Message report("dmgObj", Name(), primary);
    // The third field is added only for a tip hit, so other reports carry two.
    if (tipHit) report.Add(true);
    service->Send(report);
}

bool DamageableObject::OnServerMessage(const Message& message) {
    const bool info = message.Type() == "dmgObjInfo";
    if (!info && message.Type() != "dmgObj") return false;
    if (message.GetString(0) != Name()) return false;
    if (info) {
        // The total must come first because SetHealth caps at it: going from a total of 10 to 50
        // with health 40, the other order would leave 10.
        TotalHealth = message.GetUShort(2);
        SetHealth(message.GetUShort(1));
        // A state message works both ways and can switch the object on again, whereas the damage
        // message below only switches it off.
        if (DisableWhenDead) SetActive(m_Health > 0);
        return true;
    }
    SetHealth(message.GetUShort(1));
    // The damage amount is an optional third field; without it the health changes and no number
    // appears.
    if (message.Count() == 3) ShowDamage(message.GetUInt(2));
    // Comes after SetHealth, so the killed event has been raised before the object goes off.
    if (DisableWhenDead && m_Health == 0) SetActive(false);
    return true;
}

void DamageableObject::ShowDamage(std::uint32_t amount) {
    // The number floats on after the object breaks, so it belongs to the scene.
    InstantiateAsync(DamageText_asset, Placement(Position())).Then(TheRun(), [amount](const Ref<Object>& text) {
        if (const Ref<WorldText> words = text->FindInChildren<WorldText>()) words->SetText(ToCommaString(amount));
    });
}

}  // namespace vh
