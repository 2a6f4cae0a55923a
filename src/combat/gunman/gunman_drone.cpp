/*
 * Runs a drone through its life: set up for its maker, it climbs, follows and shoots in routines
 * that run side by side, until it falls or blows up. Creator, m_Dead and SelfDestructTarget steer
 * it: the flight routines end when the maker is gone, m_Dead lets the fall begin only once, and a
 * set target means that it is diving. A killDrone message, the loss of the maker or a change of
 * the maker's class ends normal flight. Init must follow creation, as it starts the routines;
 * OnDestroy undoes the registrations of both OnCreate and Init.
 */
#include "combat/gunman/gunman_drone.h"

#include <algorithm>

#include "backend/message.h"
#include "combat/effects/damaging_explosion.h"
#include "combat/projectiles/skill_projectile.h"
#include "core/destroy_along_with.h"
#include "core/helpers/utils.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/furniture/rotater.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;

// Distance per step, not per second: from the maker's own height, this climb alone takes 1.5 /
// 0.03 = 50 steps.
constexpr float RiseStep = 0.03f;
constexpr float LaserSpeed = 25, LaserLife = 1;
// Also a distance per step, while the two limits below are in seconds.
constexpr float DiveStep = 0.2f;
constexpr double DiveSeconds = 6, FallSeconds = 8;

/// The seconds between a stream's shots: twice the gun's own interval. None for a gun that never fires.
std::optional<double> StreamInterval(const std::string& gun) {
    const auto* stats = AllStats::GetItemStats<WeaponStat>(gun);
    // ShootRate counts sixtieths of a second between shots, so 30 gives 30 / 60 * 2 = 1 second. An
    // item with Defense counts as a shield and gets no stream.
    if (!stats || stats->Defense != 0 || stats->ShootRate == 0) return std::nullopt;
    return static_cast<double>(stats->ShootRate) / 60 * 2;
}

}  // namespace

VH_DESCRIBE(GunmanDrone, Component, Laser_template, SelfDestructExplosion_asset, DestroyMe)

std::uint8_t GunmanDrone::DronesActive(const PlayerSpecialSkills& player) {
    // A falling drone keeps its Creator, so it still counts here until its object is destroyed.
    const auto count = std::count_if(m_AllDrones->begin(), m_AllDrones->end(), [&](const Ref<GunmanDrone>& drone) {
        return drone && drone->Creator.Pointer() == &player;
    });
    return Saturate<std::uint8_t>(count);
}

void GunmanDrone::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &GunmanDrone::OnServerMessage);
    m_AllDrones->push_back(this);
}

void GunmanDrone::Init(const Ref<PlayerSpecialSkills>& creator) {
    // A second call would start a second set of routines and register with the maker twice, so it
    // throws instead.
    if (std::exchange(m_Initialized, true)) throw GameError("Init() has already been called.");
    Creator = creator;
    // Fetched before the maker is checked, because KillMe needs the body to make the drone fall.
    RB = Get<RigidBody>();
    const Ref<PlayerStatsEquips> stats = creator ? creator->Get<PlayerStatsEquips>() : nullptr;
    if (!stats) {
        KillMe();
        return;
    }
    Run(Ascend());
    Run(Follow());
    // A stream for each gun that shoots; a shield in the first hand gives none.
    if (const auto interval = StreamInterval(stats->WeaponRaw())) Run(Attack(*interval, true));
    // The second hand may hold something other than a gun, so its class is checked before its
    // interval is looked up.
    if (stats->SecondaryWeaponClassType() == ClassType::Gunman) {
        if (const auto interval = StreamInterval(stats->Weapon2Raw())) Run(Attack(*interval, false));
    }
    // The informer sits on the maker's object and makes the drone fall when that object is
    // destroyed. OnDestroy takes it off again.
    CreatorInformer = creator->TheObject()->Add<DestroyedInformer>();
    CreatorInformer->DestroyedDispatcher.Add(this, &GunmanDrone::KillMe);
}

Routine GunmanDrone::Ascend() {
    // Follow runs at the same time and pulls toward the same height, so the two movements add up
    // until this one ends.
    while (Creator && Position().y < Creator->Position().y + ABOVE_HEIGHT) {
        Move({0, RiseStep, 0});
        co_await NextStep();
    }
}

Routine GunmanDrone::Follow() {
    while (Creator) {
        const Vec3 goal = Creator->Position() + Vec3(0, ABOVE_HEIGHT, 0);
        // SPEED is per second and is scaled by the step: a step of 0.02 s would move it at most
        // 0.05 units. MoveTowards stops at the goal instead of overshooting it.
        SetPosition(MoveTowards(Position(), goal, SPEED * Time::StepLength));
        co_await NextStep();
    }
}

// Outside PVP areas it looks for the nearest enemy; inside them for the nearest player whom the
// maker may hit. Players are ruled out beforehand, so that a nearer friend cannot hide a foe
// farther off. Null means that nobody suitable is within TARGET_DIST.
Ref<Object> GunmanDrone::FindTarget() const {
    if (!Creator) return nullptr;
    std::vector<Ref<Object>> excluded{Creator->TheObject()};
    if (!AllStats::IsCurrentAreaPVP())
        return Utils::FindNearestObjectWithTag("Enemy", Position(), TARGET_DIST, excluded);
    const Ref<PlayerOtherData> attacker = Creator->Get<PlayerOtherData>();
    for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
        const Ref<PlayerOtherData> defender = player ? player->Get<PlayerOtherData>() : nullptr;
        // When the social data of either side is missing, the player is spared.
        if (player && (!attacker || !defender || !Main::WillPVPHit(*attacker, *defender)))
            excluded.push_back(player->TheObject());
    }
    return Utils::FindNearestObjectWithTag("Player", Position(), TARGET_DIST, excluded);
}

// Looks for a target before the first wait, so a foe already in range is shot at without delay.
// The interval was fixed in Init, and a later change of gun does not alter it.
Routine GunmanDrone::Attack(double interval, bool primary) {
    while (Creator) {
        if (const Ref<Object> target = FindTarget()) {
            const Ref<PlayerStatsEquips> stats = Creator->Get<PlayerStatsEquips>();
            // Checked only when there is a target: a maker who has changed class keeps the drone
            // until it next tries to shoot.
            if (!stats || stats->PrimaryWeaponClassType() != ClassType::Gunman) {
                KillMe();
                co_return;
            }
            Fire(*target, primary);
        }
        co_await Seconds(interval);
    }
}

void GunmanDrone::Fire(const Object& target, bool primary) {
    if (!Laser_template) return;
    const Ref<Object> laser = Instantiate(Laser_template.Address, Placement(Position()));
    laser->Require<SkillProjectile>()->Init(Creator, LaserLife, true, primary);
    const Ref<Collider> body = target.Get<Collider>();
    // Aims at the middle of the collider's bounds, as an object's position may lie elsewhere, and
    // falls back to the position when there is no collider.
    const Vec3 aim = (body ? body->WorldBounds().Center : target.Position()) - laser->Position();
    // A target right at the muzzle gives no direction, and normalizing a zero vector would yield
    // invalid numbers.
    const Vec3 velocity = glm::length(aim) < 0.00001f ? Vec3(0) : Normalized(aim) * LaserSpeed;
    if (const Ref<RigidBody> flight = laser->Get<RigidBody>()) flight->SetVelocity(velocity);
    // The laser starts at the drone's own position and would otherwise touch the drone at once.
    const Ref<SphereCollider> shot = laser->Get<SphereCollider>(), own = Get<SphereCollider>();
    if (shot && own) shot->Ignore(own);
}

bool GunmanDrone::OnServerMessage(const Message& message) {
    // The type of the first field is tested before GetString reads it; a message that does not fit
    // is left alone.
    if (message.Type() != "killDrone" || message.Count() == 0 || !std::holds_alternative<std::string>(message[0]))
        return false;
    // The message names the maker, so drones of other players ignore it.
    if (!Creator || message.GetString(0) != Creator->Name()) return false;
    if (Creator->SkillLevel("exploding drone") > 0) {
        TargetEnemyForSelfDestruct();
    } else {
        KillMe();
    }
    return true;
}

// Falls at once when it is already dead, has no maker or finds nobody in range. Otherwise the dive
// replaces the flight.
void GunmanDrone::TargetEnemyForSelfDestruct() {
    if (m_Dead || !Creator) return KillMe();
    const bool pvp = AllStats::IsCurrentAreaPVP();
    std::vector<Ref<Object>> excluded{Creator->TheObject()};
    const Ref<PlayerOtherData> social = Creator->Get<PlayerOtherData>();
    if (pvp && social && !social->Guild().empty()) {
        for (const Ref<Object>& member : PlayerOtherData::GuildMembers(social->Guild())) excluded.push_back(member);
    }
    SelfDestructTarget = Utils::FindNearestObjectWithTag(pvp ? "Player" : "Enemy", Position(), TARGET_DIST, excluded);
    if (!SelfDestructTarget) return KillMe();
    // Follow would pull it back toward the maker during the dive, and the streams would go on
    // firing.
    StopRoutines();
    Run(Dive());
}

Routine GunmanDrone::Dive() {
    const double start = Time::Now();
    // Contact with the target ends the dive through Explode. This loop ends only when the target
    // vanishes or the time is up, and then the drone falls without a blast.
    while (SelfDestructTarget && Time::Now() - start < DiveSeconds) {
        SetPosition(MoveTowards(Position(), SelfDestructTarget->Position(), DiveStep));
        co_await NextStep();
    }
    KillMe();
}

void GunmanDrone::OnContactEnter(const Contact& contact) {
    // SelfDestructTarget is set only for the dive, so bumps during normal flight do nothing.
    if (m_Dead || !SelfDestructTarget || !contact.Other || IsBeingDestroyed()) return;
    const Ref<Object> other = contact.Other->TheObject();
    // The collider touched may belong to a child of the target, which counts as the target too.
    if (other && (other == SelfDestructTarget || other->IsInside(*SelfDestructTarget))) Explode();
}

void GunmanDrone::Explode() {
    // The blast belongs to the area: the drone is gone by the time it has loaded.
    const Ref<PlayerSpecialSkills> creator = Creator;
    DestroyObject();
    const Ref<Scene> area = TheScene();
    if (!area || area != Scenes::Active()) return;
    InstantiateAsync(area.Pointer(), SelfDestructExplosion_asset, Placement(Position()))
        .Then(area.Pointer(), [creator](const Ref<Object>& blast) {
            const Ref<PlayerStatsEquips> stats = creator ? creator->Get<PlayerStatsEquips>() : nullptr;
            // The maker may have left while the blast was loading; without stats it cannot be set
            // up and is removed.
            if (!stats) return blast->DestroyObject();
            blast->Require<DamagingExplosion>()->Init(creator->Get<PlayerOtherData>(), !stats->IsUsingShield(), false);
        });
}

void GunmanDrone::KillMe() {
    // The room, the maker's informer and the routines can all end the drone; only the first call
    // takes effect.
    if (std::exchange(m_Dead, true)) return;
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    StopRoutines();
    SelfDestructTarget = nullptr;
    if (RB) {
        // With gravity on and the frozen axes released, the body can drop and tumble with the
        // random spin.
        RB->UseGravity = true;
        RB->FrozenRotation = Axes::None();
        RB->FrozenPosition = Axes::None();
        RB->SetAngularVelocity(Vec3(static_cast<float>(Random::Integer(0, 4)),
                                    static_cast<float>(Random::Integer(0, 4)),
                                    static_cast<float>(Random::Integer(0, 4))));
    }
    if (const Ref<Rotater> propeller = FindInChildren<Rotater>()) propeller->DestroyComponent();
    if (const Ref<AudioSource> hum = Get<AudioSource>()) hum->DestroyComponent();
    After(FallSeconds, &GunmanDrone::DestroyMe);
}

void GunmanDrone::DestroyMe() { DestroyObject(); }

void GunmanDrone::OnDestroy() {
    if (CreatorInformer) {
        CreatorInformer->DestroyedDispatcher.Remove(this);
        // When the maker's object is going away, the informer goes with it and needs no removal.
        if (!CreatorInformer->IsBeingDestroyed()) CreatorInformer->DestroyComponent();
    }
    // Repeated from KillMe, because a drone that explodes is destroyed without passing through
    // there.
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
    std::erase_if(*m_AllDrones, [this](const Ref<GunmanDrone>& each) { return !each || each.Pointer() == this; });
}

}  // namespace vh
