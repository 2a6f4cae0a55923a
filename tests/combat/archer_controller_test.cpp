/*
 * Plays an archer's shots, homing arrows, leaf guard and aim messages through a running game, and
 * checks what appears in the scene and what goes out over the network. The fixture makes two
 * archers, and a listener on Ada's network service copies what she sends into Sent. Receive feeds
 * in messages as if they came from the room, and Learn uses it to raise skills. A test acts, lets
 * time pass where the effect needs it, then looks at Sent and at the clones found by name. Skills,
 * held buttons and Sent last through a test, so its steps depend on their order.
 */
#include "combat/archer/archer_controller.h"

#include "combat/archer/homing_projectile.h"
#include "combat/archer/leaf_guard.h"
#include "combat/combat_fixture.h"
#include "combat/projectiles/arrow_bullet.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "player/input/server_input_presser.h"
#include "player/skills/player_special_skills.h"

namespace vh::test {
namespace {

using ArrowType = ArcherController::ArrowType;

// The draw falls back to Standing by itself, which lets the last test see its end without playing
// another state. Cy uses this machine there; Ada and Bob keep the one they get from CombatFixture.
constexpr std::string_view Bows = R"(<Bundle>
  <StateMachine name="Bow">
    <Parameters Float="archingSpeedMult=1"/>
    <State name="Standing"/>
    <State name="Arching" Length="0.5" Then="Standing"><ArchingAnimBehavior/></State>
  </StateMachine>
</Bundle>)";

/// Ada, at this client, and Bob, at another, are archers with a toy bow and a full quiver, in an area where players
/// may fight; Ada stands at the origin and aims along x.
struct Archery : CombatFixture {
    // The crab is moved 20 behind Ada, out of the way of shots along x. The listener is added
    // last, so what was sent while signing in and arming the archers is not in Sent.
    Archery() {
        Game.AddContent(std::string(Bows));
        Ada->SetPosition({0, 0, 0});
        Crab->TheObject()->SetPosition({0, 0, -20});
        Bob->SetPosition({30, 0, 0});
        AdaArcher = MakeArcher(Ada);
        BobArcher = MakeArcher(Bob);
        Game.RunFrames();
        AdaArcher->ShootClickPosition = {10, 0, 0};
        Network()->SentDispatcher.Add(TheRun(), [this](const Message& message) { Sent.push_back(message); });
    }

    // Nothing here gives the archers a floor, so gravity is turned off to keep them where they are
    // put. The component is added in code and not from a prefab, so its templates are assigned by
    // hand before the first frame runs.
    Ref<ArcherController> MakeArcher(const Ref<Object>& player) {
        const Ref<RigidBody> body = player->Add<RigidBody>();
        body->UseGravity = false;
        player->Add<ServerInputPresser>();
        const Ref<ArcherController> archer = player->Add<ArcherController>();
        archer->Arrow_template = Assets::Get<Template>("Arrow");
        archer->HomingArrow_template = Assets::Get<Template>("Homing Arrow");
        archer->BouncingArrow_template = Assets::Get<Template>("Bouncing Arrow");
        archer->Charge_effect = Assets::Get<Template>("Arrow Charge Effect");
        archer->LeafGuard_template = Assets::Get<Template>("Leaf Guard");
        const Ref<PlayerStatsEquips> stats = player->Get<PlayerStatsEquips>();
        stats->SetWeapon("toy bow");
        stats->GiveItem("arrow", 100);
        stats->TotalMP = 100;
        stats->SetMP(100);
        return archer;
    }
    // The result tells whether a listener took the message, which the tests use to show that a
    // name without a match is passed over. Values go in with their C++ types, so a position must
    // be written 1.f and not 1.
    template <MessageValue... Values>
    bool Receive(std::string_view type, const Values&... values) {
        return NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message(type, values...));
    }
    // One message is one level, added to what the player already has: five of them bring "arrow
    // hoard" to level 5. Nothing takes a level back within a test.
    void Learn(const char* player, const char* skill, int levels = 1) {
        for (int i = 0; i < levels; ++i) Receive("skillUp", player, skill);
    }
    PlayerStatsEquips& Stats(const Ref<Object>& player) const { return *player->Require<PlayerStatsEquips>(); }
    std::size_t Count(std::string_view type) const {
        return static_cast<std::size_t>(
            std::count_if(Sent.begin(), Sent.end(), [&](const Message& each) { return each.Type() == type; }));
    }
    // Returns copies in the order of sending, so a list taken earlier keeps its size while Sent
    // grows; the aim test compares the two.
    std::vector<Message> OfType(std::string_view type) const {
        std::vector<Message> found;
        for (const Message& each : Sent) {
            if (each.Type() == type) found.push_back(each);
        }
        return found;
    }
    static std::size_t Existing(std::string_view name) { return Object::FindAllNamed(name).size(); }
    // Sent is emptied last, after the frame in which the clones go, so whatever that frame sends
    // is dropped too.
    void ClearTheAir() {
        for (const char* name : {"Arrow(Clone)", "Homing Arrow(Clone)", "Arrow Charge Effect(Clone)"}) {
            for (const Ref<Object>& each : Object::FindAllNamed(name)) each->DestroyObject();
        }
        Game.RunFrames();
        Sent.clear();
    }
    // Kinematic and without gravity, the crab stays at the given place however often it is struck,
    // while its collider can still be touched.
    void MakeCrab(const std::string& name, Vec3 at) {
        Game.Make(fmt::format(R"(<Object name="{}" tag="Enemy" position="{} {} {}"><BoxCollider/>
                                   <RigidBody UseGravity="false" IsKinematic="true"/></Object>)",
                              name, at.x, at.y, at.z));
    }

    Ref<ArcherController> AdaArcher, BobArcher;
    std::vector<Message> Sent;
};

// The rows share one Ada and what she has learnt, so the raining row must stay last: with that
// skill learnt earlier, the other hoards would also shoot 16 arrows for 12 points.
TEST_F(Archery, WhatIsHeldThroughTheDrawDecidesTheShot) {
    Learn("Ada", "arrow hoard", 5);  // six arrows for 10 magic points
    Learn("Ada", "arrow homing");    // 2 magic points
    struct Case {
        const char* Name;
        bool Special1, Special2;
        float DrawSpeed;
        std::int32_t MP;
        std::uint32_t Quiver;
        std::size_t Arrows, Homing;
        // Empty means that no magic is spent, and then no charge effect may appear either.
        std::optional<std::uint32_t> Spent;
        bool RainingHoard = false;
    };
    // The slow draw at 0.5 gives the hoard of 6 for 10 points. A quiver of 3 cuts it to 3 arrows
    // at the same price. With the rain it is 6 + 10 = 16 arrows for 10 + 2 = 12 points, which
    // leaves 84 of 100 in the quiver.
    const Case cases[] = {
        {"a plain shot", false, false, 1, 100, 100, 1, 0, {}},
        {"a hoard drawn slowly", true, false, 0.5f, 100, 100, 6, 0, 10},
        {"special 1 let go before the draw", false, false, 1, 100, 100, 1, 0, {}},
        {"special 1 held but drawn at full speed", true, false, 1, 100, 100, 1, 0, {}},
        {"a homing arrow", false, true, 1, 100, 100, 0, 1, 2},
        {"a homing arrow without the magic", false, true, 1, 1, 100, 1, 0, {}},
        {"both held, no hoard, still a skill shot", true, true, 1, 100, 100, 1, 0, 10},
        {"a hoard from a short quiver", true, false, 0.5f, 100, 3, 3, 0, 10},
        {"a hoard with its rain", true, false, 0.5f, 100, 100, 16, 0, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        if (c.RainingHoard) Learn("Ada", "raining hoard");  // ten more, for 2 more
        PlayerStatsEquips& ada = Stats(Ada);
        // Emptied before it is filled, so that arrows left from the row before do not add to this
        // row's count.
        ada.RemoveItem("arrow", ada.NumItems("arrow"));
        ada.GiveItem("arrow", c.Quiver);
        ada.SetMP(c.MP);
        // Comes after the restocking, so that Sent starts with what the shot itself reports.
        ClearTheAir();
        // Both buttons are raised in each row, also with false, because a button held in one row
        // would otherwise still be held in the next. That is how the third row differs from the
        // first: it follows one that held special 1.
        AdaArcher->Presser->Special1ChangedDispatcher.Raise(c.Special1);
        AdaArcher->Presser->Special2ChangedDispatcher.Raise(c.Special2);
        // Sets the speed directly in place of playing a draw. With special 1 held, this value
        // decides between the hoard at 0.5 and a plain arrow at 1.
        AdaArcher->TheAnimator->SetFloat("archingSpeedMult", c.DrawSpeed);
        AdaArcher->ShootArrow();

        EXPECT_EQ(Existing("Arrow(Clone)"), c.Arrows);
        EXPECT_EQ(Existing("Homing Arrow(Clone)"), c.Homing);
        const std::size_t shot = c.Arrows + c.Homing;
        EXPECT_EQ(Count("a"), shot) << "One report for each arrow, with no values.";
        // An arrow's report comes first, so the one for the magic follows it.
        EXPECT_EQ(Sent.front(), Message("a"));
        EXPECT_EQ(ada.NumItems("arrow"), c.Quiver - shot);
        if (c.Spent) {
            EXPECT_EQ(OfType("useMP"), std::vector{Message("useMP", *c.Spent)});
            EXPECT_EQ(Existing("Arrow Charge Effect(Clone)"), 1u);
        } else {
            EXPECT_EQ(Count("useMP"), 0u);
            EXPECT_EQ(Existing("Arrow Charge Effect(Clone)"), 0u);
        }
    }
}

TEST_F(Archery, EachKindOfArrowLeavesTheBowInItsOwnWay) {
    AdaArcher->ShootClickPosition = {10, 0, 0};
    // The kind is passed in, so no button is held and no skill has been learnt in this test.
    AdaArcher->ShootArrows(1, ArrowType::Basic);
    const Ref<Object> plain = Object::Find("Arrow(Clone)");
    ASSERT_TRUE(plain);
    const Vec3 flight = plain->Get<RigidBody>()->Velocity();
    EXPECT_NEAR(flight.y, 2, 1e-4);
    EXPECT_GT(flight.x, 20) << "Along the aim at 24.";
    EXPECT_EQ(plain->Get<ArrowBullet>()->SpecialSkillUsed(), "");
    EXPECT_TRUE(plain->Get<ArrowBullet>()->FromPrimary());

    const std::vector<Ref<Object>> ring = AdaArcher->ShootArrows(4, ArrowType::Bouncing);
    ASSERT_EQ(ring.size(), 4u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const Vec3 velocity = ring[i]->Get<RigidBody>()->Velocity();
        EXPECT_NEAR(velocity.y, -8, 1e-4) << "Down at the ground, to bounce.";
        // Four arrows share the full circle, 360 / 4 = 90 degrees apart, so the third should leave
        // at 180. The sideways speed is 1 against 8 downwards.
        const Vec3 expected = FromAngles(0, 90.0f * static_cast<float>(i), 0) * Axis::Forward;
        EXPECT_NEAR(velocity.x, expected.x, 1e-3);
        EXPECT_NEAR(velocity.z, expected.z, 1e-3);
        EXPECT_EQ(ring[i]->Get<ArrowBullet>()->SpecialSkillUsed(), "bouncing rain");
    }

    const std::vector<Ref<Object>> homing = AdaArcher->ShootArrows(1, ArrowType::Homing);
    ASSERT_EQ(homing.size(), 1u);
    EXPECT_EQ(homing[0]->Get<RigidBody>()->Velocity(), Vec3(0)) << "The homing steers it; it has no speed of its own.";
    EXPECT_EQ(homing[0]->Get<ArrowBullet>()->SpecialSkillUsed(), "arrow homing");
    // Asking for no arrows is allowed and gives an empty list.
    EXPECT_TRUE(AdaArcher->ShootArrows(0, ArrowType::Basic).empty());
}

TEST_F(Archery, AHomingArrowSplitsOnItsFoeIntoMiniArrowsThatSpareItAWhile) {
    // Players are kept across scenes but the fixture's crab is not, so the crab to be struck is
    // made after the load. Players may not fight in this area, which keeps Bob out of it.
    Game.LoadScene("Area 1");
    Learn("Ada", "arrow homing");
    Learn("Ada", "mini homings", 3);
    MakeCrab("crab1", {4, 0, 0});
    Game.RunFrames();
    ClearTheAir();
    AdaArcher->ShootArrows(1, ArrowType::Homing);
    ASSERT_TRUE(Game.WaitUntil([&] { return Count("dmgE") > 0; }));
    EXPECT_EQ(OfType("dmgE")[0], Message("dmgE", "crab1", -5.f, 2, 0, true, "arrow homing"));
    Game.RunFrames();
    // A mini is a clone of the arrow that struck, itself a clone, hence the doubled ending. Three
    // levels of the skill give three of them.
    const std::vector<Ref<Object>> minis = Object::FindAllNamed("Homing Arrow(Clone)(Clone)");
    ASSERT_EQ(minis.size(), 3u);
    for (const Ref<Object>& mini : minis) {
        EXPECT_NEAR(mini->Scale().y, 0.5f, 1e-5);
        EXPECT_TRUE(mini->Get<HomingProjectile>()->IsMiniHoming);
    }
    // The minis start at the crab their parent hit, so without the sparing a second report would
    // come within this time.
    Game.RunSeconds(1.2);
    EXPECT_EQ(Count("dmgE"), 1u) << "For a moment they pass through the crab that their parent struck.";
    ASSERT_TRUE(Game.WaitUntil([&] { return Count("dmgE") > 1; }, 5));
    // Values are counted from 0 without the message type, so 5 is the skill name at the end of the
    // report.
    EXPECT_EQ(OfType("dmgE")[1].GetString(5), "mini homings");
}

// Three homing arrows are in the air, two of Ada's and one of Bob's. Changing her weapon must end
// two and his leaving the third. A Ref tests false once its object is destroyed, which is how the
// plain arrow is checked.
TEST_F(Archery, HomingArrowsEndWhenTheArcherPutsTheBowAwayOrLeaves) {
    const Ref<Object> plain = AdaArcher->ShootArrows(1, ArrowType::Basic)[0];
    AdaArcher->ShootArrows(2, ArrowType::Homing);
    BobArcher->ShootArrows(1, ArrowType::Homing);
    Stats(Ada).SetWeapon("twig");
    Game.RunFrames();
    EXPECT_EQ(Existing("Homing Arrow(Clone)"), 1u) << "Bob's stays.";
    EXPECT_TRUE(plain) << "A plain arrow flies on.";
    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_EQ(Existing("Homing Arrow(Clone)"), 0u);
}

TEST_F(Archery, TheRoomRaisesAndEndsTheGuardOfItsArcherOnly) {
    Learn("Ada", "leaf guard", 3);
    EXPECT_FALSE(AdaArcher->IsLeafGuardActive());
    EXPECT_TRUE(Receive("leafG", "Ada"));
    EXPECT_TRUE(Receive("leafG", "Ada")) << "A second one replaces the first.";
    // The replaced guard is counted out only after a frame has passed.
    Game.RunFrames();
    ASSERT_EQ(Existing("Leaf Guard(Clone)"), 1u);
    EXPECT_TRUE(AdaArcher->IsLeafGuardActive());
    EXPECT_FALSE(BobArcher->IsLeafGuardActive());
    const Ref<LeafGuard> guard = AdaArcher->LeafGuard;
    EXPECT_FLOAT_EQ(guard->FindInChildren<ParticleSystem>()->Rate, 30);
    EXPECT_FALSE(guard->IsRazorLeaf);
    EXPECT_TRUE(guard->CasterService);
    Ada->SetPosition({2, 1, 0});
    Game.RunFrames();
    // The guard hangs 1.35 below the archer's position: with Ada at height 1 it is at 1 - 1.35 =
    // -0.35.
    EXPECT_NEAR(Distance(guard->Position(), Vec3(2, -0.35f, 0)), 0, 1e-4) << "It follows her.";

    EXPECT_FALSE(Receive("endLeafG", "Bob"));
    EXPECT_TRUE(Receive("endLeafG", "Ada"));
    EXPECT_FALSE(Receive("endLeafG", "Ada")) << "Without a guard the end is left for later.";
    Game.RunFrames();
    EXPECT_EQ(Existing("Leaf Guard(Clone)"), 0u);

    Receive("leafG", "Bob");
    Game.RunFrames();
    // Ada alone was made with a NetworkService, so Bob's guard has none to report through.
    EXPECT_FALSE(BobArcher->LeafGuard->CasterService) << "Another client's archer reports nothing.";
    Bob->DestroyObject();
    Game.RunFrames();
    EXPECT_EQ(Existing("Leaf Guard(Clone)"), 0u) << "It ends with its archer.";
}

TEST_F(Archery, RazorLeavesCutOneFoeAtATimeAndTheCutPlayerReportsIt) {
    Game.LoadScene("Area 1");
    Learn("Ada", "leaf guard");
    Learn("Ada", "razor guard", 2);
    // One crab on either side of Ada, both within reach of the leaves, so that they compete for
    // the same cut.
    MakeCrab("crab1", {0.4f, 0.6f, 0});
    MakeCrab("crab2", {-0.4f, 0.6f, 0});
    Receive("leafG", "Ada");
    Game.RunFrames();
    ASSERT_TRUE(AdaArcher->LeafGuard->IsRazorLeaf);
    EXPECT_FLOAT_EQ(AdaArcher->LeafGuard->FindInChildren<ParticleSystem>()->TrailLifetime, 0.06f);
    // Drops any cut made in the frame that raised the guard, so that the count covers just the
    // time below.
    Sent.clear();
    // At 0.3 seconds apart, cuts at 0, 0.3, 0.6, 0.9 and 1.2 make five, and a later first one
    // leaves four. If each crab had its own pause, there could be up to ten.
    Game.RunSeconds(1.45);
    const std::vector<Message> cuts = OfType("dmgE");
    EXPECT_GE(cuts.size(), 4u);
    EXPECT_LE(cuts.size(), 5u) << "One cut in 0.3 seconds, shared by both crabs.";
    ASSERT_FALSE(cuts.empty());
    // The types are compared and not the values, since either crab may be cut first.
    EXPECT_EQ(cuts[0].PropertyDataTypes(), Message("dmgE", "", 0.f, 0.f, 0.f, true, "").PropertyDataTypes());
    EXPECT_EQ(cuts[0].GetString(5), "razor guard");
}

TEST_F(Archery, InAFightOnlyTheVictimReportsTheLeaves) {
    Learn("Ada", "leaf guard");
    Learn("Ada", "razor guard");
    Learn("Bob", "leaf guard");
    Learn("Bob", "razor guard");
    // Half a unit apart, each archer stands in the other's leaves. Ada's guard is raised first and
    // alone, so that a report in the first second could only be about Bob.
    Bob->SetPosition({0.5f, 0, 0});
    Receive("leafG", "Ada");
    Game.RunSeconds(1);
    EXPECT_EQ(Count("dmgP"), 0u) << "Bob's own client reports what cuts him.";
    Receive("leafG", "Bob");
    Game.RunSeconds(1);
    const std::vector<Message> cuts = OfType("dmgP");
    ASSERT_FALSE(cuts.empty());
    // The report names the archer whose leaves cut, not the victim, and carries no push.
    EXPECT_EQ(cuts[0], Message("dmgP", "Bob", false, 0, 0, 0, "Player", true, "razor guard"));
}

TEST_F(Archery, TheArchersAimIsKeptInStepWhileTheAttackIsHeld) {
    // A received aim holds the point aimed at, the archer's name and then the archer's position.
    // The one Ada sends below has the same six numbers without a name.
    EXPECT_TRUE(Receive("mPos", 1.f, 2.f, 3.f, "Bob", 4.f, 0.f, 6.f));
    EXPECT_EQ(Bob->Position(), Vec3(4, 0, 6));
    EXPECT_EQ(BobArcher->ShootClickPosition, Vec3(1, 2, 3));
    EXPECT_FALSE(Receive("mPos", 1.f, 2.f, 3.f, "Cy", 4.f, 0.f, 6.f));
    EXPECT_FALSE(Receive("mPos", 1.f, 2.f)) << "A short one concerns nobody.";

    Game.RunSeconds(0.5);
    EXPECT_EQ(Count("mPos"), 0u);
    AdaArcher->TheAnimator->SetBool("attackHeldDown", true);
    Game.RunSeconds(1);
    const std::vector<Message> sent = OfType("mPos");
    // Sent at 0, 0.35 and 0.7, for example; the next would be due at 1.05, after the second is
    // over.
    EXPECT_EQ(sent.size(), 3u) << "One each 0.35 seconds.";
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent[0].Count(), 6u);
    EXPECT_EQ(sent[0].PropertyDataTypes(), Message("mPos", 0.f, 0.f, 0.f, 0.f, 0.f, 0.f).PropertyDataTypes());
    // The attack is still held, so Bob's leaving is the one thing that can stop the messages.
    Bob->DestroyObject();
    Game.RunSeconds(1);
    EXPECT_EQ(OfType("mPos").size(), sent.size()) << "Alone in the room, she tells nobody.";
}

TEST_F(Archery, HoldingSpecialOneAsTheDrawBeginsSlowsIt) {
    const Ref<Object> cy = Game.Make(R"(<Object name="Cy"><PlayerStatsEquips/><PlayerSpecialSkills/>
        <ServerInputPresser/><Animator Machine="Bow"/><ArcherController/></Object>)");
    Game.RunFrames();
    const Ref<ArcherController> archer = cy->Get<ArcherController>();
    const Ref<Animator> animator = cy->Get<Animator>();
    // Raised before the draw starts, because the speed is chosen as it begins.
    archer->Presser->Special1ChangedDispatcher.Raise(true);
    animator->Play("Arching");
    Game.RunFrames();
    EXPECT_FLOAT_EQ(animator->GetFloat("archingSpeedMult"), 0.5f);
    // At half speed a draw of 0.5 takes 1 second, so this outlasts it.
    Game.RunSeconds(1.2);
    EXPECT_FLOAT_EQ(animator->GetFloat("archingSpeedMult"), 1) << "Back to full speed once the draw is over.";
    archer->Presser->Special1ChangedDispatcher.Raise(false);
    animator->Play("Arching");
    Game.RunFrames();
    EXPECT_FLOAT_EQ(animator->GetFloat("archingSpeedMult"), 1);
}

}  // namespace
}  // namespace vh::test
