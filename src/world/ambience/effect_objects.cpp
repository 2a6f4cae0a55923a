/*
 * Times, varies, spawns and relays visual effects through four components that do not depend on
 * each other. Each acts once on an engine event, such as start, destruction or a change of
 * visibility, and keeps no running state.
 */
#include "world/ambience/effect_objects.h"

#include "core/asset_loader_extensions.h"
#include "engine/animation/animator.h"
#include "engine/base/random.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"

namespace vh {

VH_DESCRIBE(AnimationAutoDestroy, Component, Delay)
VH_DESCRIBE(AnimationStateRandomCycleOffsetter, Component, OffsetParamName)
VH_DESCRIBE(CreateEffect, Component, Effect_asset, PositionOffset, CreateOnDestroyed)

void AnimationAutoDestroy::OnStart() {
    const Ref<Animator> animator = Get<Animator>();
    const float length = animator ? animator->State(0).Length : 0;
    // An animation of 1.5 seconds with a Delay of 0.5 is destroyed after 2; without an animator
    // only the Delay counts.
    DestroyObject(length + Delay);
}

void AnimationStateRandomCycleOffsetter::OnStart() {
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetFloat(OffsetParamName, Random::Value());
}

void CreateEffect::OnStart() {
    if (!CreateOnDestroyed) Create();
}

void CreateEffect::OnDestroy() {
    // A scene that unloads or a game that quits breaks nothing, and must leave nothing behind.
    if (!CreateOnDestroyed || Scenes::IsUnloading() || Engine::IsQuitting()) return;
    Create();
}

void CreateEffect::Create() {
    // The place is worked out at the call, since on the OnDestroy path this object is going away.
    // With no asset set, nothing is made.
    if (Effect_asset) InstantiateAsync(Effect_asset, Placement(Position() + PositionOffset));
}

void PropagateVisibleMessagesToParent::OnBecameVisible() {
    if (const Ref<Object> parent = Parent()) parent->Notify([](Component& each) { each.OnBecameVisible(); });
}

void PropagateVisibleMessagesToParent::OnBecameInvisible() {
    if (const Ref<Object> parent = Parent()) parent->Notify([](Component& each) { each.OnBecameInvisible(); });
}

}  // namespace vh
