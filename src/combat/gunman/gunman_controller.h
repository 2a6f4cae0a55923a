#pragma once

#include <cstdint>
#include <string>

#include "core/asset_loader_extensions.h"
#include "engine/scene/component.h"

namespace vh {

class Animator;
class ArrowBullet;
class GunmanDrone;
class InputPresser;
class Message;
class PlayerFrontBackController;
class PlayerSpecialSkills;
class PlayerStatsEquips;

/// The gunman's guns and class skills on a player object, local or remote. The shooting clips call the shots, the
/// grenade clip the throw and the dodge roll the trap and the flares; the room decides when a drone exists.
class GunmanController final : public Component {
public:
    void Describe(Members& members) override;

    // Operations of the clips.
    void ShootGun1();
    void ShootGun2();
    /// Only the local gunman throws: it asks the room to lay each grenade.
    void ThrowGrenade();
    void TryDropClampTrap();
    void TryStartDropFlares();

    void RecalculateGunMultipliers();
    bool IsShootingAnimation() const;
    /// The muzzle of a gun, at the far end of its barrel, which points along the sprite's up.
    Vec3 GetBulletSpawnPoint(bool isPrimary) const;
    void ShootGun(bool isPrimary);
    void SpawnBullet(bool isPrimary, std::string specialUsed);

    void OnAttackButtonChanged(bool pressed);
    void OnSpecial3Pressed(bool pressed);
    bool OnMessage(const Message& message);

    AssetReference<Template> Flare_asset;
    TemplateReference<GunmanDrone> Drone_template;
    TemplateReference<ArrowBullet> Bullet_template;
    AssetReference<Template> MuzzleFlash_template, Shine_template;
    /// The sprites of the first and the second gun.
    Ref<Object> Weapon, Weapon2;
    Vec3 ShootAimPosition{0};
    Ref<Animator> TheAnimator;
    Ref<PlayerStatsEquips> PStats;
    Ref<PlayerFrontBackController> FrontBackController;
    /// Since the controller was made, by both guns.
    std::uint32_t ShotsFired = 0;
    Ref<InputPresser> Presser;
    Ref<PlayerSpecialSkills> PSkills;
    bool Special2Pressed = false;
    /// Seconds since the run began.
    double TimeOfLastBullet1 = 0, TImeOfLastBullet2 = 0;

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnLateFrame() override;

    void OnSpecial2Changed(bool pressed) { Special2Pressed = pressed; }
    bool IsLocal() const;
    void StartAimRoutines();
    Routine FollowAim();
    Routine ReportAim();
    Routine DropFlares();
    bool OnAimMessage(const Message& message);
    bool OnDroneMessage(const Message& message);
    void PlayOnce(const std::string& soundAddress) const;
};

}  // namespace vh
