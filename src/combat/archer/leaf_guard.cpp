/*
 * Keeps a cloud of leaves on its archer and, with "razor guard", hurts what stays in touch with
 * it. Init has to run first: it sets the look from the skill levels, attaches the follower and
 * fills Caster and IsRazorLeaf, without which OnTriggerStay returns at once. OnTriggerStay decides
 * who is cut and when; Cut shows the slice and sends the damage.
 */
#include "combat/archer/leaf_guard.h"

#include "backend/message.h"
#include "core/main.h"
#include "engine/base/time.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/renderer.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "world/furniture/stick_to_object.h"

namespace vh {
namespace {

constexpr float LeavesPerLevel = 10, TrailSecondsPerLevel = 0.03f;
constexpr int TrailQuality = 2;
/// Where the cloud follows the archer from.
constexpr Vec3 FollowOffset{0, -1.35f, 0};
constexpr const char* RazorSkill = "razor guard";

}  // namespace

VH_DESCRIBE(LeafGuard, Component, LeafSlice_effect)

void LeafGuard::Init(const Ref<PlayerSpecialSkills>& pSkills) {
    Caster = pSkills;
    if (!pSkills) return;
    const Ref<ParticleSystem> leaves = FindInChildren<ParticleSystem>();
    const std::uint32_t razor = pSkills->SkillLevel(RazorSkill);
    if (leaves) {
        // Level 3 of "leaf guard" gives a rate of 30, and level 2 of "razor guard" trails of 0.06
        // seconds.
        leaves->Rate = static_cast<float>(pSkills->SkillLevel("leaf guard")) * LeavesPerLevel;
        leaves->Trails = razor > 0 && Rendering::QualityLevel() >= TrailQuality;
        if (razor > 0) {
            leaves->TrailLifetime = static_cast<float>(razor) * TrailSecondsPerLevel;
            leaves->StartColor = Colors::White;
        }
    }
    // Does not depend on the quality level: a low setting loses the trails, not the cuts.
    IsRazorLeaf = razor > 0;

    const Ref<StickToObject> follower = Has<StickToObject>() ? Get<StickToObject>() : TheObject()->Add<StickToObject>();
    follower->PositionOffset = FollowOffset;
    follower->SetLeaderObject(pSkills->TheObject());
    TheCollider = FindInChildren<SphereCollider>();
    // Null where the archer has no service, and Cut then reports no enemy.
    CasterService = pSkills->Get<NetworkService>();
}

void LeafGuard::OnTriggerStay(const Contact& contact) {
    if (!IsRazorLeaf || !Caster || !contact.Other) return;
    const auto now = static_cast<float>(Time::SinceSceneLoad());
    // One clock serves all foes: after a cut at 10 seconds, nobody is cut until 10.3 has passed.
    // It is set only after a cut, so contacts turned away below do not use up the interval.
    if (now <= TimeOfLastDamage + CUT_INTERVALS) return;
    const Collider& other = *contact.Other;
    // What a blade ignores, the leaves ignore too: an enemy's sensing trigger is not its body.
    if (other.HasTag("Enemy") && other.IsTrigger()) return;
    const Ref<PlayerOtherData> caster = Caster->Get<PlayerOtherData>();
    if (!caster || !Main::ShouldHitObject(*caster, other)) return;
    Cut(other);
    TimeOfLastDamage = now;
}

void LeafGuard::Cut(const Collider& other) {
    if (LeafSlice_effect && TheCollider && IsOnScreen(*other.TheObject()))
        Instantiate(LeafSlice_effect, Placement(TheCollider->WorldBounds().ClosestPoint(other.Position())));
    if (other.HasTag("Enemy")) {
        if (!CasterService) return;
        const Ref<RigidBody> body = other.FindInParents<RigidBody>();
        const Vec3 velocity = body ? body->Velocity() : Vec3(0);
        CasterService->Send("dmgE", other.Name(), velocity.x, velocity.y, velocity.z, true, RazorSkill);
        return;
    }
    // A player is reported through the victim's own service, so copies without one send nothing. A
    // victim with no health left is passed over.
    const Ref<NetworkService> victimService = other.Get<NetworkService>();
    const Ref<PlayerStatsEquips> victim = other.Get<PlayerStatsEquips>();
    if (victimService && victim && victim->Health() > 0)
        victimService->Send("dmgP", Caster->Name(), false, 0, 0, 0, Caster->Tag(), true, RazorSkill);
}

}  // namespace vh
