/*
 * Moves a portal forward every frame and watches the caster's animator for the end of "Casting
 * Hold". The first frame outside that state releases it, once: a primary portal bursts
 * immediately, a secondary one through a timer, and BlowUp may leave a damaging blast before it
 * removes the portal.
 */
#include "combat/wizard/wizard_aiming_portal.h"

#include "combat/effects/damaging_explosion.h"
#include "combat/wizard/wizard_controller.h"
#include "core/destroy_along_with.h"
#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"

namespace vh {
namespace {

constexpr float OneHandScale = 0.8f;
constexpr double SecondHandDelay = 0.2;
const Vec3 BurstLift{0, 0.5f, 0};

}  // namespace

VH_DESCRIBE(WizardAimingPortal, Component, Explosion_template, Caster, Primary, BlowUp)

void WizardAimingPortal::Init(const Ref<WizardController>& caster, bool primary) {
    m_Controller = caster;
    Caster = caster ? caster->Get<Animator>() : Ref<Animator>();
    Primary = primary;
    DestroyAlongWith::Bind(*this, caster ? caster->TheObject() : Ref<Object>());
    const Ref<PlayerStatsEquips> stats = caster ? caster->Get<PlayerStatsEquips>() : Ref<PlayerStatsEquips>();
    if (stats && !stats->IsUsingTwoHander()) SetScale(OneHandScale);
}

void WizardAimingPortal::OnFrame() {
    // The portal keeps flying after its release, so the second hand's wait of 0.2 seconds carries
    // it about 1 unit further.
    Move(Forward() * (DISTANCE_PER_SECOND * static_cast<float>(Time::Delta())));
    if (m_Released || (Caster && Caster->State().Is("Casting Hold"))) return;
    m_Released = true;
    if (Primary) return BlowUp();
    const Ref<PlayerStatsEquips> stats =
        m_Controller ? m_Controller->Get<PlayerStatsEquips>() : Ref<PlayerStatsEquips>();
    // With a shield there is no primary burst to follow, so the wait is dropped.
    After(stats && stats->IsUsingShield() ? 0 : SecondHandDelay, &WizardAimingPortal::BlowUp);
}

void WizardAimingPortal::BlowUp() {
    // The timer may fire when the portal is already on its way out, and that must not leave
    // another blast.
    if (IsBeingDestroyed()) return;
    // What this client does not see bursts without a blast, and so hurts nobody from here.
    if (IsOnScreen(*this) && Explosion_template && m_Controller) {
        const Ref<Object> blast = Instantiate(Explosion_template, Placement(Position() + BurstLift));
        blast->Require<DamagingExplosion>()->Init(m_Controller->Get<PlayerOtherData>(), Primary, true);
    }
    DestroyObject();
}

}  // namespace vh
