/*
 * Reacts to pressure plates: a wall rises and sinks, a clock hand turns, creatures are asked for,
 * a tree sings and trumpets blow. Each component subscribes to its plates' PressChangeDispatcher
 * in OnStart, then acts on the boolean it carries or on a fresh look at the plates. The wall and
 * the clock work through routines held in tasks, which are cancelled when a new event replaces
 * them; the others act at once.
 */
#include "world/switches/switch_listeners.h"

#include <algorithm>

#include "core/shaker.h"
#include "enemies/enemy_spawn_point.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/fields.h"
#include "session/network_service.h"
#include "world/switches/stand_on_switch.h"

namespace vh {

VH_DESCRIBE(RaisingSwitchWall, Component, MovingVelcity, Switches)
VH_DESCRIBE(SwitchClockTimer, Component, Hand, Switch)
VH_DESCRIBE(SwitchSpawner, Component, Switches, SpawnOffset)
VH_DESCRIBE(SingingLogHeadTree, Component, Switch)
VH_DESCRIBE(WoodMusicalPlatform, Component, MusicNote, TrumpetsToPlay)

bool AreAllPressed(const std::vector<Ref<StandOnSwitch>>& switches) {
    // A null entry counts as not pressed, so a list that holds one does not pass.
    return std::all_of(switches.begin(), switches.end(),
                       [](const Ref<StandOnSwitch>& plate) { return plate && plate->IsPressed(); });
}

void RaisingSwitchWall::OnStart() {
    OriginalY = Position().y;
    for (const Ref<StandOnSwitch>& plate : Switches) {
        if (plate) plate->PressChangeDispatcher.Add(this, &RaisingSwitchWall::OnPressChange);
    }
}

void RaisingSwitchWall::OnPressChange(bool pressed) {
    // A press that leaves another plate up ends here, and a descent already running goes on.
    if (pressed && !AllSwitchesPressed()) {
        Shaker::StartShake(TheObject(), ShakeSteps, ShakeMagnitude);
        return;
    }
    // Both directions set the velocity of the same body, so no more than one of them may run.
    Rising.Cancel();
    Lowering.Cancel();
    if (pressed) {
        Rising = Run(Rise());
    } else {
        // Reached on a release even if the wall never rose; at its rest height it skips the loop
        // in Sink and halts at once.
        Lowering = Run(Sink());
    }
}

Routine RaisingSwitchWall::Rise() {
    const Ref<RigidBody> body = Get<RigidBody>();
    const Ref<AudioSource> audio = Get<AudioSource>();
    // Freed for the climb; Halt makes it kinematic again on arrival.
    if (body) body->IsKinematic = false;
    if (audio) audio->Play();
    const Ref<Collider> collider = Get<Collider>();
    // Extents are half sizes: with a rest height of 10 and an extent of 1.5, the target is 13.
    // Without a collider the target is the rest height, and the wall stays where it is.
    const float target = OriginalY + (collider ? 2 * collider->WorldBounds().Extents.y : 0);
    while (Position().y < target) {
        if (body) body->SetVelocity({0, MovingVelcity, 0});
        co_await NextStep();
    }
    // The last step may carry it past the target, so the height is set back exactly.
    if (Position().y > target) SetPosition({Position().x, target, Position().z});
    Halt();
}

Routine RaisingSwitchWall::Sink() {
    const Ref<RigidBody> body = Get<RigidBody>();
    const Ref<AudioSource> audio = Get<AudioSource>();
    if (body) body->IsKinematic = false;
    if (audio) audio->Play();
    while (Position().y > OriginalY) {
        if (body) body->SetVelocity({0, -MovingVelcity, 0});
        co_await NextFrame();
    }
    if (Position().y < OriginalY) SetPosition({Position().x, OriginalY, Position().z});
    Halt();
}

void RaisingSwitchWall::Halt() {
    const Ref<RigidBody> body = Get<RigidBody>();
    if (body) {
        body->SetVelocity(Vec3(0));
        body->IsKinematic = true;
    }
    if (const Ref<AudioSource> audio = Get<AudioSource>()) audio->Stop();
}

void SwitchClockTimer::OnStart() {
    if (Switch) Switch->PressChangeDispatcher.Add(this, &SwitchClockTimer::OnPressChange);
}

void SwitchClockTimer::OnPressChange(bool pressed) {
    // A release needs no handling, since the routines watch the plate themselves.
    if (!pressed) return;
    Counting.Cancel();
    Counting = Run(WaitForEmptyPlate());
}

Routine SwitchClockTimer::WaitForEmptyPlate() {
    do {
        co_await NextStep();
        // Tested after each wait, since the plate may be gone by then.
        if (!Switch) co_return;
    } while (Switch->NumObjectsOnMe() > 0);
    Counting = Run(TurnHand());
}

Routine SwitchClockTimer::TurnHand() {
    const double started = Time::Now();
    float ratio = 0;
    for (;;) {
        if (!Switch || !Hand) co_return;
        Hand->SetLocalAngles(Lerp(Vec3(0), Vec3(0, 0, -360), ratio));
        const float hold = Switch->StickDownTime;
        // With a hold of 4, an elapsed time of 1 gives 0.25, which puts the hand at -90 degrees in
        // the next pass. A hold of 0 counts as finished, which avoids dividing by zero.
        ratio = hold > 0 ? static_cast<float>((Time::Now() - started) / hold) : 1;
        // Someone who steps back on during the hold raises no press event, because the plate has
        // not come up. The count is therefore polled here, and the wait begins again with the hand
        // at its start.
        if (Switch->NumObjectsOnMe() > 0) {
            Hand->SetLocalAngles(Vec3(0));
            Counting = Run(WaitForEmptyPlate());
            co_return;
        }
        if (ratio >= 1) co_return;
        co_await NextFrame();
    }
}

void SwitchSpawner::OnCreate() {
    // Without a spawn point on the object, the described offset stands.
    if (const Ref<EnemySpawnPoint> point = Get<EnemySpawnPoint>()) SpawnOffset = point->SpawnOffset;
}

void SwitchSpawner::OnStart() {
    for (const Ref<StandOnSwitch>& plate : Switches) {
        if (plate) plate->PressChangeDispatcher.Add(this, &SwitchSpawner::OnPressChange);
    }
}

void SwitchSpawner::OnPressChange() {
    // Called for presses and releases alike; after a release the plate that rose fails this test,
    // so a send follows only a press.
    if (!AreAllSwitchesPressed()) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Without a connection the request is dropped, not kept for later.
    if (!service || !service->IsConnected()) return;
    const Vec3 at = Position() + SpawnOffset;
    service->Send("switchSpawnE", at.x, at.y, at.z);
}

void SingingLogHeadTree::OnStart() {
    if (Switch) Switch->PressChangeDispatcher.Add(this, &SingingLogHeadTree::OnPressChange);
}

void SingingLogHeadTree::OnPressChange(bool pressed) {
    // Both changes are passed on, so the flag falls again when the plate rises.
    if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("sing", pressed);
}

void WoodMusicalPlatform::OnStart() {
    if (const Ref<StandOnSwitch> plate = Get<StandOnSwitch>()) {
        plate->PressChangeDispatcher.Add(this, &WoodMusicalPlatform::OnPressChange);
    }
}

void WoodMusicalPlatform::OnPressChange(bool pressed) {
    if (!pressed) return;
    for (const Ref<Object>& trumpet : TrumpetsToPlay) {
        if (!trumpet) continue;
        // Animation and sound are independent: a trumpet that lacks one still does the other.
        if (const Ref<Animator> animator = trumpet->Get<Animator>()) animator->Play("playing sound");
        if (const Ref<AudioSource> audio = trumpet->Get<AudioSource>()) audio->PlayOnce(MusicNote);
    }
}

}  // namespace vh
