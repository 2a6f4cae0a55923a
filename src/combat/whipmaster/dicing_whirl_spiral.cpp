/*
 * Keeps a damaging spiral under a whirling caster, from Init until the caster's animator leaves
 * the "Whirling" state. Init ties the spiral to the caster, sizes it by skill and may start the
 * fireballs. After that OnFrame runs a clock, and OnTriggerStay spends it: once enough time has
 * passed, the next valid foe in contact is reported and the clock starts over. The clock is shared
 * by all foes inside.
 */
#include "combat/whipmaster/dicing_whirl_spiral.h"

#include <array>

#include "combat/whipmaster/whipmaster_controller.h"
#include "combat/whipmaster/whirl_fireball.h"
#include "core/destroy_along_with.h"
#include "core/main.h"
#include "engine/animation/animator.h"
#include "engine/base/error.h"
#include "engine/base/time.h"
#include "engine/physics/physics.h"
#include "engine/render/rendering.h"
#include "engine/scene/fields.h"
#include "player/animation/player_animator_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/social/player_other_data.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr const char* SkillName = "dicing whirl";
// The lowest quality level at which the laceration effect is drawn.
constexpr int LacerationQuality = 2;
constexpr float LacerationSink = 0.3f;
/// Where the first four fireballs start around the caster; any more start on the caster.
constexpr std::array<Vec3, 4> FireballOffsets{{{0.1f, 0, 0}, {0, 0, 0.1f}, {-0.1f, 0, 0}, {0, 0, -0.1f}}};

}  // namespace

VH_DESCRIBE(DicingWhirlSpiral, Component, LacerateEffect, Fireball_template)

void DicingWhirlSpiral::Init(Ref<WhipmasterController> caster) {
    // The exchange sets the flag and hands back its old value, so the first call passes and a
    // second throws before it changes anything.
    if (std::exchange(Initialized, true)) throw GameError("Init() should only be called once.");
    Caster = caster;
    // A spiral without a caster has nothing to follow and removes itself at once.
    if (!caster) return DestroyObject();
    CasterAnimator = caster->TheAnimator;
    if (const Ref<PlayerAnimatorController> animation = caster->Get<PlayerAnimatorController>()) {
        animation->AlignEffectWithPlayerBase(*this);
    } else {
        SetPosition(caster->Position());
    }
    // Bound before the skills are looked at, so even a spiral that returns early below goes when
    // the caster's object does.
    DestroyAlongWith::Bind(*this, caster->TheObject());
    const Ref<PlayerSpecialSkills> skills = caster->PSkills;
    if (!skills) return;
    // A caster without skills leaves the spiral at the size it was made with.
    SetScale(skills->GetSkillVal2Output(SkillName));
    if (skills->SkillLevel("fireball whirl") > 0) TryCreateFireballs();
}

void DicingWhirlSpiral::OnFrame() {
    // Until Init has run there is no animator, and the test below would destroy the spiral on its
    // first frame.
    if (!Initialized) return;
    if (!CasterAnimator || !CasterAnimator->State(0).Is("Whirling")) return DestroyObject();
    TimeSinceLastDice += Time::Delta();
}

void DicingWhirlSpiral::OnTriggerStay(const Contact& contact) {
    // The clock starts at zero, so the first cut also waits for more than 0.3 seconds: a contact
    // at 0.25 is passed over, one at 0.31 cuts.
    if (!Caster || !contact.Other || TimeSinceLastDice <= LacerationsIntervals) return;
    const Collider& other = *contact.Other;
    const bool enemy = other.HasTag("Enemy");
    if (!enemy && !other.HasTag("Player")) return;
    const Ref<PlayerOtherData> attacker = Caster->Get<PlayerOtherData>();
    if (!enemy) {
        const Ref<PlayerOtherData> victim = other.Get<PlayerOtherData>();
        // Refused before the clock is reset, so a player who cannot be hit does not use up the
        // interval for a foe beside them.
        if (!attacker || !victim || !Main::WillPVPHit(*attacker, *victim)) return;
    }
    // One laceration an interval for the whole spiral, whoever stands in it.
    TimeSinceLastDice = 0;
    // The foe's own velocity goes into the report, or zero when it has no body.
    const Ref<RigidBody> body = other.Body();
    const Vec3 velocity = body ? body->Velocity() : Vec3(0);
    if (enemy) {
        // An enemy is reported by the caster's service and a player by the victim's own. The clock
        // has been reset either way, even on a client where neither service exists.
        if (const Ref<NetworkService> service = Caster->Get<NetworkService>())
            service->Send("dmgE", other.Name(), velocity, true, SkillName, false);
    } else if (const Ref<NetworkService> service = other.Get<NetworkService>()) {
        service->Send("dmgP", Caster->Name(), false, velocity, "Player", true, SkillName, false);
    }
    if (Rendering::QualityLevel() >= LacerationQuality) {
        // Under the foe in x and z, but at the caster's height less 0.3, so a foe in the air is
        // still marked near the ground the caster stands on.
        const Vec3 at = other.Position();
        InstantiateAsync(LacerateEffect, Placement(Vec3(at.x, Caster->Position().y - LacerationSink, at.z)));
    }
}

void DicingWhirlSpiral::TryCreateFireballs() {
    const Ref<PlayerSpecialSkills> skills = Caster ? Caster->PSkills : nullptr;
    // While any of the player's earlier fireballs remain, a new whirl adds none to them.
    if (!skills || WhirlFireball::FireballsByPlayer(*skills) > 0) return;
    const std::uint32_t count = skills->SkillLevel("fireball whirl");
    for (std::uint32_t i = 0; i < count; ++i) {
        const Vec3 offset = i < FireballOffsets.size() ? FireballOffsets[i] : Vec3(0);
        // The spiral owns the load: a fireball that comes after it, or after the caster's skills, is never made.
        InstantiateAsync(this, Fireball_template, Placement(skills->Position() + offset),
                         [skills](const Ref<WhirlFireball>& fireball) {
                             // The skills were there when the load began, but it ends later, so
                             // they are tested again.
                             if (!skills) return fireball->DestroyObject();
                             fireball->Init(skills);
                         });
    }
}

}  // namespace vh
