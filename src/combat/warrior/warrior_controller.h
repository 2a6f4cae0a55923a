#pragma once

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class DamagingExplosion;
class Message;
class NetworkService;
class RageHandler;

/// The warrior's class skills on a player object, local or remote. The warrior's clips call its operations; the room
/// decides how long a rage lasts.
class WarriorController final : public Component {
public:
    void Describe(Members& members) override;

    /// An animation event: the local warrior asks the room for a rage.
    void ActivateRage();
    /// An animation event of the power smash: the blasts, the poison and the lava of the smash skills learnt.
    void CheckCreateSmashEffects();
    void EndRage();
    /// An animation event: dashes from foe to foe near the warrior and slashes each.
    Routine RoutineDoNinjaSlashDash();
    bool InRage() const { return m_InRage; }

    bool OnMessage(const Message& message);

    /// Carries a `RageHandler`.
    Asset<Template> RageAura_template;
    TemplateReference<DamagingExplosion> ExplodingSmash_template, PoisonSmash_template;
    /// Only shows.
    AssetReference<Template> LavaSplash_template;
    AssetReference<Template> NinjaSlash_asset, NinjaSlashTrailEffect_asset;
    Ref<RageHandler> ActiveAura;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;

    void StartRage();
    /// One blast after another, spread before the warrior.
    Routine RoutineExplodingSmash();
    std::vector<Ref<Object>> FindSlashedFoes(bool pvp) const;
    /// What one slash sends on this client, if anything.
    void ReportSlash(Object& foe, bool pvp, bool primary, const Ref<NetworkService>& service) const;

    bool m_InRage = false;
};

}  // namespace vh
