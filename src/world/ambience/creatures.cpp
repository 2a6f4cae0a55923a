/*
 * Steers butterflies by a timed acceleration and keeps a cloth's capsule list in step with the
 * players inside its trigger. The butterfly counts physics steps and compares them with multiples
 * of MoveInterval to choose its leg. The cloth's enter and exit handlers both clear out dead
 * references before they touch the list.
 */
#include "world/ambience/creatures.h"

#include "engine/base/random.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/shapes/cloth.h"
#include "engine/scene/fields.h"

namespace vh {

VH_DESCRIBE(ButterflyMovement, Component, MoveInterval, FlySpeed, FlapWingsUpward)
VH_DESCRIBE(ClothPlayerEnabler, Component, TheCloth)

void ButterflyMovement::OnStart() {
    RB = Get<RigidBody>();
    // Drawn from the interval set in the scene, before the next line replaces it, so butterflies
    // start at different points of the loop. A count beyond the new loop simply resets on the
    // first step.
    Counter = static_cast<std::uint32_t>(Random::Integer(0, static_cast<int>(4 * MoveInterval)));
    MoveInterval = static_cast<std::uint32_t>(Random::Integer(60, 240));
}

void ButterflyMovement::OnStep() {
    ++Counter;
    const std::uint32_t m = MoveInterval;
    // Each leg sets one axis; the other keeps what the leg before gave it, so the path is a loop.
    if (Counter < m) {
        MovementPower.x = FlySpeed;
        // The sign of the x scale mirrors the sprite to face its flight; taking the absolute value
        // first keeps its size.
        SetScaleX(std::abs(Scale().x));
    } else if (Counter < 2 * m) {
        MovementPower.z = FlySpeed;
    } else if (Counter < 3 * m) {
        MovementPower.x = -FlySpeed;
        SetScaleX(-std::abs(Scale().x));
    } else if (Counter < 4 * m) {
        MovementPower.z = -FlySpeed;
    } else if (Counter > 4 * m) {
        // With an interval of 60 the legs change at 60, 120 and 180; step 240 matches no branch
        // and keeps the last push, and 241 starts over.
        Counter = 0;
    }
    if (RB) RB->AddAcceleration(MovementPower);
}

void ButterflyMovement::FlapWingsUpward() {
    if (RB) RB->AddImpulse({0, static_cast<float>(Random::Integer(2, 10)), 0});
}

void ClothPlayerEnabler::OnStart() {
    if (!TheCloth) TheCloth = FindInChildren<Cloth>();
}

void ClothPlayerEnabler::ForgetTheGone() {
    if (TheCloth) std::erase_if(TheCloth->Capsules, [](const Ref<CapsuleCollider>& each) { return !each; });
}

void ClothPlayerEnabler::OnTriggerEnter(const Contact& contact) {
    if (!TheCloth || !contact.Other || !contact.Other->HasTag("Player")) return;
    ForgetTheGone();
    const Ref<CapsuleCollider> capsule = contact.Other->Get<CapsuleCollider>();
    if (!capsule) return;
    // Keeps a capsule in the list once, however often its player enters.
    if (std::find(TheCloth->Capsules.begin(), TheCloth->Capsules.end(), capsule) == TheCloth->Capsules.end()) {
        TheCloth->Capsules.push_back(capsule);
    }
}

void ClothPlayerEnabler::OnTriggerExit(const Contact& contact) {
    if (!TheCloth || !contact.Other || !contact.Other->HasTag("Player")) return;
    ForgetTheGone();
    if (const Ref<CapsuleCollider> capsule = contact.Other->Get<CapsuleCollider>())
        std::erase(TheCloth->Capsules, capsule);
}

}  // namespace vh
