/*
 * Runs a physics step as a chain of stages that hand results on through `Touches`, `LastTouches`,
 * `Ended` and `Approaching`. Forces come first, then near pairs are sorted into touches and
 * approaching pairs, and touches are matched by name with the last step's. The solver then settles
 * velocities, fast bodies are cut short, water is worked out, and the bodies advance. Components
 * hear of it at the end. Each stage reads what an earlier one left, so the order in `Step`
 * matters.
 */
#include "engine/physics/simulation.h"

#include "engine/base/time.h"
#include "engine/physics/contact.h"
#include "engine/physics/water_volume.h"

namespace vh::physics {
namespace {

constexpr std::string_view RulesAddress = "physics";
/// A body that is stopped short ends this deep in the obstacle, which is deeper than it rests in the ground: the next
/// piece of the same ground then never stops it.
constexpr float ImpactDepth = 0.004f;

RunLocal<Simulation> TheSimulation;

using Callback = void (Component::*)(const Contact&);

// Tells whether one step's travel exceeds the thinner form, so that the pair could pass through
// each other between two steps. With thicknesses 0.1 and 1, a travel of 0.2 is fast.
bool IsFast(Vec3 travel, const Proxy& a, const Proxy& b) {
    return Length(travel) > std::min(a.Form.Thickness(), b.Form.Thickness());
}

bool IsSimulated(const Proxy& proxy) { return proxy.Body && !proxy.Body->Body.IsKinematic; }

/// An overlap now, or on the way here for something fast enough to have passed right through.
Gaps FindTriggerGaps(const Proxy& a, const Proxy& b) {
    Gaps gaps = a.Box.Intersects(b.Box) ? FindGaps(a.Form, b.Form, 0) : Gaps();
    const Vec3 travel = a.LastTravel() - b.LastTravel();
    if (gaps.Count > 0 || !IsFast(travel, a, b)) return gaps;
    // Seen from `b`, only `a` moves: it is set back by the relative travel and swept forward to
    // where it is now.
    ColliderShape before = a.Form;
    before.Center -= travel;
    const std::optional<Impact> impact = Sweep(before, travel, b.Form);
    // At fraction 0 the sweep starts out at the obstacle already, so the pair is not one that met
    // on the way.
    if (impact && impact->Fraction > 0) gaps.Add(impact->Where);
    return gaps;
}

void Tell(const Proxy& side, Callback callback, const Contact& contact) {
    const auto call = [&](Component& component) { (component.*callback)(contact); };
    const Ref<Object> object = side.Source->TheObject();
    const Ref<Object> body = side.Body ? side.Body->Body.TheObject() : nullptr;
    object->Notify(call);
    // A collider may sit on the body's own object, which must then hear of the contact once, not
    // twice.
    if (body && body != object) body->Notify(call);
}

void TellStay(const Proxy& side, bool isTrigger, const Contact& contact) {
    const Ref<Object> object = side.Source->TheObject();
    const Ref<Object> body = side.Body ? side.Body->Body.TheObject() : nullptr;
    object->NotifyStay(isTrigger, contact);
    if (body && body != object) body->NotifyStay(isTrigger, contact);
}

void TellBothOfStay(const Touch& touch) {
    // Callbacks for earlier touches may have destroyed or switched off a collider, so this is
    // asked again for each touch.
    if (!touch.IsIntact()) return;
    const Gap& gap = touch.Places.Items[0];
    TellStay(*touch.A, touch.IsTrigger(),
             {touch.SourceA, touch.SourceB, gap.Point, gap.Normal, touch.RelativeVelocity});
    TellStay(*touch.B, touch.IsTrigger(),
             {touch.SourceB, touch.SourceA, gap.Point, -gap.Normal, -touch.RelativeVelocity});
}

void TellBoth(const Touch& touch, Callback onTrigger, Callback onContact) {
    if (!touch.IsIntact()) return;
    const Callback callback = touch.IsTrigger() ? onTrigger : onContact;
    // There is a first place in every touch, because `Examine` adds none without gaps.
    const Gap& gap = touch.Places.Items[0];
    Tell(*touch.A, callback, {touch.SourceA, touch.SourceB, gap.Point, gap.Normal, touch.RelativeVelocity});
    // Each side gets the contact from its own view: its own collider first, with the normal and
    // velocity turned round for `B`.
    Tell(*touch.B, callback, {touch.SourceB, touch.SourceA, gap.Point, -gap.Normal, -touch.RelativeVelocity});
}

void Immerse(Proxy& swimmer, const Proxy& pool) {
    if (!swimmer.Body || swimmer.Source->IsTrigger()) return;
    const Ref<WaterVolume> water = pool.Source->Get<WaterVolume>();
    if (!water || !water->IsEnabled()) return;
    swimmer.Water = water;
    // How much of the swimmer's height is below the pool's top: a box from y 0 to 2 in a pool that
    // ends at 1.5 gives 0.75.
    const float share = InverseLerp(swimmer.Box.Min().y, swimmer.Box.Max().y, pool.Box.Max().y);
    // The greatest value wins instead of a sum, so several colliders of one body, or overlapping
    // pools, do not lift it twice.
    swimmer.Body->Buoyancy = std::max(swimmer.Body->Buoyancy, water->Buoyancy * share);
    swimmer.Body->WaterDrag = std::max(swimmer.Body->WaterDrag, water->Drag * share);
}

}  // namespace

Simulation& Simulation::OfThisRun() { return *TheSimulation; }

const PhysicsRules& Simulation::Rules() {
    if (!LoadedRules) {
        // The defaults go in first: they stand when there is no such asset, and the load is not
        // tried again on later calls.
        LoadedRules.emplace();
        if (Assets::Exists<PhysicsRules>(RulesAddress)) {
            Guard(RulesAddress, [this] { LoadedRules = *Assets::Get<PhysicsRules>(RulesAddress); });
        }
    }
    return *LoadedRules;
}

void Simulation::Step() {
    // Without bodies, touches left from the last step still need one more step, or their exits
    // would not be announced.
    if (Bodies.empty() && Touches.empty()) return;
    ApplyForces();
    FindTouches();
    MatchWithLastStep();
    ContactSolver.Solve(Touches);
    // Needs the solved velocities, and must set each `ClearShare` before the bodies advance.
    StopShortOfImpacts();
    Soak();
    for (Motion* body : Bodies) body->Advance();
    // Callbacks may change the scene, so they wait until the step is done with its bodies and
    // touches.
    Announce();
}

void Simulation::ApplyForces() {
    Colliders.Refresh();
    for (const Proxy* proxy : Colliders.Carried()) {
        if (proxy->Body->CanTurn() && !proxy->Source->IsTrigger()) proxy->Body->Weigh(proxy->Form);
    }
    const Vec3 gravity = Rules().Gravity;
    for (Motion* body : Bodies) body->ApplyForces(gravity);
}

void Simulation::FindTouches() {
    // Swapping keeps the memory of both lists in use from step to step.
    std::swap(Touches, LastTouches);
    Touches.clear();
    Approaching.clear();
    const PhysicsRules& rules = Rules();
    for (const auto& [a, b] : Colliders.NearPairs(rules)) {
        if (rules.Meet(a->Layer, b->Layer) && !ColliderIndex::IgnoreEachOther(*a, *b)) Examine(*a, *b);
    }
    // `MatchWithLastStep` walks both lists side by side and relies on this order; `LastTouches`
    // got it one step earlier.
    std::sort(Touches.begin(), Touches.end(), [](const Touch& a, const Touch& b) { return a.Name < b.Name; });
}

void Simulation::Examine(Proxy& a, Proxy& b) {
    const Touch::Key name = Touch::KeyOf(a, b);
    const bool isTrigger = name.second;
    // Two solids that no force can move have nothing to settle, but a trigger reports them all the
    // same.
    if (!isTrigger && !IsSimulated(a) && !IsSimulated(b)) return;
    const Gaps gaps = isTrigger ? FindTriggerGaps(a, b) : FindGaps(a.Form, b.Form, ContactReach);
    if (gaps.Count > 0) {
        // The relative velocity is taken before the solver runs, so callbacks learn how hard the
        // two met, not what was left afterwards.
        Touches.push_back({name, &a, &b, a.Source, b.Source, gaps, a.Velocity() - b.Velocity()});
    } else if (!isTrigger) {
        Approaching.emplace_back(&a, &b);
    }
}

// Merges two lists sorted by name. If the last step had 3, 5 and 8 and this one has 5, 8 and 9,
// then 3 has ended, 5 and 8 go on, and 9 stays new.
void Simulation::MatchWithLastStep() {
    Ended.clear();
    auto now = Touches.begin();
    for (const Touch& last : LastTouches) {
        while (now != Touches.end() && now->Name < last.Name) ++now;
        // The name includes whether the pair is a trigger, so a collider that changes from solid
        // to trigger ends one touch and begins another.
        if (now == Touches.end() || now->Name != last.Name) {
            Ended.push_back(last);
            continue;
        }
        now->IsNew = false;
        // Impulses belong to places by index. When the number of places changes they no longer
        // line up, and the solver starts from zero.
        if (now->Places.Count == last.Places.Count) now->Impulses = last.Impulses;
    }
}

// The body keeps its velocity, so that the next step sees the whole force of the impact.
void Simulation::StopShortOfImpacts() {
    for (const auto& [a, b] : Approaching) {
        const Vec3 travel = (a->Velocity() - b->Velocity()) * Time::StepLength;
        // Walkers in a crowd would stutter if they held each other up, and they cannot pass through each other anyway.
        if (a->CanYield() && b->CanYield() && !IsFast(travel, *a, *b)) continue;
        // The faster one is swept and the other held still, so the travel is relative and changes
        // sign when `b` is the one that moves.
        const bool aMoves = Length(a->Velocity()) >= Length(b->Velocity());
        const std::optional<Impact> impact =
            aMoves ? Sweep(a->Form, travel, b->Form, ImpactDepth) : Sweep(b->Form, -travel, a->Form, ImpactDepth);
        Motion* const mover = aMoves ? a->Body : b->Body;
        // A body may approach several obstacles, and the nearest decides: fractions of 0.7 and 0.4
        // leave 0.4.
        if (impact && mover) mover->ClearShare = std::min(mover->ClearShare, impact->Fraction);
    }
}

void Simulation::Soak() {
    // Everything that touched in the last step is dried first, so a swimmer that has left its pool
    // does not keep the old `Water`. A proxy is followed only while its collider still exists.
    for (const Touch& last : LastTouches) {
        if (last.SourceA) last.A->Water = nullptr;
        if (last.SourceB) last.B->Water = nullptr;
    }
    // Leaving comes after the drying, so that swimmers also lose a volume that was the last one.
    if (!WaterVolume::AnyExists()) return;
    for (const Touch& touch : Touches) {
        if (!touch.IsTrigger()) continue;
        // Either side may be the pool, so both ways round are tried; `Immerse` returns at once
        // where the roles do not fit.
        Immerse(*touch.A, *touch.B);
        Immerse(*touch.B, *touch.A);
    }
}

void Simulation::Announce() {
    for (const Touch& touch : Ended) TellBoth(touch, &Component::OnTriggerExit, &Component::OnContactExit);
    for (const Touch& touch : Touches) {
        if (touch.IsNew) {
            TellBoth(touch, &Component::OnTriggerEnter, &Component::OnContactEnter);
        } else {
            TellBothOfStay(touch);
        }
    }
}

}  // namespace vh::physics
