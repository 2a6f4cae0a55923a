/*
 * Tests furniture that moves things or answers to them: drifting clouds, spawners, removal areas,
 * belts, signs and bells. The tests place bodies by hand, let a few physics steps pass so that the
 * contacts are noticed, and then read positions, object lists or animator values. A fixed wall
 * clock, shared by the whole program, decides the hour for the sign. Bodies have gravity switched
 * off, so they stay where they are put until something moves them.
 */
#include "world/furniture/movers.h"

#include "engine/animation/animator.h"
#include "engine/base/time.h"
#include "player/social/player_other_data.h"
#include "support/test_game.h"
#include "world/furniture/animated_props.h"

namespace vh::test {
namespace {

// Stops the wall clock at the given hour. The function keeps its own copy of the time, so it stays
// valid after this one returns, and the clock does not advance while a test runs.
void SetClock(int hour, int minute) {
    const UtcTime time = *DateTime{2026, 6, 1, hour, minute, 0}.ToUtc();
    Time::SetWallClock([time] { return time; });
}

/// A stage in front of a camera.
struct Furniture : testing::Test {
    Furniture() {
        Game.AddContent(R"(<Bundle><Scene name="Furniture"/>
            <Object name="Test Leaf"><SphereCollider IsTrigger="true" Radius="0.2"/>
              <RigidBody UseGravity="false"/></Object>
            <StateMachine name="Test Sign">
              <Parameters Bool="open"/>
              <State name="Shut"><Transition To="Open" When="open"/></State>
              <State name="Open"><Transition To="Shut" When="not open"/></State>
              <State name="Wave"/>
            </StateMachine></Bundle>)");
        Game.LoadScene("Furniture");
        Game.Make(R"(<Object name="camera" position="0 1 -8"><Camera/></Object>)");
        Game.RunFrames(2);
    }
    // An empty function takes the fixed clock away again; otherwise later tests would go on living
    // in that hour.
    ~Furniture() override { Time::SetWallClock({}); }
    // Makes what the furniture takes for a player: the tag, a body that can enter zones, and the
    // component that holds his story flags.
    Ref<Object> Walker(const std::string& name, Vec3 at) {
        return Game.Make(fmt::format(R"(<Object name="{}" tag="Player" position="{} {} {}">
              <CapsuleCollider Radius="0.3" Height="1.4"/><RigidBody UseGravity="false"/><PlayerOtherData/></Object>)",
                                     name, at.x, at.y, at.z));
    }

    TestGame Game;
};

TEST_F(Furniture, AMoverWrapsToTheOtherEndAndStopsOffScreen) {
    struct Case {
        float Speed, From, Next;
    };
    // One frame moves by the full speed: 4 + 0.5 = 4.5. A step past a limit lands exactly on the
    // opposite one, so 10 + 1 gives 0 and 0 - 1 gives 10, with no remainder carried over.
    for (const Case& each : {Case{1, 10, 0}, Case{-1, 0, 10}, Case{0.5f, 4, 4.5f}}) {
        SCOPED_TRACE(each.From);
        const auto cloud = Game.Make(fmt::format(R"(<Object name="cloud"><Object name="puff" position="{} 0 0">
              <SpriteRenderer Sprite="drifting cloud"/><MoveObject MinX="0" MaxX="10" MoveSpeedX="{}"/></Object></Object>)",
                                                 each.From, each.Speed))
                               ->Child(0);
        // Sets local and world places apart. The limits are meant locally: at local 10 the puff is
        // at 5 in the world, well inside the range, and still has to wrap.
        cloud->Parent()->SetPosition({-5, 0, 0});
        Game.RunFrames(1);
        // The frame before has already moved it, so it is put back to the start. The height of 0.5
        // shows that just x is touched.
        cloud->SetLocalPosition({each.From, 0.5f, 0});
        Game.RunFrames(1);
        EXPECT_FLOAT_EQ(cloud->LocalPosition().x, each.Next);
        EXPECT_FLOAT_EQ(cloud->LocalPosition().y, 0.5f);
        cloud->Parent()->DestroyObject();
    }
    const auto far = Game.Make(R"(<Object name="far" position="80 0 0"><SpriteRenderer Sprite="drifting cloud"/>
          <MoveObject MinX="0" MaxX="100"/></Object>)");
    Game.RunFrames(5);
    EXPECT_FLOAT_EQ(far->Position().x, 80) << "Off screen it waits.";
}

TEST_F(Furniture, ASpawnerMakesOneEachIntervalAndTheAreaTakesOnlyWhatItNames) {
    Game.Make(
        R"(<Object name="tree" position="0 3 0"><ObjectSpawner Object_template="Test Leaf" Intervals="5"/></Object>)");
    // Five seconds are 250 steps, so this stops one short. The second leaf is measured the same
    // way: none by step 500, there by step 503.
    Game.RunSteps(249);
    EXPECT_TRUE(Object::FindAllNamed("Test Leaf(Clone)").empty()) << "Not before five seconds.";
    Game.RunSteps(2);
    ASSERT_EQ(Object::FindAllNamed("Test Leaf(Clone)").size(), 1u);
    Game.RunSteps(249);
    EXPECT_EQ(Object::FindAllNamed("Test Leaf(Clone)").size(), 1u);
    Game.RunSteps(3);
    EXPECT_EQ(Object::FindAllNamed("Test Leaf(Clone)").size(), 2u);

    Game.Make(R"(<Object name="drain" position="0 -3 0"><BoxCollider IsTrigger="true" Size="4 1 4"/>
          <ObjectRemovalArea RemoveOnlyNamesContaining="Leaf"/></Object>)");
    const auto stone = Game.Make(R"(<Object name="stone" position="6 -3 0"><SphereCollider Radius="0.2"/>
          <RigidBody UseGravity="false"/></Object>)");
    // The name contains "Leaf" on purpose, so that being a player is the one thing that can save
    // him.
    const auto leafy = Walker("Leafy", {8, -3, 0});
    // Stone and walker wait beyond the drain's edge at x = 2 and are then moved in, so that all of
    // them enter it.
    Game.RunSteps(2);
    for (const Ref<Object>& leaf : Object::FindAllNamed("Test Leaf(Clone)")) leaf->SetPosition({0, -3, 0});
    stone->SetPosition({0.5f, -3, 0});
    leafy->SetPosition({-0.5f, -3, 0});
    Game.RunSteps(3);
    EXPECT_TRUE(Object::FindAllNamed("Test Leaf(Clone)").empty());
    EXPECT_TRUE(stone) << "Its name lacks the text.";
    EXPECT_TRUE(leafy) << "A player is never taken, whatever his name.";
}

TEST_F(Furniture, ABeltCarriesBodiesOnlyTowardSmallerX) {
    Game.Make(R"(<Object name="belt"><BoxCollider IsTrigger="true" Size="20 1 2"/><ConveyorBelt/></Object>)");
    const auto crate = Game.Make(R"(<Object name="crate"><BoxCollider Size="0.5 0.5 0.5"/>
          <RigidBody UseGravity="false"/></Object>)");
    // It has no rigid body, so the belt must leave it alone although it lies on it.
    const auto post = Game.Make(R"(<Object name="post" position="2 0 0"><BoxCollider Size="0.5 0.5 0.5"/></Object>)");
    Game.RunSteps(11);
    // Eleven steps carry the crate about one unit, or near 0.1 a step.
    EXPECT_NEAR(crate->Position().x, -1, 0.15f);
    EXPECT_FLOAT_EQ(post->Position().x, 2);
}

TEST_F(Furniture, APropAnswersPlayersWithinItsHoursAndStory) {
    struct Case {
        float Open, Close;
        int Hour;
        bool Flagged, Answers;
    };
    // The closing hour is already shut: 20 refuses like 21. An OpenTime of 0 lifts the hours, so 0
    // to 20 still answers at 21. In the last row no hours apply, and the missing story flag alone
    // keeps the sign shut.
    for (const Case& each : {Case{8, 20, 12, true, true}, Case{8, 20, 20, true, false}, Case{8, 20, 21, true, false},
                             Case{0, 20, 21, true, true}, Case{0, 0, 3, false, false}}) {
        SCOPED_TRACE(each.Hour);
        SetClock(each.Hour, 0);
        const auto sign = Game.Make(fmt::format(R"(<Object name="sign" position="0 0 0">
              <BoxCollider IsTrigger="true" Size="2 2 2"/><Animator Machine="Test Sign"/><AudioSource/>
              <PlayAnimOnTrigger AnimPropName="open" Sound="hit" OpenTime="{}" CloseTime="{}"
                                 RequiredEvent="Flashback5"/></Object>)",
                                                each.Open, each.Close));
        // She starts outside the zone, which reaches to x = 1, and gets her flag before she steps
        // in.
        const auto ann = Walker("Ann", {6, 0, 0});
        if (each.Flagged) ann->Require<PlayerOtherData>()->EFlags = {EventFlags::Flags::Flashback5};
        Game.RunSteps(2);
        ann->SetPosition({0.5f, 0, 0});
        Game.RunSteps(2);
        const auto animator = sign->Require<Animator>();
        EXPECT_EQ(animator->GetBool("open"), each.Answers);
        EXPECT_EQ(sign->Require<PlayAnimOnTrigger>()->PlayersInMyTrigger.size(), each.Answers ? 1u : 0u);
        if (each.Answers) {
            // One who goes without leaving the zone is forgotten, and the sign shuts behind the last.
            const auto bob = Walker("Bob", {6, 0, 0});
            bob->Require<PlayerOtherData>()->EFlags = {EventFlags::Flags::Flashback5};
            Game.RunSteps(2);
            bob->SetPosition({0, 0, 0});
            Game.RunSteps(2);
            ann->DestroyObject();
            Game.RunSteps(2);
            EXPECT_TRUE(animator->GetBool("open"));
            // If Ann were still counted, the sign would stay open after he steps out.
            bob->SetPosition({6, 0, 0});
            Game.RunSteps(2);
            EXPECT_FALSE(animator->GetBool("open"));
            bob->DestroyObject();
        } else {
            ann->DestroyObject();
        }
        sign->DestroyObject();
        // The next case puts its sign in the same spot, so this one has to be gone first.
        Game.RunSteps(1);
    }
}

TEST_F(Furniture, ATouchPlaysTheAnimationUntilAWhileAfterTheLastTouch) {
    const auto bell = Game.Make(R"(<Object name="bell"><BoxCollider Size="1 1 1"/><AudioSource/>
          <Animator Machine="Test Sign"/><PlayWhenTouched DisableAfterTime="1" TouchSound="hit"/></Object>)");
    const auto animator = bell->Require<Animator>();
    Game.RunFrames(1);
    EXPECT_FALSE(animator->IsEnabled());
    const auto ball = Game.Make(R"(<Object name="ball" position="0 3 0"><SphereCollider Radius="0.2"/>
          <RigidBody UseGravity="false"/></Object>)");
    // The ball is lifted away first so that coming down is a new touch. At 0.65 its lower edge is
    // at 0.45, just inside the bell, whose top is at 0.5.
    const auto touch = [&] {
        ball->SetPosition({0, 3, 0});
        Game.RunSteps(2);
        ball->SetPosition({0, 0.65f, 0});
        Game.RunSteps(2);
    };
    touch();
    EXPECT_TRUE(animator->IsEnabled());
    Game.RunSeconds(0.7);
    touch();
    // By now 1.4 seconds have passed since the first touch but 0.7 since the second. The 0.5 that
    // follow bring that to 1.2, past the limit of 1.
    Game.RunSeconds(0.7);
    EXPECT_TRUE(animator->IsEnabled()) << "The second touch put the end off.";
    Game.RunSeconds(0.5);
    EXPECT_FALSE(animator->IsEnabled());
}

}  // namespace
}  // namespace vh::test
