/*
 * Runs small scenes through the physics engine and checks motion, contact events, filters, forces,
 * queries and water, and last a pile of objects that change one another in the middle of a step.
 * The fixture builds the scenes: Put wraps the given parts in an object with a ContactLog, and
 * Block, Walker and Ball rest on it. The engine's callbacks fill the log, and LogOf empties it
 * when reading, so a second reading holds only what came in between. Expected values count on
 * fifty steps a second, 0.02 seconds each, while drawing goes by frames of another length.
 */
#include "engine/physics/physics.h"

#include <random>

#include "engine/base/time.h"
#include "engine/physics/position_constraint.h"
#include "engine/physics/water_volume.h"
#include "engine/scene/fields.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Drives its body as the game's walkers do: by force up to a limit, braking by setting the velocity.
struct TestWalker final : Component {
    void OnStep() override {
        const Ref<RigidBody> body = Get<RigidBody>();
        // A standing walker has its centre 1 above the ground, so the ray reaches 0.09 below its
        // feet. It starts inside the walker's own capsule, which must not count as a hit, or the
        // walker would be on the ground in mid-air.
        OnGround = Physics::Raycast({Position(), Axis::Down}, 1.09f).has_value();
        Vec3 velocity = body->Velocity(), push = Input;
        for (const int axis : {0, 2}) {
            // The product is the speed in the wished direction: above 3 that axis gets no more
            // force, while motion the other way is negative and is still pushed against.
            if (velocity[axis] * Input[axis] > 3) push[axis] = 0;
            // Braking works per step: from 3, ten steps leave about 0.04 on the ground but still 2
            // in the air.
            if (Input[axis] == 0) velocity[axis] *= OnGround ? 0.65f : 0.96f;
        }
        // The force waits for the coming simulation and does not show in Velocity, so writing back
        // the braked velocity afterwards does not cancel it.
        body->AddForce(Normalized(push) * (OnGround ? 30.0f : 15.0f));
        body->SetVelocity(velocity);
    }

    Vec3 Input{0};
    bool OnGround = false;
};

// Lines name the two colliders, not the object that listens: a log on a body reports its child's
// touch as "in blade>tree". Stays come step after step and are only counted.
struct ContactLog final : Component {
    void Note(std::string_view what, const Contact& contact) {
        Lines.push_back(fmt::format("{} {}>{}", what, contact.Own->Name(), contact.Other->Name()));
        Last = contact;
    }
    void OnTriggerEnter(const Contact& contact) override { Note("in", contact); }
    void OnTriggerStay(const Contact&) override { ++Stays; }
    void OnTriggerExit(const Contact& contact) override { Note("out", contact); }
    void OnContactEnter(const Contact& contact) override { Note("hit", contact); }
    void OnContactExit(const Contact& contact) override { Note("left", contact); }

    std::vector<std::string> Lines;
    Contact Last;
    int Stays = 0;
};

class PhysicsTest : public testing::Test {
protected:
    PhysicsTest() { Game.Register<TestWalker, ContactLog>(); }

    Ref<Object> Put(const std::string& name, Vec3 at, std::string_view parts) {
        const Ref<Object> object = Game.Make(fmt::format(R"(<Object name="{}">{}<ContactLog/></Object>)", name, parts));
        object->SetPosition(at);
        return object;
    }
    // Scales a unit box, so size is the full extent, half of it to either side of the position.
    // Without a RigidBody the block stays where it is put.
    Ref<Object> Block(const std::string& name, Vec3 at, Vec3 size) {
        const Ref<Object> block = Put(name, at, "<BoxCollider/>");
        block->SetScale(size);
        return block;
    }
    // The top lies at y 0, so a resting body's height is the distance from its centre to its
    // underside: 1 for a walker, 0.5 for a unit crate.
    Ref<Object> Ground() { return Block("ground", {0, -0.5f, 0}, {200, 1, 200}); }
    Ref<TestWalker> Walker(Vec3 at) {
        return Put("walker", at, R"(<RigidBody FrozenRotation="xyz"/><CapsuleCollider Radius="0.4"/><TestWalker/>)")
            ->Get<TestWalker>();
    }
    // The options become attributes of the collider, not of the body.
    Ref<RigidBody> Ball(Vec3 at, std::string_view options = "") {
        return Put("ball", at,
                   fmt::format(R"(<RigidBody UseGravity="false"/><SphereCollider Radius="0.1" {}/>)", options))
            ->Get<RigidBody>();
    }
    // Leaves the log empty behind it, so reading twice in a row gives nothing the second time.
    static std::vector<std::string> LogOf(Ref<Node> node) { return std::exchange(node->Get<ContactLog>()->Lines, {}); }

    TestGame Game;
};

TEST_F(PhysicsTest, AWalkerLandsWithoutSinkingAndThenStandsExactlyAsItWasPosed) {
    Ground();
    const auto walker = Walker({31.3f, 9, -17.7f});
    walker->SetAngles({0, 180, 0});
    walker->SetScaleX(-1);
    while (!walker->OnGround) Game.RunSteps();
    // After a fall of 8 units the walker arrives at about 12.5 a second, a quarter of a unit per
    // step. Checking after each step catches a landing that sinks in first and is pushed out
    // later.
    for (int i = 0; i < 30; ++i, Game.RunSteps()) ASSERT_NEAR(walker->Position().y, 1, 0.01f);
    const Vec3 rest = walker->Position();
    Game.RunSeconds(3);
    // Equality is exact on purpose: a resting body may not creep at all, and its turn and mirrored
    // scale must come through the simulation unrounded. The single hit line below shows that the
    // contact did not break and form anew.
    EXPECT_EQ(walker->Position(), rest);
    EXPECT_EQ(Vec2(rest.x, rest.z), Vec2(31.3f, -17.7f));
    EXPECT_EQ(walker->Angles(), Vec3(0, 180, 0));
    EXPECT_EQ(walker->Scale(), Vec3(-1, 1, 1));
    EXPECT_THAT(LogOf(walker), ElementsAre("hit walker>ground"));
}

TEST_F(PhysicsTest, AWalkerCrossesSeamsOfGroundAndWallAtAnEvenDrawnPace) {
    for (float x = 0; x < 30; x += 1.37f) {
        Block("tile", {x, -0.5f, 0}, {1.37f, 1, 4});
        Block("wall", {x, 1, 1}, {1.37f, 4, 1});
    }
    const auto walker = Walker({0, 1, 0});
    // The wall's face is at z 0.5 and the walker's side starts at 0.4, so the diagonal input
    // presses it against the wall while it walks along x.
    walker->Input = {1, 0, 1};
    Game.RunSeconds(1);
    const float pace = walker->Get<RigidBody>()->Velocity().x * Time::FrameLength;
    ASSERT_GT(pace, 0.05f);
    for (int frame = 0; frame < 300; ++frame) {
        const Vec3 before = walker->DrawPosition();
        Game.RunFrames();
        // Steps and frames differ in length, so an even pace per frame needs a drawn position
        // interpolated between steps. A snag at a seam, or a frame showing the bare step position,
        // would break the distance.
        ASSERT_LT(Distance(walker->DrawPosition(), before + Vec3(pace, 0, 0)), 0.002f) << "frame " << frame;
    }
}

TEST_F(PhysicsTest, AWalkerSlidesDownWallsButStandsOnSlopes) {
    Block("wall", {1, 0, 0}, {1, 100, 4});
    const auto falling = Walker({0.1f, 20, 0});
    // The wall's face is at x 0.5, just where the walker's side is at 0.1 + 0.4. Pushing into it
    // must not slow the fall: after one second the speed is still that of free fall, 9.81.
    falling->Input = Axis::Right;
    Block("slope", {0, 0, 20}, {30, 1, 4})->SetAngles({0, 0, 25});
    const auto standing = Walker({0, 1.7f, 20});
    Game.RunSeconds(1);
    EXPECT_NEAR(falling->Get<RigidBody>()->Velocity().y, -9.81f, 0.25f);

    const Vec3 rest = standing->Position();
    Game.RunSeconds(2);
    EXPECT_LT(Distance(standing->Position(), rest), 0.002f);
    standing->Input = Axis::Right;
    Game.RunSeconds(1);
    EXPECT_GT(standing->Position().y, rest.y + 1);
}

TEST_F(PhysicsTest, ABodyRootedToItsSpotStandsOnTheGroundWithAnUnyieldingTwinInsideIt) {
    Ground();
    // As two worms in one hole: free to move only up and down, and one of them held where it is.
    const std::string_view rooted =
        R"(<RigidBody FrozenRotation="xyz" FrozenPosition="xz"/><CapsuleCollider Radius="0.4"/>)";
    const auto free = Put("free", {0, 1, 0}, rooted);
    Game.RunSeconds(0.5);
    // The twin appears in the very place of the first body, which cannot give way sideways because
    // x and z are frozen. Resolving the overlap must not throw it upwards or press it into the
    // ground.
    Put("held", {0, 1, 0}, rooted)->Get<RigidBody>()->IsKinematic = true;
    for (int step = 0; step < 100; ++step, Game.RunSteps())
        ASSERT_NEAR(free->Position().y, 1, 0.01f) << "step " << step;
    EXPECT_EQ(Vec2(free->Position().x, free->Position().z), Vec2(0, 0));
}

TEST_F(PhysicsTest, CratesTumbleStackAndSlideOverSeams) {
    Block("near", {-5, -0.5f, 0}, {10, 1, 20});
    Block("far", {5, -0.5f, 0}, {10, 1, 20});
    const std::string_view crate = "<RigidBody/><BoxCollider/>";
    const auto tumbling = Put("tumbling", {-5, 3, 5}, crate);
    tumbling->SetAngles({20, 10, 30});
    Put("lower", {-5, 0.6f, -5}, crate);
    const auto upper = Put("upper", {-4.9f, 2, -5}, crate);
    // Without friction the crate keeps its 1.3 a second: from -2, five seconds carry it 6.5 units
    // to 4.5, over the seam at x 0. Catching on the edge there would leave it short.
    const auto sliding = Put("sliding", {-2, 0.5f, 0}, R"(<RigidBody/><BoxCollider Friction="0"/>)");
    sliding->Get<RigidBody>()->SetVelocity({1.3f, 0, 0});
    Game.RunSeconds(5);
    EXPECT_NEAR(tumbling->Position().y, 0.5f, 0.01f);
    EXPECT_LT(Length(tumbling->Get<RigidBody>()->AngularVelocity()), 0.01f);
    EXPECT_LT(Distance(upper->Position(), Vec3(-4.9f, 1.5f, -5)), 0.05f);
    EXPECT_NEAR(sliding->Position().x, 4.5f, 0.05f);
}

TEST_F(PhysicsTest, BulletsPassThroughNothingThin) {
    Block("wall", {5, 0, 0}, {0.05f, 50, 50});
    Put("sensor", {3, 0, 0}, R"(<BoxCollider IsTrigger="true" Size="0.05 50 50"/>)");
    // At 25 a second the ball moves 0.5 per step, ten times the thickness of the wall. Starts 0.07
    // apart shift where the steps fall, so that detection cannot depend on a step happening to end
    // in the wall.
    for (float start = 0; start < 0.5f; start += 0.07f) {
        const auto ball = Ball({start, 0, 0}, R"(Bounce="0.5")");
        ball->SetVelocity({25, 0, 0});
        ASSERT_TRUE(Game.RunUntil([&] { return ball->Velocity().x < 0; }, 1));
        // The ball can cross the sensor within a single step, and even then it must report both
        // entry and exit, before the hit on the wall behind.
        EXPECT_THAT(LogOf(ball), ElementsAre("in ball>sensor", "out ball>sensor", "hit ball>wall"));
        const Contact& contact = ball->Get<ContactLog>()->Last;
        // The contact keeps the velocity from before the bounce, and its normal points from the
        // wall back to the ball.
        EXPECT_EQ(contact.RelativeVelocity, Vec3(25, 0, 0));
        EXPECT_EQ(contact.Normal, Vec3(-1, 0, 0));
        EXPECT_NEAR(contact.Point.x, 4.975f, 0.01f);
        EXPECT_NEAR(ball->Velocity().x, -12.5f, 1);
        ball->DestroyObject();
    }
}

TEST_F(PhysicsTest, AMirroredHitboxReportsToItselfItsBodyAndItsTarget) {
    const auto fighter = Put("fighter", {0, 0, 0}, R"(<RigidBody IsKinematic="true"/><CapsuleCollider/>
        <Object name="blade" position="0.5 0 0"><BoxCollider IsTrigger="true" Center="0.5 0 0"/><ContactLog/></Object>)");
    const auto blade = fighter->Child("blade");
    const auto tree = Block("tree", {-1.7f, 0, 0}, Vec3(1));
    Game.RunSteps(2);
    EXPECT_THAT(LogOf(fighter), IsEmpty());

    // Mirroring takes the blade's box from x 0.5 to 1.5 over to -1.5 to -0.5, into the tree, which
    // spans -2.2 to -1.2. The first step is the entry and the other two are stays. The quarter
    // turn below swings the box to -1 to 0, clear of the tree.
    fighter->SetScaleX(-1);
    Game.RunSteps(3);
    EXPECT_EQ(tree->Get<ContactLog>()->Stays, 2);
    blade->SetLocalAngles({0, 0, 90});
    Game.RunSteps();
    EXPECT_THAT(LogOf(blade), ElementsAre("in blade>tree", "out blade>tree"));
    EXPECT_THAT(LogOf(fighter), ElementsAre("in blade>tree", "out blade>tree"));
    EXPECT_THAT(LogOf(tree), ElementsAre("in tree>blade", "out tree>blade"));

    // Switching off and destroying bring no exit, and switching on again is a new entry.
    blade->SetLocalAngles(Vec3(0));
    Game.RunSteps();
    blade->Get<Collider>()->SetEnabled(false);
    blade->Get<Collider>()->SetEnabled(true);
    Game.RunSteps();
    fighter->DestroyObject();
    Game.RunSteps(3);
    EXPECT_THAT(LogOf(tree), ElementsAre("in tree>blade", "in tree>blade"));
}

TEST_F(PhysicsTest, LayersAndIgnoredPairsPassThrough) {
    Game.AddContent(R"(<Physics name="physics"><Ignore Layers="Ghosts" With="Default"/></Physics>)");
    const auto wall = Block("wall", {2, 0, 0}, {1, 50, 50})->Get<Collider>();
    const std::array balls{Ball({0, 0, 0}), Ball({0, 1, 0}), Ball({0, 2, 0})};
    balls[0]->SetLayer("Ghosts");
    balls[1]->Get<Collider>()->Ignore(wall);
    balls[2]->Get<Collider>()->Ignore(wall);
    // The exemption holds for the pair, whichever side set it: the ball asked for it, and the wall
    // withdraws it.
    wall->Ignore(balls[2]->Get<Collider>(), false);
    for (const auto& ball : balls) ball->SetVelocity({5, 0, 0});
    Game.RunSteps(50);
    EXPECT_NEAR(balls[0]->Position().x, 5, 0.01f);
    EXPECT_NEAR(balls[1]->Position().x, 5, 0.01f);
    // The wall's face is at 1.5 and the ball's radius is 0.1, so it stops at 1.4; the two that
    // pass go 5 units in their 50 steps.
    EXPECT_NEAR(balls[2]->Position().x, 1.4f, 0.01f);
}

TEST_F(PhysicsTest, ABodyMeetsWhatItsNewLayerMeets) {
    Game.AddContent(R"(<Physics name="physics"><Ignore Layers="Ghosts" With="Default"/></Physics>)");
    Block("wall", {2, 0, 0}, {1, 50, 50});
    const auto ball = Ball({0, 0, 0});
    ball->SetLayer("Ghosts");
    ball->SetVelocity({5, 0, 0});
    Game.RunSteps(5);
    // The ball is at x 0.5 by now, still short of the wall, so the new layer has to take effect in
    // mid-flight.
    ball->SetLayer("Default");
    Game.RunSteps(45);
    EXPECT_NEAR(ball->Position().x, 1.4f, 0.01f);
}

/// An object learns that none of its components listens for stays, and must unlearn it when one comes.
TEST_F(PhysicsTest, StaysReachAListenerAddedLater) {
    const auto zone = Game.Make(R"(<Object name="zone"><BoxCollider IsTrigger="true"/></Object>)");
    Ball({0, 0, 0});
    Game.RunSteps(3);
    // The contact began steps ago, so the log gets no entry, only a stay for each of the two steps
    // that follow.
    const auto log = zone->Add<ContactLog>();
    Game.RunSteps(2);
    EXPECT_EQ(log->Stays, 2);
}

TEST_F(PhysicsTest, ForcesActOnceInTheNextStep) {
    // With mass 2 and a step of 0.02, a force of 100 gives 100 * 0.02 / 2 = 1, and the same
    // acceleration gives 2, as mass does not count. The negative explosion pulls: the ball's
    // surface is 2 away in a radius of 4, which halves the 200, so the result is 1 again. Values
    // that are not finite leave the velocity as it was.
    const std::pair<std::function<void(RigidBody&)>, Vec3> cases[] = {
        {[](RigidBody& b) {
             b.AddForce({100, 0, 0});
         },
         {1, 0, 0}},
        {[](RigidBody& b) {
             b.AddAcceleration({100, 0, 0});
         },
         {2, 0, 0}},
        {[](RigidBody& b) {
             b.AddImpulse({0, 6, 0});
         },
         {0, 3, 0}},
        {[](RigidBody& b) {
             b.AddVelocityChange({0, 0, 6});
         },
         {0, 0, 6}},
        {[](RigidBody& b) {
             b.AddExplosionForce(-200, {2.1f, 0, 0}, 4);
         },
         {1, 0, 0}},
        {[](RigidBody& b) {
             b.AddExplosionForce(200, {9, 0, 0}, 4);
         },
         {0, 0, 0}},
        {[](RigidBody& b) {
             b.AddImpulse({NAN, 0, 0}), b.SetVelocity({INFINITY, 0, 0});
         },
         {0, 0, 0}},
        {[](RigidBody& b) {
             b.FrozenPosition.X = true, b.AddImpulse({4, 4, 0});
         },
         {0, 2, 0}},
        {[](RigidBody& b) {
             b.IsKinematic = true, b.AddImpulse({4, 4, 0});
         },
         {0, 0, 0}},
    };
    for (const auto& [push, velocity] : cases) {
        const auto ball = Ball(Vec3(0));
        ball->Mass = 2;
        push(*ball);
        // A push is only stored by the call; the three steps below then show that it is used up by
        // the first and not applied again.
        EXPECT_EQ(ball->Velocity(), Vec3(0));
        Game.RunSteps(3);
        EXPECT_LT(Distance(ball->Velocity(), velocity), 1e-4f) << &velocity - &cases[0].second;
        // The next ball starts in the same place and would collide with this one if it stayed
        // active.
        ball->SetActive(false);
    }
}

TEST_F(PhysicsTest, QueriesSeeCollidersWhereTheyAreNow) {
    Ground();
    const auto walker = Walker({0, 1, 0});
    Put("zone", {0, 5, 0}, R"(<SphereCollider IsTrigger="true"/>)");
    const auto names = [](const std::vector<RayHit>& hits) {
        std::string text;
        for (const RayHit& hit : hits) text += fmt::format("{} {:.2f};", hit.Other->Name(), hit.Distance);
        return text;
    };
    // The direction is not of unit length, yet distances come out in world units: from y 10 to the
    // zone's top at 5.5 is 4.5. Hits are listed nearest first, and triggers only when the filter
    // asks for them.
    const Ray down{{0, 10, 0}, {0, -7, 0}};
    EXPECT_EQ(names(Physics::RaycastAll(down, 99999, QueryFilter::WithTriggers())),
              "zone 4.50;walker 8.00;ground 10.00;");
    EXPECT_EQ(names(Physics::RaycastAll(down, 9.9f)), "walker 8.00;");
    EXPECT_EQ(Physics::Linecast({0, 1, 0}, {0, -1, 0})->Normal, Axis::Up);

    walker->SetLayer("Items");
    EXPECT_EQ(names(Physics::RaycastAll(down, 20, LayerMask::AllBut({"Items"}))), "ground 10.00;");
    // No step runs between this move and the queries, so they must see the new place at once. The
    // sweep touches at 40 - 0.4 - 0.35 = 39.25, 9.25 from its start; at z 0.8 it passes, because
    // the radii add up to only 0.75.
    walker->SetPosition(40, 1, 0);
    EXPECT_EQ(names(Physics::SweepSphere({30, 1, 0}, {50, 1, 0}, 0.35f)), "walker 9.25;");
    EXPECT_THAT(Physics::SweepSphere({30, 1, 0.8f}, {50, 1, 0.8f}, 0.35f), IsEmpty());
    EXPECT_THAT(Physics::OverlapSphere({40, 2.4f, 0}, 0.5f), ElementsAre(walker->Get<Collider>()));
    walker->Get<CapsuleCollider>()->SetHeight(1);
    EXPECT_THAT(Physics::OverlapSphere({40, 2.4f, 0}, 0.5f), IsEmpty());
}

TEST_F(PhysicsTest, CollidersFollowTheirBodyComingAndGoing) {
    Ground();
    const auto holder = Put("holder", {0, 3, 0}, R"(<Object name="piece"><SphereCollider/></Object>)");
    const auto piece = holder->Child("piece");
    Game.RunSteps();
    // The child's collider exists before the body and has to become part of it, or the holder
    // would fall through the ground.
    holder->Add<RigidBody>();
    Game.RunSeconds(2);
    EXPECT_NEAR(holder->Position().y, 0.5f, 0.01f);

    // Detached first, the piece outlives its holder; its collider has to leave the destroyed body
    // and later join the piece's own.
    piece->SetParent(nullptr);
    holder->DestroyObject();
    Game.RunSteps(2);
    piece->Move({0, 3, 0});
    piece->Add<RigidBody>();
    Game.RunSeconds(2);
    EXPECT_NEAR(piece->Position().y, 0.5f, 0.01f);
}

TEST_F(PhysicsTest, WaterCarriesAndKnowsWhatIsInIt) {
    Put("pool", {0, -5, 0}, R"(<BoxCollider IsTrigger="true" Size="10 10 10"/><WaterVolume Buoyancy="2"/>)");
    const auto swimmer = Walker({0, 2, 0})->Get<Collider>();
    const auto ring = Put("ring", Vec3(0), "<PositionConstraint/>");
    ring->Get<PositionConstraint>()->Follow(swimmer->TheObject());
    Game.RunSeconds(12);
    // The water's surface is at y 0. A buoyancy of 2 balances the weight with half the body under
    // water, which puts the centre at the surface.
    EXPECT_NEAR(swimmer->Position().y, 0, 0.1f);
    EXPECT_EQ(ring->DrawPosition(), swimmer->DrawPosition());
    EXPECT_THAT(swimmer->Water()->CollidersInside(), ElementsAre(swimmer));
    swimmer->SetPosition(20, 0, 0);
    Game.RunSteps();
    EXPECT_FALSE(swimmer->IsInWater());
}

/// Does to whatever it meets, in the middle of a step, everything that game code might.
struct Meddler final : Component {
    void OnContactEnter(const Contact& contact) override { OnTriggerEnter(contact); }
    void OnTriggerEnter(const Contact& contact) override {
        const Ref<Collider> other = contact.Other;
        if (!other->HasTag("toy")) return;
        switch (Dice() % 12) {
            case 0: return other->DestroyObject();
            case 1: return other->SetEnabled(false), other->SetEnabled(true);
            case 2: return other->SetTrigger(!other->IsTrigger());
            case 3: return other->Body() ? other->Body()->DestroyComponent() : void(other->Add<RigidBody>());
            // If this object is already inside the other, taking the other as a child would close
            // a ring of parents.
            case 4: return IsInside(*other) ? void() : other->SetParent(TheObject());
            // Mirrored in x and flat in y, so the collider has to cope with an extent of zero.
            case 5: return other->SetScale({-1, 0, 1});
            case 6: return void(Physics::OverlapSphere(Position(), 3));
        }
    }

    // The seed depends only on the step in which the toy is made, so a toy made at the same step
    // of the second run throws the same numbers. That needs a step count that starts anew with
    // each TestGame.
    std::minstd_rand Dice{static_cast<unsigned>(Time::StepCount() + 1)};
};

TEST(Physics, AMeddledWithPileRunsTheSameEveryTime) {
    const auto run = [] {
        TestGame game;
        game.Register<Meddler>();
        game.Make(R"(<Object name="ground"><BoxCollider Size="50 1 50"/></Object>)");
        for (int i = 0; i < 150; ++i, game.RunSteps(2)) {
            const char* const kinds[] = {"Box", "Sphere", "Capsule"};
            game.Make(fmt::format(R"(<Object name="toy" tag="toy"><RigidBody/><{}Collider/><Meddler/></Object>)",
                                  kinds[i % 3]))
                ->SetPosition(Vec3(i % 4, 3, i % 5));
        }
        std::vector<Vec3> places;
        for (const Ref<Object>& toy : Object::FindAllWithTag("toy")) places.push_back(toy->Position());
        return places;
    };
    const std::vector<Vec3> first = run();
    // Many toys get destroyed on the way; comparing two nearly empty lists would prove little.
    EXPECT_GT(first.size(), 5u);
    // Exact equality covers the order of the toys as well as their places, so one choice that
    // differs between the runs can show up anywhere in the pile.
    EXPECT_EQ(run(), first);
}

}  // namespace
}  // namespace vh::test
