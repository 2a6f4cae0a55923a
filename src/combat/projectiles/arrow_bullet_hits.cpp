// What an arrow or a bullet does to the enemy or player that it strikes.
#include "backend/message.h"
#include "combat/effects/electricity.h"
#include "combat/hit_reports.h"
#include "combat/projectiles/arrow_bullet.h"
#include "core/helpers/utils.h"
#include "core/main.h"
#include "enemies/enemy.h"
#include "enemies/enemy_info.h"
#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "engine/physics/physics.h"
#include "engine/render/renderer.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

// The upward part of the push that HitEnemy sends with its report; the sideways part comes from
// HitKnockback.
constexpr std::int32_t EnemyKnockbackUp = 2;
constexpr float RicochetReach = 10, RicochetSpeed = 18;
/// A ricochet aims at the middle of its target's body, not at its feet.
constexpr float RicochetAimRise = 1;
// A way no longer than this counts as no way at all, so that TryRicochet never normalizes a vector
// of zero length.
constexpr float NoDistance = 0.00001f;
/// Hit effects are drawn a little nearer the camera than what was hit.
constexpr float EffectNearer = -0.1f;

}  // namespace

// Callers must have made sure that the maker still exists, for it is used here without a check.
// The effect and the sound play whether or not this client reports the hit; the report itself goes
// out only where the shooter carries a network service. The result is true in every case, since no
// rule spares an enemy as HitPlayer may spare a player.
bool ArrowBullet::HitEnemy(const Collider& other) {
    const Ref<Object> effect = TryCreateHitEffect(other);
    TryCreateSpecialSkillEffects();
    const Ref<Enemy> enemy = other.FindInParents<Enemy>();
    if (effect && enemy) {
        // The effect object's own audio source plays the enemy's sound, so a hit that makes no
        // effect, such as one off screen, is silent too.
        if (const Ref<AudioSource> audio = effect->Get<AudioSource>()) audio->PlayOnce(enemy->BodyHit_sound);
    }
    if (const Ref<NetworkService> service = m_PlayerCreatedFrom->Get<NetworkService>()) {
        // The push follows the way the shooter faces, told by the sign of the horizontal scale:
        // with a HitKnockback of 5, a scale of -1 sends 5 and any other sends -5.
        const float knockback = m_PlayerCreatedFrom->Scale().x == -1 ? HitKnockback : -HitKnockback;
        Message report("dmgE", other.Name(), knockback, EnemyKnockbackUp, 0, m_FromPrimary);
        HitReports::AddSkillName(report, m_SpecialSkillUsed);
        service->Send(report);
        HitReports::ShakeMainCamera();
    }
    const Ref<EnemyInfo> info = other.FindInParents<EnemyInfo>();
    // This stands outside the service check above, so it runs also on a client that sends no
    // report.
    if (info && HitReports::IsElectricWeapon(*m_PlayerCreatedFrom, m_FromPrimary))
        Electricity::CheckForElectricChain(*m_PlayerCreatedFrom, *info, m_FromPrimary, false);
    return true;
}

// False means that the player was spared and nothing was shown or sent. The maker must exist here
// too.
bool ArrowBullet::HitPlayer(const Collider& other) {
    const Ref<PlayerOtherData> attacker = m_PlayerCreatedFrom->Get<PlayerOtherData>();
    const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
    // One who may not be fought is passed by, and the arrow flies on.
    if (!attacker || !victim || !Main::WillPVPHit(*attacker, *victim)) return false;
    PlayOnCreator(Hit_sound);
    TryCreateHitEffect(other);
    TryCreateSpecialSkillEffects();
    // The service is looked up on the struck player, not on the shooter as in HitEnemy, so the
    // victim's side sends the report.
    if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        const Ref<RigidBody> body = other.Get<RigidBody>();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        const Vec3 forward = Forward();
        // The push is the arrow's forward turned a quarter about the vertical and added to the
        // victim's own velocity. With a HitKnockback of 5, a forward of (0, 0, 1) adds 5 to x, and
        // a forward of (1, 0, 0) takes 5 from z.
        Message report("dmgP", m_PlayerCreatedFrom->Name(), false, velocity.x + HitKnockback * forward.z, 0,
                       velocity.z - HitKnockback * forward.x, m_PlayerCreatedFrom->Tag(), m_FromPrimary);
        HitReports::AddSkillName(report, m_SpecialSkillUsed);
        service->Send(report);
        HitReports::ShakeMainCamera();
    }
    const Ref<PlayerStatsEquips> defender = other.Get<PlayerStatsEquips>();
    if (defender && HitReports::IsElectricWeapon(*m_PlayerCreatedFrom, m_FromPrimary))
        Electricity::CheckForElectricChain(*m_PlayerCreatedFrom, *defender, m_FromPrimary, false);
    return true;
}

// True means that the skill took effect, even when no next target was in reach; the velocity then
// stays as it was.
bool ArrowBullet::TryRicochet(const Collider& target) {
    if (!m_IsBullet || !m_PlayerCreatedFrom) return false;
    const Ref<PlayerSpecialSkills> skills = m_PlayerCreatedFrom->Get<PlayerSpecialSkills>();
    // The skill's value is the chance: at 0.25, a roll of 0.2 flies on and a roll of 0.3 does not.
    if (!skills || skills->SkillLevel("ricochet") == 0 || Random::Value() > skills->GetSkillVal1Output("ricochet"))
        return false;
    // Later hits are reported under this name, and the arrow hoard and coin shot effects no longer
    // match it.
    m_SpecialSkillUsed = "ricochet";
    const Ref<AudioSource> audio = Get<AudioSource>();
    if (audio && audio->IsEnabled()) audio->PlayOnce(RicochetSkill_sound);

    // Never back at the one struck, nor at the shooter or the shooter's guild.
    std::vector<Ref<Object>> spared{target.TheObject(), m_PlayerCreatedFrom->TheObject()};
    const Ref<PlayerOtherData> shooter = m_PlayerCreatedFrom->Get<PlayerOtherData>();
    if (target.HasTag("Player") && shooter && !shooter->Guild().empty()) {
        for (const Ref<Object>& member : PlayerOtherData::GuildMembers(shooter->Guild())) spared.push_back(member);
    }
    // The search keeps to the tag of the one struck, so a bullet off an enemy seeks another enemy
    // and one off a player another player.
    const Ref<Object> next = Utils::FindNearestObjectWithTag(target.Tag(), Position(), RicochetReach, spared);
    if (next && RB) {
        const Vec3 way = next->Position() + Vec3(0, RicochetAimRise, 0) - Position();
        // The speed is the same at any distance: a way of (3, 0, 4) is 5 long and gives (10.8, 0,
        // 14.4).
        RB->SetVelocity(glm::length(way) <= NoDistance ? Vec3(0) : RicochetSpeed * glm::normalize(way));
    }
    return true;
}

// Null without a template or when the arrow is off screen, so callers must test the result. The
// effect sits at the point of the collider nearest the arrow.
Ref<Object> ArrowBullet::TryCreateHitEffect(const Collider& other) {
    if (!HitEffect_template || !IsOnScreen(*this)) return nullptr;
    Vec3 point = other.ClosestPoint(Position());
    point.z += EffectNearer;
    return Instantiate(HitEffect_template, Placement(point));
}

void ArrowBullet::TryCreateSpecialSkillEffects() {
    if (m_SpecialSkillUsed == "arrow hoard") {
        // The arrow hoard shows something of its own only for a maker who has also learnt "sharp
        // hoard".
        const Ref<PlayerSpecialSkills> skills = m_PlayerCreatedFrom->Get<PlayerSpecialSkills>();
        if (!skills || skills->SkillLevel("sharp hoard") == 0) return;
        if (SharpHoardEffect_template) Instantiate(SharpHoardEffect_template, Placement(Position()));
        PlayOnCreator(SharpHoardHit_sound);
    } else if (m_SpecialSkillUsed == "coin shot" && CoinShotHit_template) {
        Instantiate(CoinShotHit_template, Placement(Position()));
    }
}

}  // namespace vh
