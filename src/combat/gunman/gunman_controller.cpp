/*
 * Drives a gunman's shooting, aim, grenades, roll skills and drone, for the local player and for
 * the copies of others. FollowAim keeps ShootAimPosition on the local player's pointer and
 * ReportAim sends it out, while OnAimMessage writes the same field for remote gunmen, so that
 * shooting, facing and throwing read one place. A shot passes from ShootGun1 or ShootGun2, which
 * keep the rate, to ShootGun, which takes coins and bullets, and on to SpawnBullet. OnStart must
 * run first, as it looks up the components that the rest uses.
 */
#include "combat/gunman/gunman_controller.h"

#include <cmath>

#include "backend/message.h"
#include "combat/gunman/flare_damager.h"
#include "combat/gunman/gunman_drone.h"
#include "combat/projectiles/arrow_bullet.h"
#include "core/stats/all_skills.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "player/input/input_presser.h"
#include "player/input/misc_helpers.h"
#include "player/looks/player_front_back_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_creator.h"
#include "shell/hud/player_ui_handler.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;

/// How often the local gunman tells the others where it aims while it shoots.
constexpr double AimReportInterval = 0.35;
constexpr float DroneRise = 0.5f;
constexpr double FlareInterval = 0.08;
constexpr float FlareRise = 0.5f;

// The tests run in this order so that a short message, or one with a number at this index, gives
// false before GetString is reached.
bool NamesMe(const Message& message, std::size_t index, const std::string& name) {
    return message.Count() > index && std::holds_alternative<std::string>(message[index]) &&
           message.GetString(index) == name;
}

}  // namespace

VH_DESCRIBE(GunmanController, Component, Flare_asset, Drone_template, Bullet_template, MuzzleFlash_template,
            Shine_template, Weapon, Weapon2, ShootGun1, ShootGun2, ThrowGrenade, TryDropClampTrap, TryStartDropFlares)

void GunmanController::OnStart() {
    TheAnimator = Get<Animator>();
    PStats = Require<PlayerStatsEquips>();
    PSkills = Require<PlayerSpecialSkills>();
    FrontBackController = Get<PlayerFrontBackController>();
    Presser = Get<InputPresser>();
    if (Presser) {
        Presser->AttackChangedDispatcher.Add(this, &GunmanController::OnAttackButtonChanged);
        Presser->Special2ChangedDispatcher.Add(this, &GunmanController::OnSpecial2Changed);
        Presser->Special3ChangedDispatcher.Add(this, &GunmanController::OnSpecial3Pressed);
    }
    PStats->WeaponChangedDispatcher.Add(this, &GunmanController::RecalculateGunMultipliers);
    PSkills->ChangedEventDispatcher.Add(this, &GunmanController::RecalculateGunMultipliers);
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GunmanController::OnMessage);
    RecalculateGunMultipliers();
    StartAimRoutines();
}

void GunmanController::OnEnable() {
    // An enable before OnStart finds no Presser yet, and OnStart starts the routines itself. Later
    // enables must restart them, since OnDisable stops them.
    if (HasStarted()) StartAimRoutines();
}

void GunmanController::OnDisable() { StopRoutines(); }

void GunmanController::OnDestroy() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    if (PStats) PStats->WeaponChangedDispatcher.Remove(this);
    if (PSkills) PSkills->ChangedEventDispatcher.Remove(this);
}

bool GunmanController::IsLocal() const { return Has<NetworkService>(); }

// Gun rates.

void GunmanController::RecalculateGunMultipliers() {
    if (!TheAnimator || !PStats || !AllStats::AreAllStatsLoaded()) return;
    // A gun without a rate keeps the clip's own speed rather than dividing by nothing.
    const auto multiplier = [](float rate) { return rate > 0 ? 1 / (rate / 60) : 1.f; };
    if (PStats->PrimaryWeaponClassType() == ClassType::Gunman) {
        const auto* gun = AllStats::GetItemStats<WeaponStat>(PStats->WeaponRaw());
        // ShootRate counts sixtieths of a second between shots: 30 gives 1 / (30 / 60) = 2, a clip
        // at double speed, and 120 gives 0.5.
        const float rate = gun ? gun->ShootRate : 0;
        // Effectively still, but never 0: the shield hand does not shoot.
        TheAnimator->SetFloat("gun1RateMultiplier", PStats->IsUsingShield() ? std::ldexp(1.f, -128) : multiplier(rate));
    }
    if (PStats->SecondaryWeaponClassType() == ClassType::Gunman) {
        const auto* gun = AllStats::GetItemStats<WeaponStat>(PStats->Weapon2Raw());
        TheAnimator->SetFloat("gun2RateMultiplier", multiplier(gun ? gun->ShootRate : 0));
    }
}

bool GunmanController::IsShootingAnimation() const {
    return TheAnimator && TheAnimator->State().IsAnyOf({"Shooting", "Shooting Two"});
}

// Shooting.

void GunmanController::ShootGun1() {
    if (!PStats || !TheAnimator || TheAnimator->IsInTransition() || PStats->IsUsingShield()) return;
    // An empty hand has no rate and fires nothing.
    const auto* gun = AllStats::GetItemStats<WeaponStat>(PStats->WeaponRaw());
    if (!gun) return;
    const double now = Time::Now();
    // The 0.1 seconds of slack let a shot through that comes slightly early: at a rate of 30 the
    // next may follow after 0.4 seconds, not 0.5.
    if (now < TimeOfLastBullet1 + static_cast<double>(gun->ShootRate) / 60 - 0.1) return;
    ShootGun(true);
    // Set even when ShootGun fires nothing, so an empty gun keeps to the same rate.
    TimeOfLastBullet1 = now;
}

void GunmanController::ShootGun2() {
    if (!PStats || !TheAnimator || TheAnimator->IsInTransition()) return;
    const auto* gun = AllStats::GetItemStats<WeaponStat>(PStats->Weapon2Raw());
    if (!gun) return;
    const double now = Time::Now();
    if (now < TImeOfLastBullet2 + static_cast<double>(gun->ShootRate) / 60 - 0.1) return;
    ShootGun(false);
    TImeOfLastBullet2 = now;
}

void GunmanController::ShootGun(bool isPrimary) {
    if (!PStats || !PSkills) return;
    const ClassType gunClass = isPrimary ? PStats->PrimaryWeaponClassType() : PStats->SecondaryWeaponClassType();
    // A coin shot needs a bullet in stock as well, since this comes before the skill is chosen.
    if (gunClass != ClassType::Gunman || PStats->NumItems("bullet") == 0) return;

    std::string skill;
    const float coinCost = PSkills->GetSkillVal2Output("coin shot");
    // The cost must be strictly below the coins held, so one is always left: a cost of 5 needs 6
    // coins.
    if (Special2Pressed && PSkills->SkillLevel("coin shot") > 0 && coinCost < static_cast<float>(PStats->Coins)) {
        const Ref<Object> gun = isPrimary ? Weapon : Weapon2;
        if (Shine_template && gun) {
            const Ref<Object> shine =
                Instantiate(Shine_template.Address, Placement(GetBulletSpawnPoint(isPrimary), NoRotation, gun));
            // Placed under the gun so that the muzzle point is taken in the gun's space, then let
            // go so that it doesn't follow the gun.
            shine->SetParent(nullptr);
            shine->SetScale(shine->Scale() * 0.7f);
        }
        // The fraction is dropped from what is paid: a cost of 2.9 needs 3 coins and takes 2.
        const auto coins = Truncate<std::uint32_t>(coinCost);
        PStats->RemoveItem(AllStats::COIN, coins);
        if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("rCoin", coins);
        skill = "coin shot";
    }

    // One bullet lasts three shots, counted over both guns together.
    if (++ShotsFired % 3 == 0) {
        if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("b");
        PStats->RemoveItem("bullet", 1);
    }
    PlayOnce("gun sounds/" + (isPrimary ? PStats->WeaponRaw() : PStats->Weapon2Raw()));
    SpawnBullet(isPrimary, skill);
}

Vec3 GunmanController::GetBulletSpawnPoint(bool isPrimary) const {
    const Ref<Object> gun = isPrimary ? Weapon : Weapon2;
    const Ref<SpriteRenderer> drawn = gun ? gun->Get<SpriteRenderer>() : nullptr;
    if (!drawn || !drawn->Sprite) return Vec3(0.1f, 0, 0);
    // From the pivot to the top of the sprite, in units: a sprite 1.5 high with its pivot 0.5 up
    // gives 1.
    const float barrel = drawn->Sprite->Size().y - drawn->Sprite->PixelPivot().y / PixelsPerUnit;
    return Vec3(0.1f, barrel, 0);
}

void GunmanController::SpawnBullet(bool isPrimary, std::string specialUsed) {
    if (FrontBackController) FrontBackController->FaceLocation(ShootAimPosition);
    const Ref<Object> gun = isPrimary ? Weapon : Weapon2;
    if (!gun || !Bullet_template) return;
    const Vec3 muzzleLocal = GetBulletSpawnPoint(isPrimary);
    Vec3 muzzle = gun->ToWorld(muzzleLocal);
    if (MuzzleFlash_template) {
        muzzle = Instantiate(MuzzleFlash_template.Address, Placement(muzzleLocal, NoRotation, gun))->Position();
    }
    // A gun that pokes through a wall shoots into the wall.
    const auto blocked = Physics::Linecast(muzzle, Position(), QueryFilter(LayerMask::AllBut({"Projectiles"})));
    // The line runs back to the player, whose own collider must not count as a wall. The shot has
    // been counted and heard by now, even if no bullet follows.
    if (blocked && blocked->Other && !blocked->Other->HasTag("Player")) return;

    const Ref<Object> bullet = Instantiate(Bullet_template.Address, Placement(muzzle, NoRotation));
    Vec3 forward = ShootAimPosition - muzzle;
    // An aim point on the muzzle gives no direction, so the shot goes the way the player faces,
    // which a negative x scale marks as -1 along x.
    forward = glm::length(forward) > 0.00001f ? Normalized(forward) : Vec3(Scale().x < 0 ? -1 : 1, 0, 0);
    // The quarter turn lays the bullet's side axis, not its front, along the flight.
    bullet->SetRotation(LookRotation(forward) * FromAngles(0, -90, 0));
    if (!isPrimary) bullet->Move({0, 0.2f, 0});
    // The rise is fixed at 2, whatever the aim. A forward of (0.6, 0, 0.8) gives (14.4, 2, 19.2).
    if (const Ref<RigidBody> body = bullet->Get<RigidBody>()) body->SetVelocity({24 * forward.x, 2, 24 * forward.z});
    // LayerIndex comes first because an animator without this layer has no weight to ask for. A
    // coin shot keeps its own skill name.
    if (specialUsed.empty() && TheAnimator && TheAnimator->LayerIndex("Legs") >= 0 &&
        TheAnimator->LayerWeight("Legs") > 0) {
        specialUsed = "moving gunner";
    }
    bullet->Require<ArrowBullet>()->Init(PStats, isPrimary, specialUsed);
    // Recoil of a five-hundredth of the bullet's velocity, against it: the same example moves the
    // player by (-0.0288, -0.004, -0.0384).
    if (Has<RigidBody>()) Move(-Vec3(24 * forward.x * 0.002f, 0.004f, 24 * forward.z * 0.002f));
}

void GunmanController::OnLateFrame() {
    const bool shooting = IsShootingAnimation();
    if (shooting && FrontBackController) FrontBackController->FaceLocation(ShootAimPosition);
    // Movement input gets the facing back in the first frame after the shooting clip ends.
    if (FrontBackController) FrontBackController->SetControlDirectionForMoveInput(!shooting);
}

void GunmanController::OnAttackButtonChanged(bool pressed) {
    if (!pressed || !PStats) return;
    const bool hasGun = PStats->PrimaryWeaponClassType() == ClassType::Gunman ||
                        PStats->SecondaryWeaponClassType() == ClassType::Gunman;
    if (!hasGun || PStats->NumItems("bullet") > 0) return;
    if (const Ref<PlayerUICreator> hud = Get<PlayerUICreator>(); hud && hud->PlayerUI()) {
        hud->PlayerUI()->CreateAlert("You are out of bullets.", 1, 0, 0, 1);
    }
    PlayOnce("gun sounds/empty gun");
}

void GunmanController::PlayOnce(const std::string& soundAddress) const {
    const Ref<AudioSource> source = Get<AudioSource>();
    if (source && Assets::Exists<Sound>(soundAddress)) source->PlayOnce(Assets::Get<Sound>(soundAddress));
}

// Aim.

void GunmanController::StartAimRoutines() {
    // Remote gunmen take their aim from messages, and a routine here would overwrite it.
    if (!IsLocal() || !Presser) return;
    Run(FollowAim());
    Run(ReportAim());
}

Routine GunmanController::FollowAim() {
    while (Presser) {
        ShootAimPosition = MiscHelpers::YPlaneAimPosition(*Presser);
        co_await NextFrame();
    }
}

Routine GunmanController::ReportAim() {
    co_await NextFrame();
    while (true) {
        const Ref<NetworkService> service = Get<NetworkService>();
        const bool shooting = PStats && PStats->PrimaryWeaponClassType() == ClassType::Gunman && TheAnimator &&
                              TheAnimator->GetBool("attackHeldDown") && PlayerStatsEquips::AllPlayers().size() > 1;
        // Both branches must wait, or the loop would never give the frame back. The longer wait
        // follows only a report, so shooting that starts after a pause is reported within a frame.
        if (service && shooting) {
            service->Send("mPos", ShootAimPosition, Position());
            co_await Seconds(AimReportInterval);
        } else {
            co_await NextFrame();
        }
    }
}

bool GunmanController::OnMessage(const Message& message) {
    if (message.Type() == "mPos") return OnAimMessage(message);
    if (message.Type() == "createDrone") return OnDroneMessage(message);
    return false;
}

bool GunmanController::OnAimMessage(const Message& message) {
    // The incoming values are the aim point at 0 to 2, the name at 3 and the position at 4 to 6,
    // hence seven.
    if (message.Count() < 7 || !NamesMe(message, 3, Name())) return false;
    if (!PStats || PStats->PrimaryWeaponClassType() != ClassType::Gunman) return false;
    SetPosition(message.GetVec3(4));
    ShootAimPosition = message.GetVec3(0);
    return true;
}

// Grenades.

void GunmanController::ThrowGrenade() {
    const Ref<NetworkService> service = Get<NetworkService>();
    if (!service || !PSkills || !PStats) return;
    const auto grenades =
        static_cast<std::uint8_t>(Truncate<std::uint32_t>(PSkills->GetSkillVal1Output("multi grenade")));
    for (std::uint8_t thrown = 0; thrown < grenades; ++thrown) {
        // Each grenade is paid for on its own, so with 2 in stock and a skill output of 3 two are
        // thrown.
        if (!PStats->RemoveItem("grenade", 1)) continue;
        // The added 4 lobs the throw: an aim 3 units away along x gives (3, 4, 0), and at speed 8
        // that is (4.8, 6.4, 0).
        Vec3 direction = ShootAimPosition - Position() + Vec3(0, 4, 0);
        direction = glm::length(direction) > 0.00001f ? Normalized(direction) : Vec3(0);
        service->Send("dropI", "grenade", Position(), direction * 8.f);
    }
}

// The dodge roll's skills.

void GunmanController::TryDropClampTrap() {
    if (!PStats || !PSkills || PStats->PrimaryWeaponClassType() != ClassType::Gunman) return;
    if (PSkills->SkillLevel("dodge roll") == 0) return;
    std::uint32_t cost = 0;
    if (!PSkills->CanUseWeaponClassSkill(2, cost, true)) return;
    const Ref<NetworkService> service = Get<NetworkService>();
    // The trap is taken only after the other checks have passed, so a refusal costs no trap.
    if (!service || !PStats->RemoveItem("clamp trap", 1)) return;
    service->Send("dropI", "clamp trap", Position(), 0, 1, 0);
    service->Send("useMP", cost);
}

void GunmanController::TryStartDropFlares() {
    if (!PStats || !PSkills || PStats->PrimaryWeaponClassType() != ClassType::Gunman) return;
    const std::uint32_t level = PSkills->SkillLevel("flare roll");
    if (level == 0) return;
    const auto cost = static_cast<std::uint8_t>(level * AllSkills::GetSkill("flare roll").MP);
    // Strictly more: the flares never leave the gunman with nothing.
    if (PStats->MP() <= std::int32_t{cost}) return;
    Run(DropFlares());
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("useMP", std::uint32_t{cost});
}

Routine GunmanController::DropFlares() {
    const bool bothGuns = PStats->PrimaryWeaponClassType() == ClassType::Gunman &&
                          PStats->SecondaryWeaponClassType() == ClassType::Gunman;
    // A second gun adds one flare: an output of 3 becomes 4, dropped over 3 * 0.08 = 0.24 seconds.
    const float extra = bothGuns && !PStats->IsUsingShield() ? 1 : 0;
    const auto most =
        static_cast<std::uint8_t>(Truncate<std::uint32_t>(extra + PSkills->GetSkillVal1Output("flare roll")));
    for (std::uint32_t dropped = 1; dropped <= most; ++dropped) {
        // Checked before each flare, so the drops end with the roll.
        if (!TheAnimator || !TheAnimator->State().Is("Rolling") || !PStats) co_return;
        // Two guns take turns, starting with the second: flares 1 and 3 count for it, 2 and 4 for
        // the first. With a shield each counts for the second.
        const bool primary = PStats->IsUsingShield() ? false : PStats->IsDualWielding() ? dropped % 2 == 0 : true;
        InstantiateAsync(
            this, Flare_asset, Placement(Position() + Vec3(0, FlareRise, 0)),
            [this, primary](const Ref<Object>& flare) { flare->Require<FlareDamager>()->Init(PStats, primary); });
        co_await Seconds(FlareInterval);
    }
}

// The drone.

void GunmanController::OnSpecial3Pressed(bool pressed) {
    if (!pressed || !PStats || !PSkills || PStats->PrimaryWeaponClassType() != ClassType::Gunman) return;
    const Ref<NetworkService> service = Get<NetworkService>();
    if (!service || GunmanDrone::DronesActive(*PSkills) != 0) return;
    const std::uint32_t level = PSkills->SkillLevel("drone");
    if (level == 0) return;
    const auto cost = static_cast<std::uint8_t>(level * AllSkills::GetSkill("drone").MP);
    // Unlike the flares, the drone may take the last of the MP.
    if (PStats->MP() < std::int32_t{cost}) return;
    service->Send("createDrone");
    service->Send("useMP", std::uint32_t{cost});
}

bool GunmanController::OnDroneMessage(const Message& message) {
    // Two quick presses can both pass the test on sending, so a message that finds a drone already
    // active is refused here.
    if (!NamesMe(message, 0, Name()) || !PSkills || GunmanDrone::DronesActive(*PSkills) != 0) return false;
    if (!Drone_template) return false;
    const Ref<Object> drone =
        Instantiate(Drone_template.Address, Placement(Position() + Vec3(0, DroneRise, 0), NoRotation));
    drone->Require<GunmanDrone>()->Init(PSkills);
    return true;
}

}  // namespace vh
