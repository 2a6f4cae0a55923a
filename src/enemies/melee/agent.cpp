/*
 * Plays the attack animation when the input presser reports an attack, and lets that animation
 * call back for the shot. OnStart works out the weapon's name from its sprite, and that name then
 * picks the stats, the sound and the bullet picture. While the shooting state lasts, the agent
 * keeps turning to the same aim point that the bullet is sent towards. Touching the local player
 * is a separate path, which shoves him and reports damage.
 */
#include "enemies/melee/agent.h"

#include "core/helpers/sprite_getter.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "enemies/attacks/enemy_projectile.h"
#include "enemies/attacks/enemy_report.h"
#include "enemies/enemy_info.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/sound.h"
#include "engine/physics/contact.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/looks/player_front_back_controller.h"
#include "session/network_service.h"

namespace vh {

namespace {

constexpr float AimReach = 18, BulletSpeed = 24, BulletLift = 2, Recoil = -36, RecoilLift = -3, Shove = 8;
constexpr float MuzzleHeight = 0.1f, PixelsToUnits = 100;
constexpr std::string_view FallbackBullet = "revolver bullet";

}  // namespace

VH_DESCRIBE(Agent, Component, Bullet, MuzzleFlash, Weapon, WeaponLungeForward, ShootGun1)

void Agent::OnStart() {
    Presser = Require<InputPresser>();
    TheAnimator = FindInChildren<Animator>();
    FBController = Get<PlayerFrontBackController>();
    TheAnimator->SetBool("hasWeaponEquipped", true);
    // Without a weapon or a sprite the name stays empty.
    if (Weapon && Weapon->Sprite) WeaponType = SpriteGetter::StripEquipSpriteFolderPrefix(Weapon->Sprite->Name());
    const auto* weapon = AllStats::GetItemStats<WeaponStat>(WeaponType);
    // A weapon with no stats, or with a ShootRate of 0, is animated as a striking one.
    TheAnimator->SetBool("isUsingGun", weapon && weapon->ShootRate != 0);
    // The trigger fires on the press alone, while the bool follows both press and release.
    Presser->AttackChangedDispatcher.Add(this, [this](bool pressed) {
        if (pressed) TheAnimator->SetTrigger("attack");
        TheAnimator->SetBool("attackHeldDown", pressed);
    });
}

// Falls back to the agent's own position when no living player is within 18 units.
Vec3 Agent::AimPoint() const {
    float distance = 0;
    const Ref<Object> player = MiscHelpers::FindNearestAlivePlayer(Position(), AimReach, distance);
    return player ? player->Position() : Position();
}

void Agent::OnLateFrame() {
    if (FBController && TheAnimator->IsInState("Shooting")) FBController->FaceLocation(AimPoint());
}

void Agent::ShootGun1() {
    const Ref<AudioSource> speaker = Get<AudioSource>();
    const std::string sound = "gun sounds/" + WeaponType;
    // The sound is looked up by weapon name, so a weapon without one simply fires silently.
    if (speaker && speaker->IsEnabled() && Assets::Exists<Sound>(sound)) speaker->PlayOnce(Assets::Get<Sound>(sound));
    if (!Weapon) return;
    const float width = Weapon->WorldBounds().Size().x;
    const float pivot = Weapon->Sprite ? Weapon->Sprite->PixelPivot().x / PixelsToUnits : 0;
    const Ref<Object> flash = Instantiate(MuzzleFlash, Placement(Weapon->TheObject()));
    // Puts the flash at the far end of the weapon, measured from its pivot: a width of 1.2 and a
    // pivot at 30 pixels give 1.2 - 0.3 = 0.9. This must come before the shot is made, which
    // starts at the flash's position.
    flash->SetLocalPosition({width - pivot, MuzzleHeight, 0});
    const Ref<Object> shot = Instantiate(Bullet, Placement(flash->Position()));
    shot->SetRotation(LookRotation(AimPoint() - shot->Position()));
    // Read after the rotation is set, since both the bullet's flight and the recoil use it.
    const Vec3 forward = shot->Forward();
    shot->Require<EnemyProjectile>()->Init(Get<EnemyInfo>(), false);
    if (const Ref<RigidBody> body = shot->Get<RigidBody>()) {
        // The upward speed is fixed, whatever the slope of the aim: a forward of (0.6, 0, 0.8)
        // gives (14.4, 2, 19.2).
        body->SetVelocity({forward.x * BulletSpeed, BulletLift, forward.z * BulletSpeed});
    }
    Asset<Sprite> picture = Main::GetEquipSprite(WeaponType + " bullet");
    if (!picture) picture = Main::GetEquipSprite(FallbackBullet);
    if (const Ref<SpriteRenderer> drawing = shot->FindInChildren<SpriteRenderer>(); drawing && picture) {
        drawing->Sprite = picture;
    }
    // Recoil is negative, so the agent is pushed against the line of fire: -21.6 and -28.8 for
    // that same forward.
    if (const Ref<RigidBody> body = Get<RigidBody>())
        body->AddForce({Recoil * forward.x, RecoilLift, Recoil * forward.z});
}

void Agent::OnTriggerEnter(const Contact& contact) {
    const Ref<NetworkService> service = EnemyReport::LocalPlayerService(contact.Other, true);
    if (!service) return;
    // The push follows the sign of the agent's own x scale, not the side on which the player
    // stands.
    if (const Ref<RigidBody> body = contact.Other->Body()) body->AddImpulse({Scale().x > 0 ? Shove : -Shove, 0, 0});
    EnemyReport::Send(*service, EnemyReport::DamageHead(*this, true, EnemyReport::VelocityOf(contact.Other)));
}

}  // namespace vh
