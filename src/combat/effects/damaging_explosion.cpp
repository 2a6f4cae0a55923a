/*
 * Turns a trigger sphere into one short blast. Init binds it to a maker and sets its size, and
 * contacts count only while there is a maker. OnTriggerEnter pushes the body that came in, records
 * it in HitObjects and hands it to HitEnemy or HitPlayer, which report poison, or damage with a
 * sound and perhaps an electric chain. OnStep ends this by switching the sphere off, while the
 * object itself stays.
 */
#include "combat/effects/damaging_explosion.h"

#include "backend/message.h"
#include "combat/effects/electricity.h"
#include "combat/hit_reports.h"
#include "core/helpers/wall_ground_checker.h"
#include "core/items/item_stat.h"
#include "core/items/weapon_stat.h"
#include "core/main.h"
#include "enemies/enemy_info.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

/// How long the blast touches anything.
constexpr float HurtingSeconds = 0.166f;
/// A blast of a one-handed weapon is smaller.
constexpr float OneHandedScale = 0.8f;
/// Growth of every axis for each level of "shrapnel", out of its five.
constexpr float ShrapnelGrowth = 0.4f;

// Signs are dropped because a mirrored axis has a negative scale: (-2, 1, 0.5) gives 2.
float LargestOf(Vec3 v) { return std::max({std::abs(v.x), std::abs(v.y), std::abs(v.z)}); }

}  // namespace

VH_DESCRIBE(DamagingExplosion, Component, Hit_sound, SkillUsed, ExplosionForce, Poison, ShakeDuration, ShakeMagnitude,
            DoElectricChain)

void DamagingExplosion::Init(const Ref<PlayerOtherData>& playerCreated, bool primary, bool doElectricChain) {
    m_PlayerCreatedBy = playerCreated;
    m_Primary = primary;
    DoElectricChain = doElectricChain;
    if (!playerCreated) return;
    const Ref<PlayerStatsEquips> stats = playerCreated->Get<PlayerStatsEquips>();
    if (stats && !stats->IsUsingTwoHander()) SetScale(Scale() * OneHandedScale);
    const Ref<PlayerSpecialSkills> skills = playerCreated->Get<PlayerSpecialSkills>();
    const float shrapnel = skills ? static_cast<float>(skills->SkillLevel("shrapnel")) : 0;
    // Added after the one-handed factor, which therefore doesn't shrink it. From a scale of 1, a
    // one-handed weapon and level 3 give 0.8 + 3 / 5 * 0.4 = 1.04. The level is a float by now, as
    // whole numbers would make 3 / 5 zero.
    SetScale(Scale() + Vec3(shrapnel / 5 * ShrapnelGrowth));
}

void DamagingExplosion::OnStep() {
    TimeExisted += Time::StepLength;
    // With steps of 0.02 seconds the sphere would go off at the ninth, at 0.18, since eight make
    // only 0.16.
    if (TimeExisted <= HurtingSeconds) return;
    if (const Ref<SphereCollider> sphere = Get<SphereCollider>()) sphere->SetEnabled(false);
}

void DamagingExplosion::OnBecameVisible() {
    HitReports::ShakeMainCamera(Saturate<std::uint32_t>(ShakeDuration), ShakeMagnitude);
}

void DamagingExplosion::OnTriggerEnter(const Contact& contact) {
    if (!m_PlayerCreatedBy || !contact.Other) return;
    const Collider& other = *contact.Other;
    const Ref<Object> touched = other.TheObject();
    // An object with several colliders, or one that comes back in, is dealt with once.
    if (std::find(HitObjects.begin(), HitObjects.end(), touched) != HitObjects.end()) return;
    const Ref<RigidBody> body = touched->Get<RigidBody>();
    // Push and the velocity below both need the body, so things without one are left alone and not
    // remembered.
    if (!body) return;
    // A player in the air is neither pushed nor remembered, so that landing in the blast counts again.
    if (!other.HasTag("Player") || WallGroundChecker::IsOnGround(contact.Other)) Push(other);
    const Vec3 velocity = body->Velocity();
    // A player in the air gets here without a push and is still reported. Things with neither tag
    // have only been pushed.
    if (other.HasTag("Enemy")) {
        HitEnemy(other, velocity);
    } else if (other.HasTag("Player")) {
        HitPlayer(other, velocity);
    }
}

void DamagingExplosion::Push(const Collider& other) {
    HitObjects.push_back(other.TheObject());
    const Ref<SphereCollider> sphere = Get<SphereCollider>();
    // The collider's radius is unscaled, so a radius of 0.5 under a scale of (1, 2, 1) reaches 1
    // unit.
    const float radius = sphere ? sphere->Radius() * LargestOf(sphere->WorldScale()) : 0;
    other.Get<RigidBody>()->AddExplosionForce(ExplosionForce, Position(), radius);
}

void DamagingExplosion::HitEnemy(const Collider& other, Vec3 velocity) {
    const Ref<NetworkService> service = m_PlayerCreatedBy->Get<NetworkService>();
    if (!service) return;
    if (Poison) {
        service->Send("skillPoisE", other.Name(), SkillUsed, false);
        return;
    }
    Message report("dmgE", other.Name(), velocity, m_Primary);
    HitReports::AddSkillName(report, SkillUsed);
    service->Send(report);
    PlayHitSound();
    const Ref<PlayerStatsEquips> creator = m_PlayerCreatedBy->Get<PlayerStatsEquips>();
    const Ref<EnemyInfo> enemy = other.FindInParents<EnemyInfo>();
    if (DoElectricChain && creator && enemy && HitReports::IsElectricWeapon(*creator, m_Primary))
        Electricity::CheckForElectricChain(*creator, *enemy, m_Primary, false);
}

void DamagingExplosion::HitPlayer(const Collider& other, Vec3 velocity) {
    const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
    const Ref<NetworkService> service = other.Get<NetworkService>();
    if (!victim || !service || !Main::WillPVPHit(*m_PlayerCreatedBy, *victim)) return;
    const Ref<PlayerStatsEquips> creator = m_PlayerCreatedBy->Get<PlayerStatsEquips>();
    if (Poison) {
        const Ref<PlayerSpecialSkills> skills = m_PlayerCreatedBy->Get<PlayerSpecialSkills>();
        // Truncated toward zero, and 0 without skills or a skill name: an output of 12.7 counts as
        // 12. For "poison smash" a weapon stage worth 5 then makes it 17.
        std::int64_t amount =
            skills && !SkillUsed.empty() ? Truncate<std::int64_t>(skills->GetSkillVal1Output(SkillUsed)) : 0;
        if (SkillUsed == "poison smash" && creator) {
            amount += WeaponStat::DamageForPoisonStage(
                ItemStat::GetUpgradedStage(creator->Weapon(), ItemStat::UpgradeType::POISON));
        }
        // Clamped to the 16 bits that the message carries, so a larger sum is sent as 65535.
        service->Send("pPois", Saturate<std::uint16_t>(amount));
        return;
    }
    // Sent from the victim's side, so it has to name the maker, unlike "dmgE", which names the
    // enemy.
    Message report("dmgP", m_PlayerCreatedBy->Name(), true, velocity, m_PlayerCreatedBy->Tag(), m_Primary);
    HitReports::AddSkillName(report, SkillUsed);
    service->Send(report);
    PlayHitSound();
    const Ref<PlayerStatsEquips> defender = other.Get<PlayerStatsEquips>();
    if (DoElectricChain && creator && defender && HitReports::IsElectricWeapon(*creator, m_Primary))
        Electricity::CheckForElectricChain(*creator, *defender, m_Primary, false);
}

void DamagingExplosion::PlayHitSound() {
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->PlayOnce(Hit_sound);
}

}  // namespace vh
