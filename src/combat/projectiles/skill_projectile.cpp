/*
 * Carries a skill's shot from its launch to its end. Init ties it to a caster, starts its timer
 * and listens for the caster's weapon changes; after that the timer, a change of class or a
 * contact destroys it. A contact with a foe that may be hurt first bursts, then reports the hit.
 * An enemy's hit is sent through the caster's network service and a player's through that player's
 * own, so a client without the matching service shows the burst but sends nothing.
 */
#include "combat/projectiles/skill_projectile.h"

#include "backend/message.h"
#include "core/main.h"
#include "core/stats/all_stats.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr int ExplosionQuality = 1;
// The rise lifts the burst above the shot's position; the base scale is its size before any whole
// step of levels.
constexpr float ExplosionRise = 0.4f, ExplosionBaseScale = 0.75f;
/// The burst grows by a whole size for every this many levels of the skill.
constexpr std::uint32_t LevelsPerSize = 20;

}  // namespace

VH_DESCRIBE(SkillProjectile, Component, Explosion_template, SkillUsed, DestroyOnAnyCollision, IsPrimary, DestroySelf)

void SkillProjectile::Init(const Ref<PlayerSpecialSkills>& caster, float destroyTime, bool destroyOnAnyCollision,
                           bool isPrimary) {
    // A second call must first undo the earlier one: the old timer would otherwise still end the
    // shot, and the old caster's weapon changes would still reach it. This has to happen before
    // Caster is overwritten.
    CancelCalls(&SkillProjectile::DestroySelf);
    if (Caster) {
        if (const Ref<PlayerStatsEquips> before = Caster->Get<PlayerStatsEquips>())
            before->WeaponChangedDispatcher.Remove(this);
    }
    Caster = caster;
    DestroyOnAnyCollision = destroyOnAnyCollision;
    IsPrimary = isPrimary;
    RB = Get<RigidBody>();
    // The timer is set before the caster is examined, so a shot without a caster or stats still
    // ends in time.
    After(destroyTime, &SkillProjectile::DestroySelf);
    const Ref<PlayerStatsEquips> stats = caster ? caster->Get<PlayerStatsEquips>() : nullptr;
    if (!stats) return;
    ClassTypeWhenSpawned = stats->PrimaryWeaponClassType();
    if (!AllStats::IsCurrentAreaPVP()) {
        // Outside the fighting areas it flies through every player.
        const Ref<SphereCollider> sphere = Get<SphereCollider>();
        // The caster is among these players, so the shot cannot strike its own maker either.
        for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
            const Ref<CapsuleCollider> body = player ? player->Get<CapsuleCollider>() : nullptr;
            if (sphere && body) sphere->Ignore(body);
        }
    }
    stats->WeaponChangedDispatcher.Add(this, &SkillProjectile::OnWeaponChanged);
}

void SkillProjectile::DestroySelf() { DestroyObject(); }

void SkillProjectile::OnWeaponChanged() {
    const Ref<PlayerStatsEquips> stats = Caster ? Caster->Get<PlayerStatsEquips>() : nullptr;
    // Only the class counts, so a change to another weapon of the same class leaves the shot in
    // flight.
    if (stats && stats->PrimaryWeaponClassType() != ClassTypeWhenSpawned) DestroyObject();
}

void SkillProjectile::OnContactEnter(const Contact& contact) {
    // With the flag set, the shot ends on whatever it touches, also without a caster. The checks
    // below decide only whether it bursts and reports as well.
    if (DestroyOnAnyCollision) DestroyObject();
    if (!Caster || !contact.Other || HasBurst) return;
    const Collider& other = *contact.Other;
    if (!other.HasTag("Enemy") && !other.HasTag("Player")) return;
    if (other.HasTag("Player")) {
        const Ref<PlayerOtherData> caster = Caster->Get<PlayerOtherData>();
        const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
        if (!caster || !victim || !Main::WillPVPHit(*caster, *victim)) return;
    }
    // Set only after the rules of a fight have passed, so a player who is spared does not use up
    // the one burst.
    HasBurst = true;
    Burst();
    DestroyObject();
    Report(other);
}

void SkillProjectile::Burst() {
    if (!Explosion_template || Rendering::QualityLevel() < ExplosionQuality) return;
    const Ref<Object> burst = Instantiate(Explosion_template, Placement(Position() + Vec3(0, ExplosionRise, 0)));
    const std::uint32_t level = SkillUsed.empty() ? 0 : Caster->SkillLevel(SkillUsed);
    // Only whole steps of levels make it larger.
    const std::uint32_t steps = level / LevelsPerSize;
    // At level 45 there are 2 whole steps, so the template's own scale is multiplied by 2.75;
    // below level 20 it is multiplied by 0.75.
    burst->SetScale(burst->Scale() * (ExplosionBaseScale + static_cast<float>(steps)));
}

// The velocity sent is that of the one struck, not of the shot. Burst and this method both rely on
// OnContactEnter having checked Caster.
void SkillProjectile::Report(const Collider& other) {
    const Ref<RigidBody> body = other.Body();
    // An enemy without a body of its own is still reported, as standing still.
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    if (other.HasTag("Enemy")) {
        if (const Ref<NetworkService> service = Caster->Get<NetworkService>())
            service->Send("dmgE", other.Name(), velocity, IsPrimary, SkillUsed, true);
    } else if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        service->Send("dmgP", Caster->Name(), false, velocity, "Player", IsPrimary, SkillUsed);
    }
}

}  // namespace vh
