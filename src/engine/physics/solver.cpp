#include "engine/physics/solver.h"

#include "engine/base/time.h"
#include "engine/physics/bullet.h"

namespace vh::physics {
namespace {

/// How deep bodies rest in each other.
constexpr float RestingDepth = 0.001f;
/// The share of an overlap that one step undoes.
constexpr float Recovery = 0.5f;
constexpr float SlowestBounce = 1;
/// An edge that stands out less than this from the surface beside it is a seam.
constexpr float SeamHeight = 0.005f;
constexpr float SameDirection = 0.99999f;
/// Less of a normal than this along the axes that a body may move in pushes it nowhere.
constexpr float FreeShare = 0.01f;

}  // namespace

Solver::Solver() {
    Settings.m_timeStep = Time::StepLength;
    Settings.m_linearSlop = RestingDepth;
    Settings.m_erp2 = Recovery;
    // Every overlap is undone by position, so that nothing is thrown out of the ground.
    Settings.m_splitImpulsePenetrationThreshold = 0;
    Settings.m_restitutionVelocityThreshold = SlowestBounce;
    Settings.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    Settings.m_leastSquaresResidualThreshold = 1e-10f;
}

void Solver::Solve(std::vector<Touch>& touches) {
    Bodies.clear();
    Manifolds.clear();
    Motions.clear();
    Touches.clear();
    Supports.clear();
    for (Touch& touch : touches) {
        if (touch.IsTrigger()) continue;
        const bool a = touch.A->CanYield(), b = touch.B->CanYield();
        if (a && b) {
            AddTouch(touch);
        } else if (a || b) {
            Supports.push_back({a ? touch.A : touch.B, &touch, a ? 1.0f : -1.0f});
        }
    }
    AddSupports();
    if (Touches.empty()) return;
    Bullet.solveGroup(Bodies.data(), static_cast<int>(Bodies.size()), Manifolds.data(),
                      static_cast<int>(Manifolds.size()), nullptr, 0, Settings, nullptr, nullptr);
    ReadResults();
}

Vec3 Solver::Support::Point(std::size_t index) const {
    const Gap& gap = Source->Places.Items[index];
    return Side > 0 ? gap.Point : gap.Point + gap.Normal * gap.Distance;
}

// Where two pieces of ground or wall lie flush, the edge of the next would trip a body that slides over the first.
bool Solver::Support::IsHiddenBy(const Support& other) const {
    const float alike = glm::dot(Normal(), other.Normal());
    const bool isNearer = Source->Places.Items[0].Distance < other.Source->Places.Items[0].Distance;
    if (alike > SameDirection || alike < -0.5f || (alike > 0.5f && isNearer)) return false;
    const float tolerance = SeamHeight + (Mover->Form.IsBox ? 2 * ContactReach : 0);
    // A surface that pushes the mover along none of the axes it may move in holds it nowhere, so it hides nothing: a
    // body rooted to its spot, with a twin spawned inside it that parts from it sideways, still stands on the ground.
    if (Length(other.Normal() * Mover->Body->FreeToMove()) < FreeShare) return false;
    for (std::size_t i = 0; i < Source->Places.Count; ++i) {
        if (glm::dot(Point(i) - other.Point(0), other.Normal()) > tolerance) return false;
    }
    return true;
}

void Solver::AddSupports() {
    std::sort(Supports.begin(), Supports.end(), [](const Support& a, const Support& b) {
        return std::pair(a.Mover->Id, a.Source) < std::pair(b.Mover->Id, b.Source);
    });
    for (auto first = Supports.begin(), last = first; first != Supports.end(); first = last) {
        last = std::find_if(first, Supports.end(), [&](const Support& each) { return each.Mover != first->Mover; });
        for (auto support = first; support != last; ++support) {
            // One that is dropped hides no other, so two can never cancel each other.
            const auto hides = [&](const Support& other) { return other.Source && support->IsHiddenBy(other); };
            if (std::any_of(first, last, hides)) {
                std::exchange(support->Source, nullptr)->Impulses = {};
            } else {
                AddTouch(*support->Source);
            }
        }
    }
}

void Solver::AddTouch(Touch& touch) {
    if (Manifolds.size() == ManifoldPool.size())
        ManifoldPool.emplace_back(nullptr, nullptr, 0, ContactReach, BT_LARGE_FLOAT);
    btPersistentManifold& manifold = ManifoldPool[Manifolds.size()];
    Manifolds.push_back(&manifold);
    Touches.push_back(&touch);
    btRigidBody& first = StandIn(*touch.A);
    manifold.setBodies(&first, &StandIn(*touch.B));
    manifold.setNumContacts(static_cast<int>(touch.Places.Count));

    const Collider &a = *touch.A->Source, &b = *touch.B->Source;
    const Vec3 normal = touch.Places.Items[0].Normal;
    const bool glides = (touch.A->CanYield() && touch.A->Body->Glides(normal)) ||
                        (touch.B->CanYield() && touch.B->Body->Glides(-normal));
    for (std::size_t i = 0; i < touch.Places.Count; ++i) {
        const Gap& gap = touch.Places.Items[i];
        btManifoldPoint& point = manifold.getContactPoint(static_cast<int>(i));
        point = btManifoldPoint({0, 0, 0}, {0, 0, 0}, ToBullet(gap.Normal), gap.Distance);
        point.m_positionWorldOnA = ToBullet(gap.Point + gap.Normal * gap.Distance);
        point.m_positionWorldOnB = ToBullet(gap.Point);
        point.m_combinedFriction = glides ? 0 : std::sqrt(std::max(a.Friction * b.Friction, 0.0f));
        point.m_combinedRestitution = std::max(a.Bounce, b.Bounce);
        point.m_appliedImpulse = touch.Impulses[i];
    }
}

btRigidBody& Solver::StandIn(const Proxy& proxy) {
    if (!proxy.CanYield()) return Immovable;
    Motion& motion = *proxy.Body;
    if (motion.SolverIndex >= 0) return BodyPool[static_cast<std::size_t>(motion.SolverIndex)];

    if (Bodies.size() == BodyPool.size()) BodyPool.emplace_back(1.0f, nullptr, nullptr).setFlags(0);
    btRigidBody& body = BodyPool[Bodies.size()];
    motion.SolverIndex = static_cast<int>(Bodies.size());
    Bodies.push_back(&body);
    Motions.push_back(&motion);
    body.setMassProps(motion.Mass(), ToBullet(motion.CanTurn() ? motion.Inertia() : Vec3(0)));
    body.setLinearFactor(ToBullet(motion.FreeToMove()));
    body.setAngularFactor(ToBullet(motion.FreeToTurn()));
    body.setLinearVelocity(ToBullet(motion.Velocity()));
    body.setAngularVelocity(ToBullet(motion.Spin()));
    body.setCenterOfMassTransform(btTransform(ToBullet(motion.Body.Rotation()), ToBullet(motion.CenterOfMass())));
    return body;
}

void Solver::ReadResults() {
    for (Motion* motion : Motions) {
        const btRigidBody& body = BodyPool[static_cast<std::size_t>(std::exchange(motion->SolverIndex, -1))];
        motion->Velocity() = FromBullet(body.getLinearVelocity()) * motion->FreeToMove();
        motion->Spin() = FromBullet(body.getAngularVelocity()) * motion->FreeToTurn();
        motion->Correction = FromBullet(body.getCenterOfMassPosition()) - motion->CenterOfMass();
    }
    for (std::size_t i = 0; i < Touches.size(); ++i) {
        for (std::size_t place = 0; place < Touches[i]->Places.Count; ++place) {
            Touches[i]->Impulses[place] = Manifolds[i]->getContactPoint(static_cast<int>(place)).m_appliedImpulse;
        }
    }
}

}  // namespace vh::physics
