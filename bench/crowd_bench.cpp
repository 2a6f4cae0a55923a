/*
 * Weighs the crowd's logic against plain Bullet and its drawing against plain OpenGL, along with
 * growth, stutter and memory. The crowds are made once, kept, and go on from where the last row
 * left them, so the rows share their state. BareWorld copies the crowd's colliders and a second of
 * its rays, and CrowdTriangles copies the triangles of one picture; the floors then replay those
 * copies. DrawCrowd also leaves its count of draw calls for the check that follows the row.
 */
#include <BulletCollision/CollisionDispatch/btGhostObject.h>
#include <GLES3/gl3.h>
#include <btBulletDynamicsCommon.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <deque>
#include <map>
#include <memory>

#include "comparison.h"
#include "crowd.h"
#include "engine/base/time.h"
#include "engine/physics/bullet.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/simulation.h"
#include "engine/platform/window.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/gpu/program.h"
#include "engine/render/gpu/shaders.h"
#include "engine/render/rendering.h"
#include "engine/render/screen.h"
#include "resident.h"

// The crowd of a busy area, against the least that its physics and its picture can cost.
namespace vh::bench {
namespace {

using physics::ToBullet;

constexpr int MostDrawCalls = 50;
// The name of the Stutter row spells out 100 as text, so the two have to change together.
constexpr int FramesWeighed = 100;

/// A crowd of each size lasts for the whole run, since making one takes seconds.
Crowd& CrowdOf(CrowdSize size) {
    static auto* crowds = new std::map<int, std::unique_ptr<Crowd>>;
    // The player count alone is the key, so two sizes that differ only in enemies or drops would
    // share a crowd. A constructor that throws leaves the entry empty, and the next call tries
    // again.
    std::unique_ptr<Crowd>& crowd = (*crowds)[size.Players];
    if (!crowd) crowd = std::make_unique<Crowd>(size, BuiltContent());
    crowd->TheEngine().MakeCurrent();
    return *crowd;
}

void SecondOf(benchmark::State& state, CrowdSize size) {
    Crowd& crowd = CrowdOf(size);
    for (auto _ : state) crowd.Second();
}

void SecondOfCrowd(benchmark::State& state) { SecondOf(state, {}); }
void SecondOfTenth(benchmark::State& state) { SecondOf(state, CrowdSize().Tenth()); }

/// The crowd's colliders as plain Bullet objects, and as many rays in a second as the crowd's game code asks for.
class BareWorld {
public:
    explicit BareWorld(Crowd& crowd) {
        // Rays collects what the crowd casts during this one second. The pointer is cleared again
        // because the crowd plays on, and later casts would lengthen the list that Second replays.
        physics::Simulation::OfThisRun().CastRecord = &Rays;
        crowd.Second();
        physics::Simulation::OfThisRun().CastRecord = nullptr;
        World.setGravity({0, -9.81f, 0});
        for (const Ref<Collider>& collider : Object::FindAllOfType<Collider>()) {
            if (collider->IsEnabledAndActive()) Add(*collider);
        }
        fmt::print("The crowd's physics: {} bodies, {} moving, {} triggers, {} rays a second\n", Bodies.size(),
                   Walkers.size(), Triggers.size(), Rays.size());
    }

    void Second() {
        // Counts on through the steps, each of which casts up to its share. With 120 rays and 50
        // steps, the first casts 2, the second 2, the third 3, and the last reaches 120 exactly,
        // because the multiplication comes before the division.
        std::size_t rays = 0;
        for (int step = 0; step < Time::StepsPerSecond; ++step) {
            // Set again in each step, since contacts and gravity would otherwise change the pace.
            for (const auto& [body, velocity] : Walkers) body->setLinearVelocity(velocity);
            // With no substeps allowed, Bullet takes one step of just this length.
            World.stepSimulation(Time::StepLength, 0);
            // The crowd's rays of a second, spread over its steps.
            for (const std::size_t due = Rays.size() * (step + 1) / Time::StepsPerSecond; rays < due; ++rays) {
                const btVector3 from = ToBullet(Rays[rays].first), to = ToBullet(Rays[rays].second);
                btCollisionWorld::ClosestRayResultCallback hit(from, to);
                World.rayTest(from, to, hit);
                benchmark::DoNotOptimize(hit.m_closestHitFraction);
            }
        }
    }

private:
    // The shape is rebuilt from the collider's world bounds and set down unrotated; what is
    // neither sphere nor capsule becomes a box.
    void Add(const Collider& collider) {
        const Bounds bounds = collider.WorldBounds();
        btCollisionShape* shape = nullptr;
        if (dynamic_cast<const SphereCollider*>(&collider)) {
            shape = &Shapes.emplace_back(std::make_unique<btSphereShape>(bounds.Extents.x)).operator*();
        } else if (dynamic_cast<const CapsuleCollider*>(&collider)) {
            const float radius = std::min(bounds.Extents.x, bounds.Extents.z);
            // Bullet measures a capsule between the centres of its caps: extents of 0.4, 1 and 0.4
            // give a radius of 0.4 and a middle of 1.2. One wider than it is tall would come out
            // negative, hence the zero.
            const float middle = std::max(0.0f, 2 * (bounds.Extents.y - radius));
            shape = &Shapes.emplace_back(std::make_unique<btCapsuleShape>(radius, middle)).operator*();
        } else {
            shape = &Shapes.emplace_back(std::make_unique<btBoxShape>(ToBullet(bounds.Extents))).operator*();
        }
        btTransform place;
        place.setIdentity();
        place.setOrigin(ToBullet(bounds.Center));
        if (collider.IsTrigger()) {
            btGhostObject& trigger = Triggers.emplace_back();
            trigger.setCollisionShape(shape);
            trigger.setCollisionFlags(btCollisionObject::CF_NO_CONTACT_RESPONSE);
            trigger.setWorldTransform(place);
            World.addCollisionObject(&trigger);
            return;
        }
        const Ref<RigidBody> body = collider.Body();
        // No body, or a kinematic one, leads to mass 0, which Bullet treats as static.
        const bool moves = body && !body->IsKinematic;
        btVector3 inertia(0, 0, 0);
        if (moves) shape->calculateLocalInertia(1, inertia);
        btRigidBody& bare = Bodies.emplace_back(moves ? 1.0f : 0.0f, nullptr, shape, inertia);
        bare.setWorldTransform(place);
        if (moves) {
            bare.setAngularFactor(0);
            // Without this, bodies that come to rest would fall asleep and drop out of the work
            // being measured.
            bare.setActivationState(DISABLE_DEACTIVATION);
            Walkers.emplace_back(&bare, ToBullet(body->Velocity()));
        }
        World.addRigidBody(&bare);
    }

    btDefaultCollisionConfiguration Configuration;
    btCollisionDispatcher Dispatcher{&Configuration};
    btDbvtBroadphase Broadphase;
    btSequentialImpulseConstraintSolver Solver;
    btDiscreteDynamicsWorld World{&Dispatcher, &Broadphase, &Solver, &Configuration};
    std::vector<std::unique_ptr<btCollisionShape>> Shapes;
    // Bullet holds pointers to these bodies, and a deque does not move its elements when it grows
    // at the end, as a vector would.
    std::deque<btRigidBody> Bodies;
    std::deque<btGhostObject> Triggers;
    std::vector<std::pair<btRigidBody*, btVector3>> Walkers;
    std::vector<std::pair<Vec3, Vec3>> Rays;
};

void SecondOfBareBullet(benchmark::State& state) {
    static BareWorld* world = nullptr;
    if (!world) world = new BareWorld(CrowdOf({}));
    for (auto _ : state) world->Second();
}

std::pair<double, double> SlowestAndMedianFrame() {
    Crowd& crowd = CrowdOf({});
    std::vector<double> frames;
    for (int i = 0; i < FramesWeighed; ++i) {
        // Wall time, unlike the rows that the library times, so waiting counts too.
        const auto start = std::chrono::steady_clock::now();
        crowd.Frame(true);
        frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    return {frames.back(), frames[frames.size() / 2]};
}

/// The crowd drawn at the quality that slow machines get, after a second for the effects of that level to settle.
Crowd& CrowdAtLowQuality() {
    Crowd& crowd = CrowdOf({});
    if (Rendering::QualityLevel() != 1) {
        Rendering::SetQualityLevel(1);
        crowd.Second(true);
    }
    return crowd;
}

int CrowdDrawCalls = 0;

void DrawCrowd(benchmark::State& state) {
    CrowdAtLowQuality();
    for (auto _ : state) Rendering::DrawFrame();
    CrowdDrawCalls = Rendering::DrawCalls();
}

std::string DrawCallsOfCrowd() {
    const std::string calls = fmt::format("{} draw calls", CrowdDrawCalls);
    return CrowdDrawCalls <= MostDrawCalls ? std::string() : fmt::format("{}, more than {}", calls, MostDrawCalls);
}

/// The crowd's last picture as triangles on the screen, with the texture coordinates that they had.
std::vector<Vec4> CrowdTriangles() {
    CrowdAtLowQuality();
    std::vector<Vec4> corners;
    Gpu& gpu = Gpu::Acquire();
    gpu.Watch = [&](const DrawList& list, const Mat4& viewProjection) {
        // Each index becomes a corner of its own: a quad of four vertices and six indices gives
        // six corners.
        for (const std::uint32_t index : list.Indices) {
            const GpuVertex& vertex = list.Vertices[index];
            const Vec4 clip = viewProjection * Vec4(vertex.Position, 1);
            // Dividing by w puts what is on the screen between -1 and 1, so the bare drawing can
            // use an identity matrix. The texture coordinates fill the other half of the vector.
            corners.emplace_back(Vec2(clip) / clip.w, vertex.Uv);
        }
    };
    Rendering::DrawFrame();
    // The callback refers to the local corners, so it must be gone before they are.
    gpu.Watch = nullptr;
    return corners;
}

void DrawBareTriangles(benchmark::State& state) {
    static const std::vector<Vec4> corners = CrowdTriangles();
    const Window window({.Size = Resolution{}, .Offscreen = true});
    const Program program(Shaders::Picture);
    const Mat4 identity(1);
    glUseProgram(program.Id);
    glUniformMatrix4fv(program.ViewProjection, 1, GL_FALSE, &identity[0][0]);
    constexpr int Side = 256;
    const Image picture(Side, Side, Pixel{120, 80, 40, 200});
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Side, Side, 0, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels().data());
    // The default filter reads mipmaps, and with none uploaded the texture would count as
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(Vec4)), corners.data(),
                 GL_STATIC_DRAW);
    for (const GLuint location : {0, 1}) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 2, GL_FLOAT, GL_FALSE, sizeof(Vec4),
                              reinterpret_cast<const void*>(location * sizeof(Vec2)));
    }
    glVertexAttrib4f(2, 1, 1, 1, 1);
    const auto draw = [&] {
        glClear(GL_COLOR_BUFFER_BIT);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(corners.size()));
        // Waits for the drawing to end; otherwise the loop could time little more than handing
        // over the commands.
        glFinish();
    };
    draw();
    for (auto _ : state) draw();
    // OpenGL keeps an error until it is read, so a failure in the preparations above shows here
    // too.
    if (glGetError() != GL_NO_ERROR) state.SkipWithError("OpenGL refused the triangles");
}

const Comparison Logic{"a second of the crowd's logic, undrawn", "bare Bullet, the same bodies and rays", 2,
                       SecondOfCrowd, SecondOfBareBullet};
// Work that grows in step with the crowd gives 10, so 12 leaves a fifth for what grows faster.
const Comparison Growth{"a second of the crowd's logic, by its size", "a crowd a tenth the size", 12, SecondOfCrowd,
                        SecondOfTenth};
const Comparison Stutter{"the slowest of 100 drawn frames of the crowd",
                         "the median frame",
                         Comparison::Bound::Ratio,
                         3,
                         "us",
                         SlowestAndMedianFrame};
const Comparison Picture{"drawing the crowd at quality 1",
                         "bare GL drawing the same triangles",
                         1.5,
                         DrawCrowd,
                         DrawBareTriangles,
                         DrawCallsOfCrowd};
// An excess in megabytes: 200 beside a window of 60 is 140 over and passes.
const Comparison Memory{"resident memory in the crowd", "a bare window", Comparison::Bound::Excess, 150, "MB", [] {
                            return std::pair(Resident("crowd"), Resident("window"));
                        }};
const Comparison Leak{"resident memory after 200 area changes", "after 10", Comparison::Bound::Ratio, 1.05, "MB", [] {
                          return std::pair(Resident("areas 200"), Resident("areas 10"));
                      }};

}  // namespace
}  // namespace vh::bench
