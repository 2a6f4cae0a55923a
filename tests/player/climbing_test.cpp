#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scenes.h"
#include "player/input/input_presser.h"
#include "player/looks/player_front_back_controller.h"
#include "player/movement/basic_walk_mover.h"
#include "player/movement/player_climb_controller.h"
#include "player/stats/player_stats_equips.h"
#include "support/test_game.h"
#include "world/climbing/climb_spot.h"

namespace vh::test {
namespace {

/// Stands in for the player's hands.
class ClimberPresser final : public InputPresser {
public:
    void Push(Vec2 direction) { SetMovementValue(direction); }
    void Jump() { DispatchJumpPressed(); }
};

/// A terrace 1.6 high, too high to jump onto, with a ladder up its near face at z 1.5; a player stands in front.
///
/// The ladder's region runs from y 0.7 to 1.95 and from z 1.2 to 1.8, so a climber is held at z 1.08 and set down on
/// the terrace at 2.12 or back on the floor at 0.88.
class Climbing : public testing::Test {
protected:
    Climbing() {
        game.Register<ClimberPresser>();
        game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 40" Friction="0"/></Object>)");
        game.Make(R"(<Object name="terrace" position="0 0.8 3"><BoxCollider Size="4 1.6 3" Friction="0"/></Object>)");
        game.Make(R"(<Object name="ladder" position="0 0 1.45">
                       <BoxCollider IsTrigger="true" Size="0.9 1.25 0.6" Center="0 1.325 0.05"/><ClimbSpot/>
                     </Object>)");
        player = game.Make(R"(<Object name="Ann" extends="Paper Doll" tag="Player">
                                <RigidBody FrozenRotation="xyz"/>
                                <CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0" Friction="0"/>
                                <ClimberPresser/><BasicWalkMover/><PlayerClimbController/><PlayerStatsEquips/>
                                <PlayerSpecialSkills/><Animator Machine="Player"/><PlayerAnimatorController/>
                              </Object>)");
        game.RunSteps(2);
    }

    ClimberPresser& Hands() const { return *player->Require<ClimberPresser>(); }
    PlayerClimbController& Climber() const { return *player->Require<PlayerClimbController>(); }
    RigidBody& Body() const { return *player->Require<RigidBody>(); }
    BasicWalkMover& Mover() const { return *player->Require<BasicWalkMover>(); }
    bool IsClimbing() const { return player->Require<Animator>()->GetBool("climb"); }
    bool FacesBack() const {
        return player->Require<PlayerFrontBackController>()->FacingDir() ==
               PlayerFrontBackController::FacingDirection::Back;
    }
    /// Walks into the ladder and lets go of the stick.
    void Grab() {
        Hands().Push({0, 1});
        ASSERT_TRUE(game.RunUntil([&] { return IsClimbing(); }, 3));
        Hands().Push({0, 0});
        game.RunSteps(1);
    }
    /// How the player moves in one physics step.
    Vec3 StepWith(Vec2 input) {
        Hands().Push(input);
        const Vec3 before = player->Position();
        game.RunSteps(1);
        return player->Position() - before;
    }

    TestGame game;
    Ref<Object> player;
};

TEST_F(Climbing, APlayerClimbsUpOntoTheTerraceAndBackDownToTheFloor) {
    Grab();
    EXPECT_NEAR(player->Position().z, 1.08f, 1e-4f);
    EXPECT_FALSE(Body().UseGravity);
    EXPECT_FALSE(Mover().IsEnabled());
    EXPECT_TRUE(Climber().CurrentClimbSpot());
    EXPECT_NEAR(StepWith({0, 1}).y, 0.06f, 1e-5f);
    game.RunFrames(2);
    EXPECT_TRUE(FacesBack());
    EXPECT_TRUE(player->Require<Animator>()->IsInState("Climbing"));

    // Past the top he is set down behind the face, on the terrace.
    ASSERT_TRUE(game.RunUntil([&] { return !IsClimbing(); }, 2));
    EXPECT_NEAR(player->Position().z, 2.12f, 1e-4f);
    EXPECT_TRUE(Body().UseGravity);
    EXPECT_TRUE(Mover().IsEnabled());
    Hands().Push({0, 0});
    game.RunSeconds(0.5);
    EXPECT_NEAR(player->Position().y, 1.6f, 0.02f);
    EXPECT_TRUE(Mover().OnGround());

    // Walking back to the edge takes hold of the ladder at the height where he stands, and down goes faster.
    Hands().Push({0, -1});
    ASSERT_TRUE(game.RunUntil([&] { return IsClimbing(); }, 3));
    EXPECT_NEAR(player->Position().z, 1.08f, 1e-4f);
    EXPECT_NEAR(StepWith({0, -1}).y, -0.075f, 1e-5f);
    ASSERT_TRUE(game.RunUntil([&] { return !IsClimbing(); }, 2));
    EXPECT_NEAR(player->Position().z, 0.88f, 1e-4f);
    EXPECT_LT(player->Position().y, 0.05f);
    EXPECT_FALSE(Climber().CurrentClimbSpot());
}

TEST_F(Climbing, OnlyTheStickAtItsExtremesMovesAClimber) {
    Grab();
    for (int i = 0; i < 3; ++i) StepWith({0, 1});
    const std::vector<std::pair<Vec2, Vec3>> table = {
        {{0.707f, 0.707f}, {0, 0, 0}},  // the left stick held diagonally
        {{1, 1}, {0.03f, 0.06f, 0}},    // two keys
        {{-1, 0}, {-0.03f, 0, 0}},      // sideways
        {{0.4f, -1}, {0, -0.075f, 0}},  // down, with a stick that leans a little
    };
    for (const auto& [input, move] : table) {
        const Vec3 moved = StepWith(input);
        EXPECT_NEAR(moved.x, move.x, 1e-5f) << input.x << " " << input.y;
        EXPECT_NEAR(moved.y, move.y, 1e-5f) << input.x << " " << input.y;
        EXPECT_EQ(moved.z, 0) << input.x << " " << input.y;
        EXPECT_TRUE(player->Require<Animator>()->GetBool("climbMoving")) << input.x << " " << input.y;
    }
    EXPECT_EQ(StepWith({0, 0}), Vec3(0));
    EXPECT_FALSE(player->Require<Animator>()->GetBool("climbMoving"));
}

TEST_F(Climbing, AJumpAHurtOrAnotherSceneLetsGoButAHealDoesNot) {
    game.AddContent(R"(<Scene name="Elsewhere"/>)");
    auto& damaged = player->Require<PlayerStatsEquips>()->DamagedEventDispatcher;
    const std::vector<std::pair<std::string, std::function<void()>>> table = {
        {"jump", [&] { Hands().Jump(); }},
        {"hurt", [&] { damaged.Raise(5, 20); }},
        {"scene",
         [&] {
             Scenes::Add("Elsewhere").Then(TheRun(), [](const Ref<Scene>& scene) { Scenes::SetActive(scene); });
             game.RunFrames(2);
         }},
    };
    for (const auto& [cause, act] : table) {
        Body().SetVelocity(Vec3(0));
        player->SetPosition({0, 0, 0});
        game.RunSteps(5);
        Grab();
        damaged.Raise(0, 20);
        damaged.Raise(-3, 20);
        ASSERT_TRUE(IsClimbing()) << cause;
        act();
        EXPECT_FALSE(IsClimbing()) << cause;
        EXPECT_TRUE(Body().UseGravity) << cause;
        EXPECT_TRUE(Mover().IsEnabled()) << cause;
        EXPECT_FALSE(Climber().CurrentClimbSpot()) << cause;
    }

    // A mover that something else switched off stays off when a climb spot lets go of someone who was not climbing.
    Mover().SetEnabled(false);
    Climber().StopClimbing();
    EXPECT_FALSE(Mover().IsEnabled());
}

}  // namespace
}  // namespace vh::test
