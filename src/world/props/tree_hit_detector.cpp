/*
 * Swaps the leaf emitter's rate for EmissionAmountWhenHit when a blade's trigger contact reaches a
 * visible tree, and counts physics steps until the old rate returns. The rate to return to is read
 * once at start, before a burst can change it, and is shared by both ends of the burst.
 */
#include "world/props/tree_hit_detector.h"

#include "engine/particles/particle_system.h"
#include "engine/physics/contact.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"
#include "world/props/weapon_names.h"

namespace vh {

VH_DESCRIBE(TreeHitDetector, Component, HitEffect_template, EmissionAmountWhenHit, SetParticleEmissionRate)

void TreeHitDetector::OnStart() {
    Leaves = FindInChildren<ParticleSystem>();
    if (Leaves) OriginalEmissionsRate = Leaves->Rate;
    SetEnabled(IsOnScreen(*this));
}

bool TreeHitDetector::IsSeen() const {
    for (const Ref<Renderer>& drawing : FindAllInChildren<Renderer>()) {
        if (drawing->IsVisible()) return true;
    }
    return false;
}

void TreeHitDetector::SetParticleEmissionRate(float rate) {
    if (Leaves) Leaves->Rate = rate;
}

void TreeHitDetector::OnTriggerEnter(const Contact& contact) {
    if (!contact.Other || !WeaponNames::IsBlade(contact.Other->Name()) || !IsSeen()) return;
    SetParticleEmissionRate(static_cast<float>(EmissionAmountWhenHit));
    // A hit during a burst starts the count over, so the burst is measured from the latest hit.
    EmittingShakeCounter = 0;
    EmittingLargeAmount = true;
    if (HitEffect_template && contact.Own) {
        Vec3 point = contact.Own->WorldBounds().ClosestPoint(contact.Other->Position());
        point.z -= EffectLift;
        Instantiate(HitEffect_template, Placement(point));
    }
}

void TreeHitDetector::OnStep() {
    if (!EmittingLargeAmount) return;
    // The count is raised before the comparison: steps 1 to 10 keep the burst going and step 11
    // ends it.
    if (++EmittingShakeCounter > BurstSteps) {
        EmittingLargeAmount = false;
        SetParticleEmissionRate(OriginalEmissionsRate);
    }
}

}  // namespace vh
