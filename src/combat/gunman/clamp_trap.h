#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Message;
class PlayerStatsEquips;
class Sound;
class Sprite;

/// A clamp trap that a gunman dropped in a roll, lying in the area as an item of the room. It snaps shut once, on the
/// first foe of its maker that steps in; the client that the snap concerns reports it, and every client sees it close.
class ClampTrap final : public Component {
public:
    void Describe(Members& members) override;

    void Init(const Ref<PlayerStatsEquips>& creator, Asset<Sprite> closedSprite, Asset<Sound> clampSound,
              AssetReference<Template> clampEffect);
    /// Closes it, on this client; once only.
    void SetOff();
    /// The maker's client asks the room to take the sprung trap away.
    void SendRemoveItem();
    bool OnServerMessage(const Message& message);
    void OnWeaponChanged();
    bool IsSprung() const { return m_Sprung; }

    AssetReference<Template> ClampEffect_asset;
    Asset<Sprite> ClosedTrap_sprite;
    Asset<Sound> ClampSound;
    Ref<PlayerStatsEquips> Creator;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnTriggerEnter(const Contact& contact) override;

    bool m_Sprung = false;
};

}  // namespace vh
