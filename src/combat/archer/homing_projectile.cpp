/*
 * Pulls an arrow toward a target by adding to its velocity each frame. Init has to run first: it
 * stores the archer's skills, ties the arrow's life to the archer, looks for a target and
 * subscribes to events. When the archer has "mini homings", a hit clones the arrow, and each clone
 * passes through Init as a mini arrow, which does not listen for hits and so never splits again.
 */
#include "combat/archer/homing_projectile.h"

#include "combat/projectiles/arrow_bullet.h"
#include "core/destroy_along_with.h"
#include "core/helpers/utils.h"
#include "core/stats/all_stats.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
namespace {

using ClassType = WeaponStat::ClassType;

constexpr float Reach = 13;
constexpr double MiniClearSeconds = 1.5;
constexpr float MiniScale = 0.5f, MiniScatter = 0.5f, MiniBurst = 25, MiniBurstRadius = 2;
constexpr float NoDistance = 0.00001f;
constexpr const char* MiniSkill = "mini homings";

}  // namespace

VH_DESCRIBE(HomingProjectile, Component, Speed, IsMiniHoming, ReeanbleMiniArrow)

void HomingProjectile::Init(const Ref<PlayerSpecialSkills>& creator, const Ref<Collider>& ignoreTarget, bool isMini) {
    // Has to come before PSkills changes, because Unsubscribe reaches the former archer's weapon
    // dispatcher through it.
    Unsubscribe();
    PSkills = creator;
    IgnoreTarget = ignoreTarget;
    IsMiniHoming = isMini;
    RB = Get<RigidBody>();
    if (!creator) return DestroyObject();
    DestroyAlongWith::Bind(*TheObject(), creator->TheObject());
    FindTarget();
    if (isMini) {
        After(MiniClearSeconds, &HomingProjectile::ReeanbleMiniArrow);
        SetScale(Scale() * MiniScale);
        IgnoreIgnoredTarget(true);
    } else if (creator->SkillLevel(MiniSkill) > 0) {
        TheArrowBullet = Get<ArrowBullet>();
        if (TheArrowBullet) TheArrowBullet->HitDispatcher.Add(this, &HomingProjectile::OnHit);
    }
    if (const Ref<PlayerStatsEquips> stats = creator->Get<PlayerStatsEquips>())
        stats->WeaponChangedDispatcher.Add(this, &HomingProjectile::OnWeaponChanged);
}

// OnFrame repeats this search while there is no target, so an arrow loosed with nobody within 13
// takes the first foe to come into reach. A target once found is kept, even beyond that reach.
void HomingProjectile::FindTarget() {
    const bool pvp = AllStats::IsCurrentAreaPVP();
    std::vector<Ref<Object>> spared;
    if (IgnoreTarget) spared.push_back(IgnoreTarget->TheObject());
    if (pvp && PSkills) {
        // Never the archer's own guild, nor the archer, nor the fallen.
        const Ref<PlayerOtherData> social = PSkills->Get<PlayerOtherData>();
        std::vector<Ref<Object>> guild =
            social ? PlayerOtherData::GuildMembers(social->Guild()) : std::vector<Ref<Object>>{};
        // Without a guild list the archer has to be added alone, or the arrow could pick its own
        // archer as the nearest player.
        if (guild.empty()) guild.push_back(PSkills->TheObject());
        spared.insert(spared.end(), guild.begin(), guild.end());
        for (const Ref<PlayerStatsEquips>& player : PlayerStatsEquips::AllPlayers()) {
            if (player && player->Health() == 0) spared.push_back(player->TheObject());
        }
    }
    Target = Utils::FindNearestObjectWithTag(pvp ? "Player" : "Enemy", Position(), Reach, spared);
}

void HomingProjectile::OnFrame() {
    if (!Target) FindTarget();
    if (!Target || !RB) return;
    const Vec3 way = Target->Position() - Position();
    // Normalising a way of no length would divide by zero.
    if (glm::length(way) <= NoDistance) return;
    // It gathers speed every frame; nothing here holds it back.
    RB->SetVelocity(RB->Velocity() + Speed * glm::normalize(way));
}

// The collisions are restored before the reference is dropped, since IgnoreIgnoredTarget does
// nothing without it. From then on FindTarget may choose the struck foe again.
void HomingProjectile::ReeanbleMiniArrow() {
    if (!IgnoreTarget) return;
    IgnoreIgnoredTarget(false);
    IgnoreTarget = nullptr;
}

void HomingProjectile::IgnoreIgnoredTarget(bool ignore) {
    if (!IgnoreTarget) return;
    for (const Ref<Collider>& own : FindAllInChildren<Collider>()) own->Ignore(IgnoreTarget, ignore);
}

void HomingProjectile::OnHit(const Ref<Collider>& hit) {
    if (!PSkills || !TheArrowBullet) return;
    const Ref<PlayerStatsEquips> sheet = PSkills->Get<PlayerStatsEquips>();
    const auto count = Wrap<std::uint8_t>(Truncate<std::uint32_t>(PSkills->GetSkillVal1Output(MiniSkill)));
    const Vec3 from = Position();
    for (std::uint8_t i = 0; i < count; ++i) {
        const Ref<Object> mini = TheObject()->Clone(Placement(from + MiniScatter * Random::InsideUnitSphere()));
        if (const Ref<ArrowBullet> shot = mini->Get<ArrowBullet>())
            shot->Init(sheet, TheArrowBullet->FromPrimary(), MiniSkill);
        // The struck collider becomes the one that the mini arrow passes through and leaves out of
        // its first search.
        if (const Ref<HomingProjectile> homing = mini->Get<HomingProjectile>()) homing->Init(PSkills, hit, true);
        // The burst is centred on the parent. The mini arrows start at most 0.5 from it, well
        // inside the radius of 2, and are driven apart with a random strength of up to 25.
        if (const Ref<RigidBody> body = mini->Get<RigidBody>())
            body->AddExplosionForce(Random::Value() * MiniBurst, from, MiniBurstRadius);
    }
}

// Changing one bow for another leaves the arrow in flight; a first weapon of another class ends
// it.
void HomingProjectile::OnWeaponChanged() {
    const Ref<PlayerStatsEquips> stats = PSkills ? PSkills->Get<PlayerStatsEquips>() : nullptr;
    if (stats && stats->PrimaryWeaponClassType() != ClassType::Archer) DestroyObject();
}

void HomingProjectile::OnDestroy() { Unsubscribe(); }

void HomingProjectile::Unsubscribe() {
    if (TheArrowBullet) TheArrowBullet->HitDispatcher.Remove(this);
    TheArrowBullet = nullptr;
    const Ref<PlayerStatsEquips> stats = PSkills ? PSkills->Get<PlayerStatsEquips>() : nullptr;
    if (stats) stats->WeaponChangedDispatcher.Remove(this);
}

}  // namespace vh
