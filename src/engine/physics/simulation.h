#pragma once

#include "engine/physics/physics_rules.h"
#include "engine/physics/solver.h"

namespace vh::physics {

/// The bodies and colliders of a run, and the order of a step. Game code uses `Physics` instead.
class Simulation {
public:
    static Simulation& OfThisRun();

    void Step();
    const PhysicsRules& Rules();

    ColliderIndex Colliders;
    std::vector<Motion*> Bodies;
    /// When set, gathers where each ray, sweep and overlap went, for weighing what the game asks of the physics.
    std::vector<std::pair<Vec3, Vec3>>* CastRecord = nullptr;

private:
    void ApplyForces();
    void FindTouches();
    void Examine(Proxy& a, Proxy& b);
    void MatchWithLastStep();
    void StopShortOfImpacts();
    void Soak();
    void Announce();

    std::optional<PhysicsRules> LoadedRules;
    Solver ContactSolver;
    std::vector<Touch> Touches, LastTouches, Ended;
    /// Solid pairs that are near but do not touch yet.
    std::vector<ColliderIndex::Pair> Approaching;
};

}  // namespace vh::physics
