/*
 * Drives walking and flying bodies with a scripted presser and checks their speed after single
 * physics steps. Input goes from the presser to the mover, which pushes or brakes the rigid body,
 * flips its scale to show the direction, and turns jump presses into upward speed. Because the
 * surfaces have no friction, the expected speeds follow from the push per step, the limit and the
 * braking factors alone.
 */
#include "engine/physics/rigid_body.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_fly_mover.h"
#include "player/movement/basic_walk_mover.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using MovingState = BasicWalkMover::MovingState;

/// Stands in for whatever drives a body.
class StickPresser final : public InputPresser {
public:
    void Push(Vec2 direction) { SetMovementValue(direction); }
    void Jump() { DispatchJumpPressed(); }
};

/// Bodies on a frictionless floor, so that only the movers change their speed.
class Movers : public testing::Test {
protected:
    Movers() {
        // Must come before the templates that contain the presser.
        game.Register<StickPresser>();
        // The box is 1 high and centred at -0.5, so its top lies at y = 0.
        game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="200 1 200" Friction="0"/></Object>)");
    }

    // Places a walker and runs two steps, so that contact with the ground is known before a test
    // reads OnGround or jumps. The tag decides whether it counts as a player or an enemy.
    Ref<BasicWalkMover> Walker(Vec3 at, std::string_view tag = "Player", std::string_view scale = "1 1 1") {
        const auto body = game.Make(fmt::format(
            R"(<Object name="walker" tag="{}" scale="{}"><RigidBody FrozenRotation="xyz"/>
                 <CapsuleCollider Radius="0.25" Height="1" Friction="0"/><StickPresser/><BasicWalkMover/></Object>)",
            tag, scale));
        body->SetPosition(at);
        game.RunSteps(2);
        return body->Require<BasicWalkMover>();
    }
    static Ref<StickPresser> PresserOf(const Node& body) { return body.Require<StickPresser>(); }
    static Ref<RigidBody> BodyOf(const Node& body) { return body.Require<RigidBody>(); }

    /// The x speed after each of so many steps.
    std::vector<float> SpeedsX(const Node& body, int steps) {
        std::vector<float> speeds;
        for (int i = 0; i < steps; ++i) {
            game.RunSteps(1);
            speeds.push_back(BodyOf(body)->Velocity().x);
        }
        return speeds;
    }

    TestGame game;
};

// The capsule is 1 high, so a centre at 0.5 rests exactly on the floor.
constexpr Vec3 OnTheFloor(0, 0.5f, 0);
/// 30 units of force on one unit of mass for a step of 1/50 s.
constexpr float PushOfAStep = 0.6f;

/// Each step adds one push until the speed is past the limit, and from then on none.
testing::AssertionResult GathersUpTo(const std::vector<float>& speeds, float limit) {
    float previous = 0;
    for (const float speed : speeds) {
        // The last push may carry the speed past the limit, and there it stays: with a limit of
        // 2.1 the speeds run 0.6, 1.2, 1.8, 2.4, 2.4. Taking the sign from the measured speed
        // makes this work for motion in the negative direction too.
        const float wanted = std::abs(previous) > limit ? previous : previous + std::copysign(PushOfAStep, speed);
        if (std::abs(speed - wanted) > 1e-4f) {
            return testing::AssertionFailure() << speed << " after " << previous << " with a limit of " << limit;
        }
        previous = speed;
    }
    // Speeds that grow correctly but end below the limit also fail, so callers must ask for enough
    // steps to pass it.
    return std::abs(previous) > limit ? testing::AssertionSuccess() : testing::AssertionFailure() << "still slow";
}

TEST_F(Movers, AWalkerGathersSpeedUpToItsLimitAndBrakesByTheGroundOrTheAir) {
    const auto walker = Walker(OnTheFloor);
    ASSERT_TRUE(walker->OnGround());
    PresserOf(*walker)->Push({1, 0});
    EXPECT_TRUE(GathersUpTo(SpeedsX(*walker, 8), 3));
    const float top = BodyOf(*walker)->Velocity().x;
    PresserOf(*walker)->Push({0, 0});
    // Without input the ground leaves 65 % of the speed per step, so two steps leave 0.65 * 0.65 =
    // 0.4225 of it.
    EXPECT_THAT(SpeedsX(*walker, 2), testing::Pointwise(testing::FloatNear(1e-4f), {top * 0.65f, top * 0.4225f}));

    // Pushed far past the limit, the ground brakes it even while the input is held.
    PresserOf(*walker)->Push({1, 0});
    BodyOf(*walker)->SetVelocity({5, 0, 0});
    // One step gives 3.25. The held input adds no push, since 5 is already past the limit of 3.
    EXPECT_NEAR(SpeedsX(*walker, 1)[0], 5 * 0.65f, 1e-4f);

    const auto flyer = Walker({0, 50, 0});
    // Gravity is off so that the body stays in the air and keeps a purely horizontal speed. Air
    // brakes far less: 0.96 per step, 0.9216 after two.
    BodyOf(*flyer)->UseGravity = false;
    BodyOf(*flyer)->SetVelocity({2, 0, 0});
    EXPECT_FALSE(flyer->OnGround());
    EXPECT_THAT(SpeedsX(*flyer, 2), testing::Pointwise(testing::FloatNear(1e-4f), {2 * 0.96f, 2 * 0.9216f}));
}

TEST_F(Movers, TheSpeedStateScalesTheLimit) {
    // Relative to the walking limit of 3, running allows 1.6 times as much and slow walking 0.7
    // times.
    const std::vector<std::pair<MovingState, float>> table = {
        {MovingState::Walk, 3}, {MovingState::Run, 4.8f}, {MovingState::SlowWalk, 2.1f}};
    for (const auto& [state, limit] : table) {
        const auto walker = Walker(OnTheFloor);
        walker->MovementType = state;
        // Input y drives the body along world z, and the negative direction checks that the limit
        // applies to the size of the speed.
        PresserOf(*walker)->Push({0, -1});
        std::vector<float> speeds;
        // Twelve steps suffice for the highest limit: 4.8 is reached after about eight pushes of
        // 0.6.
        for (int i = 0; i < 12; ++i) {
            game.RunSteps(1);
            speeds.push_back(BodyOf(*walker)->Velocity().z);
        }
        EXPECT_TRUE(GathersUpTo(speeds, limit)) << EnumName(state);
        // Removed so that the next walker does not start inside this one.
        walker->TheObject()->DestroyObject();
    }
}

TEST_F(Movers, AWalkerFacesWhereItGoesAndAPlayerSeenFromBehindMirrorsTheOtherWay) {
    // The width of 2 shows that turning changes only the sign of the x scale and keeps its size.
    const auto walker = Walker(OnTheFloor, "Player", "2 1 1");
    const auto scaleAfter = [&](Vec2 input) {
        PresserOf(*walker)->Push(input);
        game.RunSteps(1);
        return walker->Scale().x;
    };
    EXPECT_EQ(scaleAfter({-1, 0}), -2);
    // Input without an x part leaves the facing as it was, here still to the left.
    EXPECT_EQ(scaleAfter({0, 1}), -2);
    EXPECT_EQ(scaleAfter({1, 0}), 2);
    // Turned by 180 degrees the body is seen from behind, so the same input needs the opposite
    // sign.
    walker->SetAngles({0, 180, 0});
    EXPECT_EQ(scaleAfter({1, 0}), -2);
    EXPECT_EQ(scaleAfter({-1, 0}), 2);

    // Locked, it neither turns nor is driven, and the ground brakes it.
    walker->CanMove = false;
    const float speed = BodyOf(*walker)->Velocity().x;
    // An unlocked walker would flip to -2 for this input, as it did above, so the unchanged 2
    // proves the lock.
    EXPECT_EQ(scaleAfter({1, 0}), 2);
    EXPECT_NEAR(BodyOf(*walker)->Velocity().x, speed * 0.65f, 1e-4f);
}

TEST_F(Movers, APlayerJumpsOffTheGroundButNotOffAnEnemy) {
    const auto walker = Walker(OnTheFloor);
    int jumps = 0;
    walker->JumpEventDispatcher.Add(TheRun(), [&] { ++jumps; });
    walker->CanJump = false;
    PresserOf(*walker)->Jump();
    EXPECT_EQ(jumps, 0);
    walker->CanJump = true;
    PresserOf(*walker)->Jump();
    // Read without a step in between: the press sets the upward speed at once, before gravity can
    // reduce it.
    EXPECT_EQ(BodyOf(*walker)->Velocity().y, 4.5f);
    // Five steps are 0.1 s, enough to leave the floor, so the next press finds no ground and is
    // not counted.
    game.RunSteps(5);
    PresserOf(*walker)->Jump();
    EXPECT_EQ(jumps, 1);

    // The top of the crab is at y = 1, so capsules centred at 1.55 drop 0.05 and land on it. At
    // 4.6 and 5.4 both fit on its width without touching each other.
    game.Make(R"(<Object name="crab" tag="Enemy" position="5 0.5 0"><BoxCollider Size="2 1 1"/></Object>)");
    const auto onCrab = Walker({4.6f, 1.55f, 0});
    const auto crabRider = Walker({5.4f, 1.55f, 0}, "Enemy");
    game.RunSteps(10);
    // Standing on an enemy does count as ground, so the refusal below comes from the tags and not
    // from being in the air. The walker tagged as an enemy may jump from the same crab.
    ASSERT_TRUE(onCrab->OnGround());
    PresserOf(*onCrab)->Jump();
    PresserOf(*crabRider)->Jump();
    EXPECT_LE(BodyOf(*onCrab)->Velocity().y, 0);
    EXPECT_EQ(BodyOf(*crabRider)->Velocity().y, 4.5f);
}

TEST_F(Movers, AWalkerRunsExactlyWhileItHasAPresserAndHearsOnlyThatOnesJumps) {
    const auto walker = Walker(OnTheFloor);
    const auto own = PresserOf(*walker);
    const auto rider = game.Make(R"(<Object name="rider"><StickPresser/></Object>)")->Require<StickPresser>();
    // Changing the reader must also drop the old jump subscription; otherwise the press on the
    // next line would lift the walker at 4.5. The new presser may sit on a different object.
    walker->SetInputReader(rider);
    own->Jump();
    EXPECT_LT(BodyOf(*walker)->Velocity().y, 1);
    rider->Push({1, 0});
    game.RunSteps(2);
    EXPECT_GT(BodyOf(*walker)->Velocity().x, 0);

    // Without a presser the mover switches itself off, and giving it one switches it on again and
    // restores the jumps.
    walker->SetInputReader(nullptr);
    EXPECT_FALSE(walker->IsEnabled());
    rider->Jump();
    EXPECT_LT(BodyOf(*walker)->Velocity().y, 1);
    walker->SetInputReader(own);
    EXPECT_TRUE(walker->IsEnabled());
    own->Jump();
    EXPECT_EQ(BodyOf(*walker)->Velocity().y, 4.5f);
}

TEST_F(Movers, AFlyerKeepsItsHeightAndTurnsWithoutItsTemplatesScale) {
    const auto bird = game.Make(R"(<Object name="bird" position="0 5 0" scale="3 1 1">
                                     <RigidBody UseGravity="false" FrozenRotation="xyz"/><SphereCollider Radius="0.2"/>
                                     <StickPresser/><BasicFlyMover/></Object>)");
    BodyOf(*bird)->SetVelocity({0, 0.5f, 0});
    PresserOf(*bird)->Push({-1, 0});
    EXPECT_TRUE(GathersUpTo(SpeedsX(*bird, 8), 3));
    // A flyer's x scale becomes plain -1 and loses the 3 of its template, whereas a walker keeps
    // its width.
    EXPECT_EQ(bird->Scale().x, -1);
    // The mover changes only the horizontal speed, so the climb set before the pushes is untouched
    // after eight steps.
    EXPECT_EQ(BodyOf(*bird)->Velocity().y, 0.5f);
    PresserOf(*bird)->Push({0, 0});
    const float before = BodyOf(*bird)->Velocity().x;
    EXPECT_NEAR(SpeedsX(*bird, 1)[0], before * 0.96f, 1e-4f);
}

}  // namespace
}  // namespace vh::test
