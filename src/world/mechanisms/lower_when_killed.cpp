/*
 * Sinks an object step by step when its DamageableObject reports a kill, and raises it when that
 * reports a revival. Each of the two handlers cancels both tasks before it starts its own, so Sink
 * and Rise do not work against each other. IceGyroid stands apart: it plays an animation when its
 * network message arrives.
 */
#include "world/mechanisms/lower_when_killed.h"

#include "backend/message.h"
#include "engine/animation/animator.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "world/objects/damageable_object.h"

namespace vh {

VH_DESCRIBE(LowerWhenKilled, Component, LowerDistance, LowerIncrements, OnKilled, OnRevived)

void LowerWhenKilled::OnStart() {
    OriginalY = Position().y;
    if (const Ref<DamageableObject> breakable = Get<DamageableObject>()) {
        breakable->OnKilledDispatcher.Add(this, &LowerWhenKilled::OnKilled);
        breakable->OnRevivedDispatcher.Add(this, &LowerWhenKilled::OnRevived);
    }
}

void LowerWhenKilled::OnKilled() {
    Raising.Cancel();
    Lowering.Cancel();
    Lowering = Run(Sink());
}

void LowerWhenKilled::OnRevived() {
    // Sink ends by switching the object off, so it has to be on again for the rise to show.
    TheObject()->SetActive(true);
    Lowering.Cancel();
    Raising.Cancel();
    Raising = Run(Rise());
}

Routine LowerWhenKilled::Sink() {
    // The depth counts from OriginalY, so a kill halfway through a rise sinks only what is left.
    // By default 2 units at 0.02 take about 100 steps, while the rise at 0.06 takes about 34.
    while (Position().y > OriginalY - LowerDistance) {
        Move({0, -LowerIncrements, 0});
        co_await NextStep();
    }
    TheObject()->SetActive(false);
}

Routine LowerWhenKilled::Rise() {
    while (Position().y < OriginalY) {
        Move({0, RaiseIncrements, 0});
        co_await NextStep();
    }
}

void IceGyroid::OnStart() {
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &IceGyroid::OnServerMessage);
}

void IceGyroid::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

bool IceGyroid::OnServerMessage(const Message& message) {
    if (message.Type() != "iceGyroidSpit") return false;
    if (const Ref<Animator> animator = Get<Animator>()) animator->Play("Spit");
    return true;
}

}  // namespace vh
