#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <deque>

#include "engine/physics/touch.h"

namespace vh::physics {

/// Hands a step's solid touches to Bullet, and gives the bodies the velocities and corrections that it finds.
class Solver {
public:
    Solver();

    void Solve(std::vector<Touch>& touches);

private:
    /// A touch of something that yields against something that does not.
    struct Support {
        const Proxy* Mover;
        Touch* Source;
        /// Turns the touch's normals towards the mover.
        float Side;

        Vec3 Normal() const { return Source->Places.Items[0].Normal * Side; }
        Vec3 Point(std::size_t index) const;
        bool IsHiddenBy(const Support& other) const;
    };

    void AddSupports();
    void AddTouch(Touch& touch);
    btRigidBody& StandIn(const Proxy& proxy);
    void ReadResults();

    btSequentialImpulseConstraintSolver Bullet;
    btContactSolverInfo Settings;
    btRigidBody Immovable{0, nullptr, nullptr};

    // The pools only grow; the lists say how much of them this step uses.
    std::deque<btRigidBody> BodyPool;
    std::deque<btPersistentManifold> ManifoldPool;
    std::vector<btCollisionObject*> Bodies;
    std::vector<btPersistentManifold*> Manifolds;
    std::vector<Motion*> Motions;
    std::vector<Touch*> Touches;
    std::vector<Support> Supports;
};

}  // namespace vh::physics
