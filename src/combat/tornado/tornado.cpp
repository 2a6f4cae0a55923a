/*
 * Runs a tornado that pulls foes in, hurts them at intervals and may throw out gusts. Init sizes
 * it from the caster's skills, starts the gusts if they are learnt and subscribes to weapon
 * changes; it must run before contacts have any effect. OnStep keeps one timer for the whole
 * tornado and OnTriggerStay reads it, so all foes inside are hurt in the same step. The pull works
 * on each client, whereas a hit is sent only where the matching network service is found.
 */
#include "combat/tornado/tornado.h"

#include "combat/projectiles/skill_projectile.h"
#include "core/destroy_along_with.h"
#include "core/main.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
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

constexpr const char* SkillName = "tornado";
constexpr int MuzzleQuality = 2;
// Height above the centre at which a gust starts, its upward speed, and its longest life in
// seconds.
constexpr float GustRise = 0.5f, GustLift = 10, GustLife = 2;
constexpr float SecondsPerMinute = 60;

}  // namespace

VH_DESCRIBE(Tornado, Component, AirMuzzle_template, AirProjectile_template, LifeSuckerPortal)

void Tornado::Init(Ref<PlayerSpecialSkills> caster) {
    Initialized.Set();
    Caster = caster;
    if (!caster) return DestroyObject();
    CasterService = caster->Get<NetworkService>();
    const std::uint32_t level = caster->SkillLevel(SkillName), evil = caster->SkillLevel("evil nado");
    // Whole tens of levels widen it first; the wind's radius is measured then, before it grows on, also with whole
    // sixteens of the evil one.
    const std::uint32_t tens = level / 10, evilSteps = evil / 16;
    SetScale(Scale() + Vec3(static_cast<float>(tens)));
    if (const Ref<SphereCollider> wind = Get<SphereCollider>()) Radius = wind->Radius();
    // Here each single level counts, by the division in floating point. From a scale of 1, level
    // 24 first gives 1 + 2 = 3; with an evil level of 32 the factor is 24 / 12 + 1 + 2 = 5, so it
    // ends at 15.
    SetScale(Scale() * (static_cast<float>(level) / 12 + 1 + static_cast<float>(evilSteps)));
    // The routine reads Caster without a check at its start, so it may be started only after
    // Caster is set.
    if (caster->SkillLevel("air bursts") > 0) Run(AirBursts());

    const Ref<DestroyAlongWith> link = DestroyAlongWith::Bind(*this, caster->TheObject());
    link->DestroyComponentsInstead.emplace_back(this);
    if (const Ref<PlayerStatsEquips> stats = caster->Get<PlayerStatsEquips>())
        stats->WeaponChangedDispatcher.Add(this, &Tornado::OnWeaponChanged);
    // The portal belongs to "evil nado" alone and is removed when that skill is not learnt.
    if (evil == 0 && LifeSuckerPortal) LifeSuckerPortal->DestroyObject();
    // The caster may have changed class before this subscription, and the dispatcher tells only of
    // later changes, so the class is checked once by hand.
    OnWeaponChanged();
}

void Tornado::OnWeaponChanged() {
    const Ref<PlayerStatsEquips> stats = Caster ? Caster->Get<PlayerStatsEquips>() : nullptr;
    if (stats && stats->PrimaryWeaponClassType() != WeaponStat::ClassType::WhipMaster) DestroyObject();
}

void Tornado::OnStep() {
    // The reset comes before the time is added, so a value past the interval lasts until the next
    // step and contacts can see it. With steps of 0.2 the timer reads 0.2, 0.4, 0.6, and after
    // that 0.2 again. Clearing it in OnTriggerStay would let only the first foe be hurt.
    if (TimeSinceLastDamage > DamageInterval) TimeSinceLastDamage = 0;
    TimeSinceLastDamage += Time::Delta();
}

void Tornado::OnTriggerStay(const Contact& contact) {
    if (!Initialized || !contact.Other) return;
    const Collider& other = *contact.Other;
    const bool enemy = other.HasTag("Enemy");
    if (!enemy) {
        if (!Caster || !other.HasTag("Player")) return;
        const Ref<PlayerOtherData> attacker = Caster->Get<PlayerOtherData>();
        const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
        if (!attacker || !victim || !Main::WillPVPHit(*attacker, *victim)) return;
    }
    // The pull acts at each contact, between hits too, and for enemies even when the caster is
    // gone.
    if (const Ref<RigidBody> body = other.Body()) body->AddExplosionForce(PullForce, Position(), Radius);
    if (TimeSinceLastDamage > DamageInterval && Caster) Report(other, enemy);
}

// Caster must exist, which OnTriggerStay has checked. An enemy's hit goes through the caster's
// service, a player's through the victim's own.
void Tornado::Report(const Collider& other, bool enemy) {
    const Ref<RigidBody> body = other.Body();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    if (enemy) {
        if (CasterService) CasterService->Send("dmgE", other.Name(), velocity, true, SkillName, false);
    } else if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        service->Send("dmgP", Caster->Name(), false, velocity, "Player", true, SkillName, false);
    }
}

Routine Tornado::AirBursts() {
    const float rounds = Caster->GetSkillVal1Output("air bursts");
    // Written this way round, the test also stops on a value that is not a number; a zero would
    // make the interval endless.
    if (!(rounds > 0)) co_return;
    // The skill's value is in bursts per minute: 12 gives one every 5 seconds.
    const double interval = SecondsPerMinute / rounds;
    while (true) {
        // The muzzle is only for show and depends on sight and quality; the gust below can hurt,
        // so it is made regardless of both.
        if (IsVisible && Rendering::QualityLevel() >= MuzzleQuality && AirMuzzle_template)
            Instantiate(AirMuzzle_template, Placement(Position()));
        // Asked anew in each round, since the caster may have left during the wait.
        if (AirProjectile_template && Caster) {
            const Ref<Object> gust =
                Instantiate(AirProjectile_template.Address, Placement(Position() + Vec3(0, GustRise, 0)));
            // The gust does not end on walls or ground, only on a foe, with its time, or when the
            // caster changes class.
            gust->Require<SkillProjectile>()->Init(Caster, GustLife, false, true);
            if (const Ref<RigidBody> body = gust->Get<RigidBody>()) {
                // A random sideways drift scatters the gusts, while the upward speed is the same
                // for each.
                body->SetVelocity(
                    {static_cast<float>(Random::Integer(-2, 2)), GustLift, static_cast<float>(Random::Integer(-2, 2))});
            }
        }
        co_await Seconds(interval);
    }
}

}  // namespace vh
