/*
 * Compares one physics step of the engine with the same scene built on Bullet by hand. Both sides
 * take places and velocities from StartOf and VelocityOf and warm up for the same number of steps,
 * so a change to one scene has to be made in the other. The engine's side also fails when a
 * warmed-up step allocates.
 */
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <btBulletDynamicsCommon.h>

#include <deque>

#include "allocations.h"
#include "comparison.h"
#include "engine/base/time.h"
#include "engine/engine.h"
#include "engine/physics/bullet.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"

// A crowd of capsules walks to and fro, bumping into each other. Each carries a trigger that reaches its neighbours.
namespace vh::bench {
namespace {

using physics::ToBullet;

constexpr int WalkerCount = 300;
constexpr int WarmUpSteps = 100;
constexpr float Radius = 0.4f, Height = 2, Reach = 0.9f;
const Vec3 GroundSize{400, 1, 400}, GroundCenter{0, -0.5f, 0};

// Rows of 20, two units apart. The integer division comes first: walker 45 stands at x = 10, z =
// 4.
Vec3 StartOf(int walker) { return Vec3(walker % 20 * 2, Height / 2, walker / 20 * 2); }

// The walker's number is its heading in radians, turned about after 25 steps: walker 0 goes along
// x at 3 for steps 0 to 24, then at -3. The falling speed is passed through so that gravity is not
// undone.
Vec3 VelocityOf(int walker, int step, float falling) {
    const float heading = static_cast<float>(walker) + (step / 25 % 2 == 0 ? 0 : Pi);
    return {3 * std::cos(heading), falling, 3 * std::sin(heading)};
}

struct CrowdWalker final : Component {
    void OnStep() override { Body->SetVelocity(VelocityOf(Number, Steps++, Body->Velocity().y)); }
    void OnTriggerEnter(const Contact&) override { ++Calls; }
    void OnTriggerStay(const Contact&) override { ++Calls; }
    void OnContactStay(const Contact&) override { ++Calls; }

    Ref<RigidBody> Body;
    int Number = 0, Steps = 0;
    long Calls = 0;
};

void StepOfEngine(benchmark::State& state) {
    Engine engine({});
    Object::Create("ground", GroundCenter)->Add<BoxCollider>()->SetSize(GroundSize);
    for (int i = 0; i < WalkerCount; ++i) {
        const Ref<CrowdWalker> walker = Object::Create("walker", StartOf(i))->Add<CrowdWalker>();
        walker->Number = i;
        walker->Body = walker->Add<RigidBody>();
        walker->Body->FrozenRotation = Axes::All();
        walker->Add<CapsuleCollider>()->SetRadius(Radius);
        const Ref<SphereCollider> trigger = walker->Add<SphereCollider>();
        trigger->SetTrigger(true);
        trigger->SetRadius(Reach);
    }
    const auto step = [] {
        Physics::BeginStep();
        World::OfThisRun().RunStepCallbacks();
        Physics::Simulate();
        Physics::Interpolate();
    };
    for (int i = 0; i < WarmUpSteps; ++i) step();
    // One more step, untimed, after the warm-up has had the allocations of the first steps. If it
    // allocates, the row is marked as failed and the loop below does not run.
    ExpectNoAllocation(state, step);
    for (auto _ : state) step();
}

void StepOfBullet(benchmark::State& state) {
    btBoxShape groundShape(ToBullet(GroundSize / 2.0f));
    // Bullet counts the height between the centres of the caps: 2 - 0.8 = 1.2.
    btCapsuleShape capsule(Radius, Height - 2 * Radius);
    btSphereShape sphere(Reach);
    btRigidBody ground(0, nullptr, &groundShape);
    std::deque<btRigidBody> bodies;
    std::deque<btGhostObject> triggers;

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // Declared after the bodies, triggers and shapes, so that it is destroyed first, while they
    // still exist.
    btDiscreteDynamicsWorld world(&dispatcher, &broadphase, &solver, &configuration);
    ground.getWorldTransform().setOrigin(ToBullet(GroundCenter));
    world.addRigidBody(&ground);
    for (int i = 0; i < WalkerCount; ++i) {
        btRigidBody& body = bodies.emplace_back(1.0f, nullptr, &capsule);
        body.getWorldTransform().setOrigin(ToBullet(StartOf(i)));
        body.setAngularFactor(0);
        body.setActivationState(DISABLE_DEACTIVATION);
        world.addRigidBody(&body);
        btGhostObject& trigger = triggers.emplace_back();
        trigger.setCollisionShape(&sphere);
        trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
        trigger.setWorldTransform(body.getWorldTransform());
        // A trigger sits around its own walker and would otherwise overlap it in each step.
        trigger.setIgnoreCollisionCheck(&body, true);
        world.addCollisionObject(&trigger);
    }
    int steps = 0;
    const auto step = [&] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const float falling = bodies[i].getLinearVelocity().y();
            bodies[i].setLinearVelocity(ToBullet(VelocityOf(static_cast<int>(i), steps, falling)));
            // A ghost does not follow a body by itself, so it is put there before the step.
            triggers[i].setWorldTransform(bodies[i].getWorldTransform());
        }
        world.stepSimulation(Time::StepLength, 0);
        ++steps;
    };
    for (int i = 0; i < WarmUpSteps; ++i) step();
    for (auto _ : state) step();
}

const Comparison Step{"a physics step of 300 walkers", "bare Bullet", 1.5, StepOfEngine, StepOfBullet};

}  // namespace
}  // namespace vh::bench
