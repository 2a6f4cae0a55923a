/*
 * Seats players on benches and checks that seat, animator and body agree. A sitter comes by one of
 * two ways: a press of the button by someone in the seat's zone, or a message from the room that
 * names seat and player and works from any distance. Both toggle, so the same act seats a player
 * and stands him up. The seat remembers its sitter's controller and must let go of it when either
 * of the two ends.
 */
#include "world/furniture/sit_spot.h"

#include "backend/message.h"
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "player/animation/player_animator_controller.h"
#include "player/input/input_presser.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"

namespace vh::test {
namespace {

// Stands in for the keyboard: one call sends the press and the release, so the next call counts as
// a new press.
class SeatPresser final : public InputPresser {
public:
    void Interact() {
        DispatchInteractChanged(true);
        DispatchInteractChanged(false);
    }
};

/// A bench on a floor, and players who walk up to it.
struct Seats : testing::Test {
    Seats() {
        AllStats::LoadNow();
        // Has to come before the players are made, since their markup names this component.
        Game.Register<SeatPresser>();
        Game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="40 1 40"/></Object>)");
        Bench = Game.Make(R"(<Object name="bench" position="0 0 2">
              <BoxCollider IsTrigger="true" Size="3 2 2" Center="0 1 0"/>
              <SitSpot SitPosition="0 -0.8 0" FaceLeft="false"/></Object>)")
                    ->Require<SitSpot>();
        // Both start well outside the bench's zone, which reaches from x = -1.5 to 1.5.
        Ann = MakePlayer("Ann", -8);
        Bob = MakePlayer("Bob", 8);
    }

    Ref<Object> MakePlayer(const std::string& name, float x) {
        const auto made = Game.Make(fmt::format(
            R"(<Object name="{}" extends="Paper Doll" tag="Player" position="{} 0 2">
                 <RigidBody FrozenRotation="xyz"/><CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0"/>
                 <SeatPresser/><BasicWalkMover/><PlayerStatsEquips/><PlayerSpecialSkills/>
                 <Animator Machine="Player"/><PlayerAnimatorController DrumKit_asset="Drum Kit"/>
               </Object>)",
            name, x));
        Game.RunSteps(2);
        return made;
    }
    // Puts the player there at once; the steps let the zones notice who has entered.
    void WalkUp(const Ref<Object>& player, float x = 0.5f) {
        player->SetPosition({x, 0, 2});
        Game.RunSteps(3);
    }
    void Interact(const Ref<Object>& player) {
        player->Require<SeatPresser>()->Interact();
        Game.RunFrames(1);
    }
    // Reads the animator, so it tells what is shown. The tests ask the seat separately, as the two
    // could disagree.
    static bool Sits(const Ref<Object>& player) { return player->Require<Animator>()->GetBool("sitting"); }
    Ref<PlayerAnimatorController> Controller(const Ref<Object>& player) {
        return player->Require<PlayerAnimatorController>();
    }
    // Sends a toggle as the room would and tells whether anyone took the message, not whether
    // someone sat down.
    static bool Receive(const std::string& seat, const std::string& player) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("interact", seat, player));
    }

    TestGame Game;
    Ref<SitSpot> Bench;
    Ref<Object> Ann, Bob;
};

TEST_F(Seats, APlayerInTheZoneSitsAtThePressAndGetsUpAtTheNext) {
    Interact(Ann);
    EXPECT_FALSE(Sits(Ann)) << "Far from the bench the button does nothing.";

    WalkUp(Ann);
    Interact(Ann);
    EXPECT_TRUE(Sits(Ann));
    EXPECT_EQ(Bench->SittingOnMe(), Controller(Ann));
    EXPECT_LT(Distance(Ann->Position(), Vec3(0, 0.45f, 2)), 0.01f);
    // Time enough for gravity to pull her off the seat if nothing held her at 0.45.
    Game.RunSteps(20);
    EXPECT_LT(Distance(Ann->Position(), Vec3(0, 0.45f, 2)), 0.01f) << "She is held on the seat.";
    EXPECT_EQ(Ann->Scale().x, 1) << "This bench faces right.";

    Interact(Ann);
    EXPECT_FALSE(Sits(Ann));
    EXPECT_FALSE(Bench->SittingOnMe());
    Game.RunSteps(40);
    EXPECT_LT(Ann->Position().y, 0.1f) << "Standing up lets her fall back to the floor.";
}

TEST_F(Seats, ATakenSeatOrADrummerOrAnotherSeatRefuses) {
    // The stool's zone runs from x = 0.7 to 1.7. Ann at 0.5 is in the bench's alone, while Bob at
    // 1 is in both, so she has to press first to leave him just the stool.
    const Ref<SitSpot> stool = Game.Make(R"(<Object name="stool" position="1.2 0 2">
          <BoxCollider IsTrigger="true" Size="1 2 1" Center="0 1 0"/><SitSpot/></Object>)")
                                   ->Require<SitSpot>();
    WalkUp(Ann);
    WalkUp(Bob, 1);
    Interact(Ann);
    Interact(Bob);
    EXPECT_TRUE(Sits(Ann));
    EXPECT_EQ(Bench->SittingOnMe(), Controller(Ann));
    EXPECT_EQ(stool->SittingOnMe(), Controller(Bob)) << "The bench was taken; the stool he also stands at was not.";

    // One who sits already, or who drums, sits nowhere else.
    stool->ToggleSit(Controller(Bob));
    stool->TrySitOnMe(Controller(Ann));
    EXPECT_FALSE(stool->SittingOnMe());
    NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("playDrums", std::string("Bob")));
    stool->TrySitOnMe(Controller(Bob));
    EXPECT_FALSE(stool->SittingOnMe());
}

TEST_F(Seats, TheRoomTogglesTheNamedPlayerOnTheNamedSeatOnly) {
    // Has the right name and an animator with the sitting flag, but no player components, so a
    // search by name alone would seat it.
    const Ref<Object> lookalike = Game.Make(R"(<Object name="Carl"><Animator Machine="Player"/></Object>)");
    EXPECT_TRUE(Receive("stool", "Bob")) << "Every toggle is taken, also one for another seat.";
    EXPECT_TRUE(Receive("bench", "Carl"));
    EXPECT_FALSE(Bench->SittingOnMe()) << "Nobody of that name plays here; a thing of that name is no player.";
    EXPECT_FALSE(lookalike->Require<Animator>()->GetBool("sitting"));
    EXPECT_TRUE(
        NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("interact", std::string("bench"))));
    // Numbers in place of both names are dropped quietly too.
    EXPECT_TRUE(NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("interact", 7, 8)));
    EXPECT_FALSE(Bench->SittingOnMe()) << "A toggle that names no player is dropped.";

    EXPECT_TRUE(Receive("bench", "Bob"));
    EXPECT_TRUE(Sits(Bob)) << "He is seated from afar, wherever he stood.";
    EXPECT_EQ(Bench->SittingOnMe(), Controller(Bob));
    // The same message again stands him up, as there is no separate one for leaving.
    EXPECT_TRUE(Receive("bench", "Bob"));
    EXPECT_FALSE(Sits(Bob));
}

TEST_F(Seats, TheSeatIsFreedWhenItsSitterFallsOrGoesOrTheSeatGoes) {
    struct Case {
        const char* What;
        // Gets the fixture handed in, so that it acts on the Ann of that moment, who may be a new
        // one.
        std::function<void(Seats&)> Happen;
        bool StillThere;
    };
    const Case cases[] = {
        {"dies", [](Seats& t) { t.Ann->Require<PlayerStatsEquips>()->SetHealth(0); }, true},
        {"loses his controller", [](Seats& t) { t.Controller(t.Ann)->SetEnabled(false); }, true},
        {"leaves the room", [](Seats& t) { t.Ann->DestroyObject(); }, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.What);
        // These lines undo what an earlier case did: a new Ann if she is gone, her controller back
        // on, her health back to 100.
        if (!Ann) Ann = MakePlayer("Ann", -8);
        Controller(Ann)->SetEnabled(true);
        Ann->Require<PlayerStatsEquips>()->SetHealth(100);
        EXPECT_TRUE(Receive("bench", "Ann"));
        // Without a sitter here the check for a free seat below would pass without proving
        // anything.
        ASSERT_EQ(Bench->SittingOnMe(), Controller(Ann));
        each.Happen(*this);
        Game.RunFrames(2);
        EXPECT_FALSE(Bench->SittingOnMe());
        if (each.StillThere) EXPECT_FALSE(Sits(Ann));
        // She may not stay pinned in place after losing the seat, or she could never walk again.
        if (each.StillThere) EXPECT_EQ(Ann->Require<RigidBody>()->FrozenPosition, Axes::None());
    }

    // The last case destroyed her. This time the seat goes and the sitter stays.
    Ann = MakePlayer("Ann", -8);
    EXPECT_TRUE(Receive("bench", "Ann"));
    ASSERT_TRUE(Sits(Ann));
    ASSERT_EQ(Bench->SittingOnMe(), Controller(Ann));
    Bench->DestroyObject();
    Game.RunFrames(2);
    EXPECT_FALSE(Sits(Ann)) << "A seat that goes stands its sitter up.";
}

}  // namespace
}  // namespace vh::test
