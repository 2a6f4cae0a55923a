/*
 * Creates a wizard's portals, clouds, breath and protective fields from templates and hands them
 * their caster through Init. Portals, clouds and breath come straight from the call that asks for
 * them, apart from a short delay for the second hand. The force field takes a longer way:
 * SummonForceField only sends "fField", and OnMessage builds the field when a message of that type
 * names this wizard, so the caster's own client waits for it too. PStats is filled in OnStart;
 * until then portals, clouds and new breath are not made.
 */
#include "combat/wizard/wizard_controller.h"

#include <span>

#include "backend/message.h"
#include "combat/wizard/electric_field.h"
#include "combat/wizard/force_field.h"
#include "combat/wizard/magic_breathe.h"
#include "combat/wizard/magic_orbs_field.h"
#include "combat/wizard/storm_cloud.h"
#include "combat/wizard/wizard_aiming_portal.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/looks/player_front_back_controller.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh {
namespace {

constexpr float PortalLift = 0.05f, PortalLead = 1;
constexpr double SecondHandDelay = 0.2;
constexpr float StormCloudHeight = 5;
constexpr std::uint8_t MostClouds = 2;

// Levels 1 to 3 have their own fan and any other level gets stage 0, so a further stage needs a
// case here. The span only views the static arrays and owns nothing.
std::span<const std::int16_t> AnglesForLevel(std::uint32_t level) {
    switch (level) {
        case 1: return WizardController::BASIC_ATTACK_STAGE1_ANGLES;
        case 2: return WizardController::BASIC_ATTACK_STAGE2_ANGLES;
        case 3: return WizardController::BASIC_ATTACK_STAGE3_ANGLES;
        default: return WizardController::BASIC_ATTACK_STAGE0_ANGLES;
    }
}

}  // namespace

VH_DESCRIBE(WizardController, Component, StormCloud_template, ForceField_template, OrbField_template,
            FireOrbField_template, ElectricField_template, MagicBreathe_template, BasicAttackPortal,
            CreateBasicAttackChargePortals, CreateChargePortalsForSecondaryWeapon, SummonStormCloud,
            CheckSummonMagicBreathe, SummonForceField)

void WizardController::OnCreate() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &WizardController::OnMessage);
}

void WizardController::OnStart() { PStats = Get<PlayerStatsEquips>(); }

void WizardController::CreateBasicAttackChargePortals() {
    if (!PStats) return;
    // A shield takes the primary hand's place: no primary portals appear, and the second hand
    // casts without the 0.2 second wait.
    const bool shield = PStats->IsUsingShield();
    if (!shield) CreatePortals(true);
    if (PStats->SecondaryWeaponClassType() == WeaponStat::ClassType::Wizard)
        After(shield ? 0 : SecondHandDelay, &WizardController::CreateChargePortalsForSecondaryWeapon);
}

void WizardController::CreateChargePortalsForSecondaryWeapon() { CreatePortals(false); }

void WizardController::CreatePortals(bool primary) {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    if (!BasicAttackPortal || !skills) return;
    const Ref<Collider> body = Get<CapsuleCollider>();
    // Portals start just above the feet; without a capsule the object's own height stands in.
    const float bottom = body ? body->WorldBounds().Min().y : Position().y;
    const Ref<PlayerFrontBackController> facing = Get<PlayerFrontBackController>();
    const bool right = facing ? facing->FacingRight() : Scale().x > 0;
    for (const std::int16_t angle : AnglesForLevel(skills->SkillLevel("crucial mp"))) {
        const Ref<Object> portal =
            Instantiate(BasicAttackPortal, Placement({Position().x, bottom + PortalLift, Position().z}));
        // Facing left mirrors the fan: 30 becomes -30. The turn must come before the step ahead,
        // which follows the portal's own forward direction.
        portal->SetAngles({0, right ? angle : -angle, 0});
        portal->Move(portal->Forward() * PortalLead);
        portal->Require<WizardAimingPortal>()->Init(this, primary);
    }
}

void WizardController::SummonStormCloud() {
    // With two clouds out, a further request is dropped, not queued.
    if (!PStats || !StormCloud_template || StormCloud::NumActiveClouds(*PStats) >= MostClouds) return;
    const Ref<Object> cloud =
        Instantiate(StormCloud_template, Placement(Position() + Vec3(0, StormCloudHeight, 0), NoRotation));
    cloud->Require<StormCloud>()->Init(Get<PlayerSpecialSkills>());
}

void WizardController::CheckSummonMagicBreathe() {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    // Calls made while a breath is active create no more. A shield gives one breath, marked as not
    // primary; otherwise there is a primary one, plus a second for a wizard's weapon in the other
    // hand.
    if (PStats && skills && MagicBreathe_template && MagicBreathe::GetActiveBreathes(*skills) == 0) {
        const bool shield = PStats->IsUsingShield();
        Instantiate(MagicBreathe_template)->Require<MagicBreathe>()->Init(skills, !shield);
        if (PStats->SecondaryWeaponClassType() == WeaponStat::ClassType::Wizard && !shield)
            Instantiate(MagicBreathe_template)->Require<MagicBreathe>()->Init(skills, false);
    }
    // A second routine running alongside would add the same frame's time to TimeUsingMagicBreathe
    // twice.
    if (!m_BreathingRoutineRunning) Run(CountBreathingTime());
}

Routine WizardController::CountBreathingTime() {
    const Ref<Animator> animator = Get<Animator>();
    // Leaving before the flag is set lets a later call try again.
    if (!animator) co_return;
    m_BreathingRoutineRunning = true;
    // The animator may be gone after a wait, so it is tested anew each frame.
    while (animator && animator->State().Is("Magic Breathing")) {
        TimeUsingMagicBreathe += static_cast<float>(Time::Delta());
        animator->SetFloat("timeUsingBreathe", TimeUsingMagicBreathe);
        co_await NextFrame();
    }
    TimeUsingMagicBreathe = 0;
    if (animator) animator->SetFloat("timeUsingBreathe", 0);
    m_BreathingRoutineRunning = false;
}

void WizardController::SummonForceField() {
    if (ActiveForceField) return;
    if (const Ref<NetworkService> service = Get<NetworkService>()) service->Send("fField");
}

bool WizardController::OnMessage(const Message& message) {
    if (message.Type() != "fField" || message.GetString(0, "") != Name()) return false;
    // A repeated message still counts as handled but does not build a second field.
    if (!ActiveForceField) StartForceField();
    return true;
}

void WizardController::StartForceField() {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    if (!ForceField_template || !skills) return;
    ActiveForceField = Instantiate(ForceField_template, Placement(TheObject()))->Require<ForceField>();
    ActiveForceField->Init(skills);
    AddAttackFields();
}

// Expects the skills to exist and ActiveForceField to be set, as StartForceField ensures; neither
// is checked here.
void WizardController::AddAttackFields() {
    const Ref<PlayerSpecialSkills> skills = Get<PlayerSpecialSkills>();
    // Fire orbs come only with the orbs, and the shocks only with both.
    if (skills->SkillLevel("orb field") == 0 || !OrbField_template) return;
    Instantiate(OrbField_template, Placement(Position()))->Require<MagicOrbsField>()->Init(skills);
    // With orbs at level 2, fire at 0 and electric at 1, the caster gets only the plain orbs.
    if (skills->SkillLevel("fire field") == 0 || !FireOrbField_template) return;
    Instantiate(FireOrbField_template, Placement(Position()))->Require<MagicOrbsField>()->Init(skills);
    if (skills->SkillLevel("electric field") == 0 || !ElectricField_template) return;
    Instantiate(ElectricField_template, Placement(Position()))
        ->Require<ElectricField>()
        ->Init(skills, ActiveForceField->ForceFieldFullScale());
}

}  // namespace vh
