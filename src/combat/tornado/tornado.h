#pragma once

#include "core/asset_loader_extensions.h"
#include "core/init_convention.h"
#include "engine/scene/component.h"

namespace vh {

class Collider;
class NetworkService;
class ParticleSystem;
class PlayerSpecialSkills;
class SkillProjectile;

/// The whirlwind of a whipmaster's tornado. It pulls in the foes within it and hurts them every half second; with
/// "air bursts" it spits gusts, and with "evil nado" it grows and opens a dark portal at its base. When its caster
/// goes, only this behaviour goes with him: the wind winds down as its template says.
class Tornado final : public Component {
public:
    static constexpr float DamageInterval = 0.5f;
    /// Negative: toward the centre.
    static constexpr float PullForce = -54;

    void Describe(Members& members) override;

    void Init(Ref<PlayerSpecialSkills> caster);
    /// It lasts only as long as its caster wields a whip.
    void OnWeaponChanged();

    Asset<Template> AirMuzzle_template;
    TemplateReference<SkillProjectile> AirProjectile_template;
    Ref<ParticleSystem> LifeSuckerPortal;
    Ref<PlayerSpecialSkills> Caster;
    /// Only on the caster's own client.
    Ref<NetworkService> CasterService;
    float Radius = 0;
    float TimeSinceLastDamage = 0;
    bool IsVisible = false;

private:
    void OnStep() override;
    void OnTriggerStay(const Contact& contact) override;
    void OnBecameVisible() override { IsVisible = true; }
    void OnBecameInvisible() override { IsVisible = false; }

    Routine AirBursts();
    void Report(const Collider& other, bool enemy);

    InitFlag Initialized;
};

}  // namespace vh
