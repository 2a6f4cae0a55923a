/*
 * Builds small figures from markup, runs frames of a test game and checks what the state machine
 * did to them. Build supplies the machine and the figure that plays it, and StateAfter advances
 * frames and reports the state reached. Puppet is the target of animated fields and calls and
 * records the words it is given; Announcer reports entering and leaving through the same Puppet,
 * so one list shows the order of both. The expected numbers rest on sixty frames to a second.
 */
#include "engine/animation/animator.h"

#include "engine/animation/state_behaviour.h"
#include "engine/animation/state_machine.h"
#include "engine/animation/timeline_player.h"
#include "engine/base/time.h"
#include "engine/scene/fields.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Puppet final : Component {
    void Describe(Members& members) override;
    void Say(const std::string& word) { Said.push_back(word); }
    // The word is recorded a frame after the call, so the state that made the call may be over by
    // then.
    Routine SayLater() {
        co_await NextFrame();
        Say("later");
    }

    Color Paint = Colors::Black;
    std::string Face = "calm";
    std::vector<std::string> Said;
};
// Content reaches these members by name, as in Puppet.Paint or Do="Say"; a name that is not
// listed, such as Hat, is reported as a fault.
VH_DESCRIBE(Puppet, Component, Paint, Face, Say, SayLater)

struct Announcer final : StateBehaviour {
    void Describe(Members& members) override;
    void OnStateEnter(Animator&) override { Require<Puppet>()->Say("enter " + Word); }
    void OnStateExit(Animator&) override { Require<Puppet>()->Say("exit " + Word); }

    std::string Word;
};
VH_DESCRIBE(Announcer, StateBehaviour, Word)

struct AnimatorTest : testing::Test {
    AnimatorTest() { Game.Register<Puppet, Announcer>(); }

    // The machine is added before the object whose Animator names it. The default Fade of 0 keeps
    // blending out of the poses; a test that passes its own attributes replaces that default.
    void Build(const std::string& machine, const std::string& attributes = "Fade='0'") {
        Game.AddContent("<StateMachine name='test' " + attributes + ">" + machine + "</StateMachine>");
        Figure = Game.Make(R"(
            <Object name="figure"><Animator Machine="test"/><Puppet/>
              <Object name="torso"><Object name="arm" position="1 2 3" rotation="0 0 10"><Puppet/></Object></Object>
            </Object>)");
        Arm = Figure->FindDeepChild("arm");
        Player = Figure->Get<Animator>();
    }
    std::string_view StateAfter(int frames) {
        Game.RunFrames(frames);
        return Player->State().Name;
    }
    // Empties the list as it returns it, so a check covers just the words said since the one
    // before.
    std::vector<std::string> Said() const { return std::exchange(Figure->Get<Puppet>()->Said, {}); }

    TestGame Game;
    Ref<Object> Figure, Arm;
    Ref<Animator> Player;
};

// Transitions of the machine come before those of a state: with moving and attack both set,
// Standing goes to Attacking and not to Walking.
TEST_F(AnimatorTest, FollowsTransitionsInOrderOfPriority) {
    Build(R"(
        <Parameters Bool="moving" Trigger="attack" Int="health=5" Float="pace=1"/>
        <Transition From="any" Except="Dead" To="Falling" When="health &lt;= 0"/>
        <Transition From="#Walkable" To="Attacking" When="attack"/>
        <State name="Standing" Tags="Walkable"><Transition To="Walking" When="moving"/></State>
        <State name="Walking" Tags="Walkable"/>
        <State name="Attacking" Length="0.5" Speed="pace" Then="Standing"/>
        <State name="Falling" Length="0.1" Then="Dead"/>
        <State name="Dead"/>)");
    EXPECT_TRUE(Player->State().HasTag("Walkable"));
    Player->SetBool("moving", true);
    Player->SetTrigger("attack");
    EXPECT_EQ(StateAfter(1), "Attacking");
    EXPECT_FALSE(Player->GetBool("attack"));

    // Attacking has no Walkable tag, so this trigger finds no transition to use it and stays set.
    Player->SetTrigger("attack");
    EXPECT_EQ(StateAfter(15), "Attacking");
    EXPECT_NEAR(Player->State().NormalizedTime, 0.5f, 1e-4);
    // Half of the 0.5 seconds is left. At pace 3 a frame advances 3/60 = 0.05 seconds, so the
    // remaining 0.25 takes five frames: four still in Attacking, the fifth in Standing.
    Player->SetFloat("pace", 3);
    EXPECT_EQ(StateAfter(4), "Attacking");
    EXPECT_EQ(StateAfter(1), "Standing");
    EXPECT_EQ(StateAfter(1), "Attacking") << "a trigger waits until it is used";

    Player->SetInt("health", 0);
    EXPECT_EQ(StateAfter(1), "Falling");
    // Health is still 0 during these six frames, yet Falling runs to its end: the rule for any
    // state does not restart the state it leads to.
    EXPECT_EQ(StateAfter(6), "Dead");
    EXPECT_EQ(StateAfter(1), "Dead");

    Player->SetBool("undeclared", true);
    EXPECT_TRUE(Player->GetBool("undeclared"));
    EXPECT_FALSE(Player->HasParam("undeclared"));
    EXPECT_THROW(Player->Play("Flying"), GameError);
}

// Neither state is given a length, but a change waits for a frame in which a physics step ran.
// Comparing the two inequalities demands a change in a frame with a step and forbids it in a frame
// without one.
TEST_F(AnimatorTest, ShowsEveryStateToAPhysicsStep) {
    Build("<State name='A' Then='B'/><State name='B' Then='A'/>");
    Game.RunSteps(2);
    for (int i = 0; i < 20; ++i) {
        const std::string_view before = Player->State().Name;
        const auto steps = Time::StepCount();
        EXPECT_EQ(StateAfter(1) != before, Time::StepCount() != steps) << i;
    }
}

TEST_F(AnimatorTest, DrivesOnlyNamedChannelsAndPutsThemBack) {
    // The figure has no tail; the question mark lets a key name such a part without the fault that
    // "wing" causes further down.
    Build(R"(
        <State name="Rest"/>
        <State name="Wave">
          <Key Scale="2"/>
          <Key Of="torso/arm, tail?" X="linear 0:0 1:4" Angle="30" Puppet.Paint="linear 0:black 1:white"
               Puppet.Face="0.25:wide grin 0.75:frown" Puppet.Enabled="false"/>
        </State>)");
    const Ref<Puppet> hand = Arm->Get<Puppet>();
    Player->Play("Wave");
    Game.RunFrames(1);
    // The first key of Face is at 0.25 seconds; until then the field keeps its own value.
    EXPECT_EQ(hand->Face, "calm");
    // Wave drives x alone, so the new y and z stay. The x of 0 is overwritten: halfway it is the
    // resting 1 plus 2 from the curve, and Rest brings back the 1.
    Arm->SetLocalPosition(0, 2, 7);
    // Scale keys multiply, so the flip survives them: -1 * 2 = -2 while Wave plays and -1
    // afterwards.
    Figure->SetScaleX(-1);
    Figure->SetLocalAngles({0, 180, 0});
    Game.RunFrames(29);
    EXPECT_NEAR(Distance(Arm->LocalPosition(), {3, 2, 7}), 0, 1e-4);
    EXPECT_EQ(Arm->LocalAngles().z, 40);
    EXPECT_EQ(Figure->Scale(), Vec3(-2, 2, 1));
    EXPECT_NEAR(hand->Paint.r, 0.5f, 1e-4);
    EXPECT_EQ(hand->Face, "wide grin");
    EXPECT_FALSE(hand->IsEnabled());

    Player->Play("Rest");
    Game.RunFrames(1);
    EXPECT_EQ(Arm->LocalPosition(), Vec3(1, 2, 7));
    EXPECT_EQ(Arm->LocalAngles().z, 10);
    EXPECT_EQ(Figure->Scale(), Vec3(-1, 1, 1));
    EXPECT_EQ(Figure->LocalAngles().y, 180);
    EXPECT_EQ(hand->Paint, Colors::Black);
    EXPECT_EQ(hand->Face, "calm");
    EXPECT_TRUE(hand->IsEnabled());

    Player->Play("Wave");
    Game.RunFrames(1);
    // The part vanishes while Wave is still driving it, and the following frames have to cope
    // without it.
    Arm->DestroyObject();
    Game.RunFrames(2);
}

// Rolled puts the arm at 10 + 380 = 390 degrees and at y 2 + 2 = 4. Raised alone would give y 2 +
// 6 = 8, so a weight of 0.25 gives 4 + 0.25 * (8 - 4) = 5.
TEST_F(AnimatorTest, FadesTheShortWayAndWeighsLayers) {
    Build(R"(
        <State name="Rolled"><Key Of="arm" Angle="380" Y="2"/></State>
        <State name="Rest"/>
        <Layer name="Top" Weight="0"><State name="Raised"><Key Of="arm" Y="6"/><Call Do="Say" With="muted"/></State></Layer>)",
          "Fade='0.5'");
    Game.RunFrames(1);
    Player->SetLayerWeight("Top", 0.25f);
    Game.RunFrames(1);
    EXPECT_FLOAT_EQ(Arm->LocalPosition().y, 5);
    // The call in Raised fell due while its layer weighed 0, and raising the weight afterwards
    // does not make up for it.
    EXPECT_THAT(Said(), ElementsAre());

    Player->SetLayerWeight("Top", 0);
    Player->Play("Rest");
    // Fifteen frames are half of the fade. 390 degrees is the same direction as 30, so the short
    // way to 10 passes 20, where a plain mean would give 200.
    Game.RunFrames(15);
    EXPECT_TRUE(Player->IsInTransition());
    EXPECT_NEAR(Arm->LocalAngles().z, 20, 1e-3);
    EXPECT_NEAR(Arm->LocalPosition().y, 3, 1e-3);
    Game.RunFrames(16);
    EXPECT_FALSE(Player->IsInTransition());
    EXPECT_EQ(Arm->LocalPosition().y, 2);
}

// Firing lasts twelve frames and calls twice a round. Its condition comes true in the second
// round, but Exit="1" holds the transition until that round is complete, which makes four bangs.
TEST_F(AnimatorTest, MakesEachCallOnceAndTellsBehaviours) {
    Build(R"(
        <Parameters Bool="done"/>
        <State name="Firing" Loop="true" Length="0.2">
          <Announcer Word="firing"/>
          <Call At="0 0.19" Do="Say" With="bang"/>
          <Transition To="Bowing" When="done" Exit="1"/>
        </State>
        <State name="Bowing" Then="Leaving"><Announcer Word="bowing"/><Call At="0.1" Do="Say" With="end"/></State>
        <State name="Leaving"><Call Do="SayLater"/><Call Do="Play" With="Gone"/><Call Do="Say" With="never"/></State>
        <State name="Gone"/>)");
    Game.RunFrames(15);
    Player->SetBool("done", true);
    // Play leaves the state at once, so the call listed after it is not made, while the routine
    // started before it lives on and still says its word.
    EXPECT_EQ(StateAfter(60), "Gone");
    EXPECT_THAT(Said(), ElementsAre("enter firing", "bang", "bang", "bang", "bang", "exit firing", "enter bowing",
                                    "end", "exit bowing", "later"));
}

TEST_F(AnimatorTest, FreezesWhileDisabledAndRestartsAfterBeingInactive) {
    Build("<State name='First'/><State name='Second' Length='0.1' Then='Third'/><State name='Third'/>");
    Player->Play("Second");
    Player->SetEnabled(false);
    EXPECT_EQ(StateAfter(30), "Second");
    Player->SetEnabled(true);
    EXPECT_EQ(StateAfter(30), "Third");
    for (const bool keep : {true, false}) {
        Player->KeepStateWhileInactive = keep;
        Figure->SetActive(false);
        Figure->SetActive(true);
        EXPECT_EQ(StateAfter(1), keep ? "Third" : "First");
    }
}

// The new Idle is laid over the one it extends. Its own keys replace the old ones, so x stays 1
// and not 1 + 5, while tag, loop and offset carry over: one second at length 1 plus the offset of
// 0.5 gives 1.5.
TEST_F(AnimatorTest, ExtendsAnotherMachine) {
    Game.AddContent(R"(
        <Bundle>
          <Clip name="lift"><Key Of="arm" Y="1"/></Clip>
          <StateMachine name="base" Fade="0">
            <Parameters Bool="go" Float="phase=0.5"/>
            <State name="Idle" Tags="Calm" Loop="true" Offset="phase">
              <Key Of="arm" X="0:5 9:5"/><Transition To="Old" When="go"/>
            </State>
            <State name="Old"/>
          </StateMachine>
        </Bundle>)");
    Build(R"(<State name="Idle" Clip="lift" Length="1"><Transition To="New" When="go"/></State><State name="New"/>)",
          "extends='base'");
    Game.RunFrames(60);
    EXPECT_EQ(Arm->LocalPosition(), Vec3(1, 3, 3));
    EXPECT_TRUE(Player->State().HasTag("Calm"));
    EXPECT_NEAR(Player->State().NormalizedTime, 1.5f, 1e-3);
    Player->SetBool("go", true);
    EXPECT_EQ(StateAfter(1), "New");
}

TEST_F(AnimatorTest, NamesTheLineOfEachFaultInTheContent) {
    const std::pair<std::string, std::string> cases[] = {
        {"<Transition To='Nowhere'/>", "there is no state \"Nowhere\""},
        {"<Transition To='A' When='ghost'/>", "a declared parameter"},
        {"<Key Angel='3'/>", "no channel \"Angel\""},
        {"<Key Of='wing' X='3'/>", "there is no part \"wing\""},
        {"<Key Puppet.Hat='3'/>", "no field \"Hat\""},
        {"<Key Puppet.Paint='plaid'/>", "must be numbers"},
        {"<Key Active='maybe'/>", "true or false"},
        {"<Call Do='Sing'/>", "no operation \"Sing\""},
        {"<Puppet/>", "no state behaviour \"Puppet\""},
    };
    for (const auto& [content, fault] : cases) {
        const ExpectedError expected(fault);
        std::string logged;
        const LogSink sink([&](const LogEntry& entry) { logged = entry.Text; });
        TestGame game;
        game.Register<Puppet>();
        game.AddContent("<StateMachine name='bad'><State name='A'>\n\n" + content + "</State></StateMachine>");
        game.Make("<Object name='figure'><Animator Machine='bad'/><Puppet/></Object>");
        game.RunFrames(3);
        EXPECT_EQ(expected.Count(), 1) << content;
        EXPECT_THAT(logged, HasSubstr(":3")) << content;
    }
}

// The frame that crosses 0.505 ends at 31/60, about 0.517. Time is held at the Pause itself, so x
// is 5.05 and the call at 0.506 waits for Resume, while the other call at 0.505 is still made.
TEST_F(AnimatorTest, TimelinePausesAtItsSignalAndKeepsItsLastPose) {
    Build("<State name='Idle'/>");
    Game.AddContent(R"(
        <Clip name="play">
          <Key Of="figure" X="linear 0:0 1:10"/>
          <Call At="0.505" Do="Pause"/>
          <Call At="0.505" Of="figure" Do="Say" With="hello"/>
          <Call At="0.506 1" Of="figure" Do="Say" With="bye"/>
        </Clip>)");
    const auto timeline =
        Game.Make("<Object name='stage'><TimelinePlayer Timeline='play'/></Object>")->Get<TimelinePlayer>();
    Game.RunSeconds(2);
    EXPECT_FLOAT_EQ(Figure->Position().x, 5.05f);
    EXPECT_THAT(Said(), ElementsAre("hello"));
    timeline->Resume();
    Game.RunSeconds(2);
    EXPECT_TRUE(timeline->IsFinished());
    EXPECT_EQ(Figure->Position().x, 10);
    EXPECT_THAT(Said(), ElementsAre("bye", "bye"));
}

}  // namespace
}  // namespace vh::test
