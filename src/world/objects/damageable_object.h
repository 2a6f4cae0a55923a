#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Message;
class PlayerStatsEquips;
class SpriteRenderer;

/// Something in an area that players break, such as a crate. The room owns its health: a hit only reports, and the
/// object changes when the server answers, on every client alike.
class DamageableObject final : public Component {
public:
    void Describe(Members& members) override;

    std::uint16_t Health() const { return m_Health; }
    /// At most `TotalHealth`; shows the look for the new health, and tells when it broke or came back.
    void SetHealth(std::uint16_t health);

    bool OnServerMessage(const Message& message);
    /// Reports a blow of the local player's; others' blows are their own clients' to report.
    void OnHit(Ref<PlayerStatsEquips> player, bool primary, bool tipHit);

    Event<> OnKilledDispatcher, OnRevivedDispatcher;

    AssetReference<Template> DamageText_asset;
    bool DisableWhenDead = true;
    /// From whole to broken; the object's own sprite comes first once it starts.
    std::vector<Asset<Sprite>> DamageStates;
    std::uint16_t TotalHealth = 10;

private:
    void OnStart() override;
    void ShowDamage(std::uint32_t amount);

    std::uint16_t m_Health = 10;
    Ref<SpriteRenderer> TheRenderer;
};

}  // namespace vh
