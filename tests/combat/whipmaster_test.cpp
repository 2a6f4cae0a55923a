/*
 * Checks the whipmaster's attacks: the sonic boom, the reach and aim of the whip, the whirl with
 * its spiral and fireballs, and the motion of the whip's end. WhipFixture provides armed players
 * and the list of sent messages, which tests clear before the part they want to judge. Some tests
 * press the attack or call handlers by hand, while others play an animation state and run frames,
 * so that clips, controller and hitboxes work together. Damage and mana are checked as messages,
 * and spirals and fireballs are counted as objects in the scene.
 */
#include "combat/whipmaster/whipmaster_controller.h"

#include "combat/whip_fixture.h"
#include "combat/whipmaster/dicing_whirl_spiral.h"
#include "combat/whipmaster/whirl_fireball.h"
#include "core/init_convention.h"
#include "core/stats/all_skills.h"
#include "engine/animation/animator.h"
#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/light.h"
#include "engine/render/shapes/spline_sprite.h"
#include "player/skills/player_special_skills.h"

namespace vh::test {
namespace {

using Whips = WhipFixture;

TEST_F(Whips, ADoubleTapInAWhipIsASonicBoomThatPaysOnEveryOtherOne) {
    Learn(Ada, "sonic boom", 2);
    WhipmasterController& whip = WhipOf(Ada);
    const Ref<Animator> animator = Ada->Get<Animator>();
    // Ada has two levels of the skill, and the mana cost grows with the level.
    const std::uint32_t cost = 2 * AllSkills::GetSkill("sonic boom").MP;
    // Each round: a press outside the whip ends the last boom, and two presses inside it a while later.
    const auto doubleTap = [&](double apart) {
        animator->Play("Standing");
        whip.OnAttackChanged(true);
        // The pause keeps this press from pairing with the ones that follow.
        Game.RunSeconds(1);
        animator->Play("Whipping");
        Game.RunFrames();
        whip.OnAttackChanged(true);
        // The gap decides the outcome: 0.2 seconds still makes a boom and 0.3 does not, so the
        // limit lies between them.
        Game.RunSeconds(apart);
        whip.OnAttackChanged(true);
        return whip.DoSonicBoom();
    };
    EXPECT_TRUE(doubleTap(0.2));
    EXPECT_EQ(SentOfType("useMP"), std::vector{Message("useMP", cost)});
    EXPECT_TRUE(doubleTap(0.2)) << "The second boom is free.";
    EXPECT_EQ(SentOfType("useMP").size(), 1u);
    EXPECT_TRUE(doubleTap(0.2));
    EXPECT_EQ(SentOfType("useMP").size(), 2u);
    EXPECT_FALSE(doubleTap(0.3)) << "Too slow for a boom.";

    // A tip hit of the boom names it; a plain hit of the same whip does not.
    ASSERT_TRUE(doubleTap(0.1));
    // The facing is fixed here because the 15 in the reports would change sign for a mirrored Ada.
    Ada->SetScaleX(1);
    WeaponOfPlayer& weapon = WeaponOf(Ada, true);
    // The double taps above sent messages of their own, which would spoil the exact comparison
    // below.
    Sent.clear();
    weapon.HitObject(*Crab, true);
    weapon.HitObject(*Crab, false);
    Learn(Ada, "enchanted tip", 3);
    // The boom is still on, yet the report now names the enchanted tip: once learned, it takes the
    // boom's place.
    weapon.HitObject(*Crab, true);
    EXPECT_EQ(Sent, (std::vector{Message("dmgE", "crab7", 15.f, 10, 0, true, "sonic boom", true),
                                 Message("dmgE", "crab7", 15.f, 10, 0, true),
                                 Message("dmgE", "crab7", 15.f, 10, 0, true, "enchanted tip", true)}));

    // With the enchanted tip, the paying boom pays for both.
    Sent.clear();
    doubleTap(0.2);
    // Two booms in a row hold one paying and one free boom whichever comes first, so one message
    // is expected. It carries the boom's cost plus three levels of the enchanted tip.
    doubleTap(0.2);
    EXPECT_EQ(SentOfType("useMP"), std::vector{Message("useMP", cost + 3 * AllSkills::GetSkill("enchanted tip").MP)});
}

TEST_F(Whips, TheTipReachesJustSoFar) {
    // The crab's box reaches 0.5 from its centre at the origin.
    const WhipmasterController& whip = WhipOf(Ada);
    // The tip is 1.05 from the face of the box here and counts as a hit. At 1.65 it is 1.15 away
    // and does not, so the limit is pinned between the two.
    whip.WhipTarget->SetPosition({1.55f, 0, 0});
    EXPECT_TRUE(whip.IsTipHitting(*Crab));
    whip.WhipTarget->SetPosition({1.65f, 0, 0});
    EXPECT_FALSE(whip.IsTipHitting(*Crab));
}

TEST_F(Whips, TheAssistedWhipBendsToTheNearestFoeButNeverToItsWielder) {
    Learn(Ada, "assisted whip", 3);
    WhipmasterController& whip = WhipOf(Ada);
    Ada->SetPosition({4, 0, 0});
    Bob->SetPosition({5, 0, 1});
    // Aimed at her own feet in the fighting area: Bob, not Ada, who is nearer. Its reach is 6 feet.
    whip.ShootAimPosition = {4, 0.3f, 0};
    whip.AssistWhipDir();
    // The aim takes x and z from Bob but keeps its own height of 0.3.
    EXPECT_EQ(whip.ShootAimPosition, Vec3(5, 0.3f, 1));

    Game.LoadScene("Area 1");
    // This crab is as far from the aim as Bob is, about 1.41 on the ground, so distance cannot be
    // what rules him out.
    Game.Make(R"(<Object name="crab8" tag="Enemy" position="3 0 1"><BoxCollider/></Object>)");
    whip.ShootAimPosition = {4, 0.3f, 0};
    whip.AssistWhipDir();
    EXPECT_EQ(whip.ShootAimPosition, Vec3(3, 0.3f, 1)) << "Elsewhere only enemies draw it.";
    // The nearest candidate is now some 35 away, far beyond the reach of 6, and the aim must stay
    // as it was.
    whip.ShootAimPosition = {40, 0.3f, 0};
    whip.AssistWhipDir();
    EXPECT_EQ(whip.ShootAimPosition, Vec3(40, 0.3f, 0)) << "Nothing within its reach.";
}

TEST_F(Whips, TheRoomTellsEachClientWhereAnotherWhipmasterAims) {
    WhipmasterController& bobs = WhipOf(Bob);
    EXPECT_EQ(bobs.ShootAimPosition, Vec3(0)) << "Until the room says, the whip aims at the origin.";
    // The relayed form has the aim first, then the player's name, then the position. Both vectors
    // are applied to the named player.
    const Message relayed("mPos", 1.f, 2.f, 3.f, "Bob", 4.f, 5.f, 6.f);
    EXPECT_TRUE(NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(relayed));
    EXPECT_EQ(bobs.ShootAimPosition, Vec3(1, 2, 3));
    EXPECT_EQ(Bob->Position(), Vec3(4, 5, 6));
    EXPECT_EQ(WhipOf(Ada).ShootAimPosition, Vec3(0));

    // Ada's own press tells the room, with her aim and where she stands, all as floats.
    Ada->SetPosition({1, 0, 2});
    WhipOf(Ada).OnAttackChanged(true);
    const std::vector<Message> aims = SentOfType("mPos");
    ASSERT_EQ(aims.size(), 1u);
    EXPECT_EQ(aims[0].Count(), 6u);
    // The sent form carries no name, so the position starts at index 3, right after the three
    // numbers of the aim.
    EXPECT_EQ(aims[0].GetVec3(3), Vec3(1, 0, 2));
    // Each value must hold a float even when it is a whole number, as with Ada's position of 1, 0,
    // 2.
    for (const Message::Value& value : aims[0].Properties()) EXPECT_TRUE(std::holds_alternative<float>(value));
}

TEST_F(Whips, AWhirlCostsManaWhileItLastsAndCutsWithItsSpiral) {
    Learn(Ada, "whirl", 2);
    Learn(Ada, "dicing whirl");
    Learn(Ada, "fireball whirl", 6);
    const Ref<Animator> animator = Ada->Get<Animator>();
    animator->Play("Whirling");
    // A short run gives the whirl time to make its spiral and fireballs, yet ends well before the
    // first payment of mana.
    Game.RunSeconds(0.1);
    const std::vector<Ref<DicingWhirlSpiral>> spirals = Object::FindAllOfType<DicingWhirlSpiral>();
    ASSERT_EQ(spirals.size(), 1u);
    EXPECT_EQ(spirals[0]->Caster.Pointer(), &WhipOf(Ada));
    const std::vector<Ref<WhirlFireball>> fireballs = Object::FindAllOfType<WhirlFireball>();
    // Six levels of the skill give six fireballs.
    ASSERT_EQ(fireballs.size(), 6u);
    EXPECT_EQ(WhirlFireball::FireballsByPlayer(*Ada->Get<PlayerSpecialSkills>()), 6);

    // The test state lasts one frame; the mana goes once it has whirled for more than that and a second.
    Sent.clear();
    Game.RunSeconds(1.1);
    std::uint32_t required = 0;
    // The call fills in the required mana, so the expected cost comes from the skills that Ada has
    // learned and not from a fixed number.
    Ada->Get<PlayerSpecialSkills>()->CanUseWeaponClassSkill(1, required, false);
    EXPECT_EQ(SentOfType("useMP"), std::vector{Message("useMP", required)});

    // One laceration an interval for the whole spiral, however many stand in it.
    Component& spiral = *spirals[0];
    Sent.clear();
    for (int step = 0; step < 25; ++step) {
        // Two contacts a step over 25 steps make fifty contacts but two reports. The interval
        // belongs to the spiral as a whole, not to each contact.
        spiral.OnTriggerStay({spiral.Get<Collider>(), Crab});
        spiral.OnTriggerStay({spiral.Get<Collider>(), Crab});
        Game.RunSteps();
    }
    EXPECT_EQ(SentOfType("dmgE"), (std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "dicing whirl", false),
                                               Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "dicing whirl", false)}));

    animator->Play("Standing");
    Game.RunFrames(2);
    EXPECT_TRUE(Object::FindAllOfType<DicingWhirlSpiral>().empty()) << "The spiral ends with the whirl.";
    animator->Play("Whirling");
    Game.RunSeconds(0.1);
    // The second whirl starts while the first six are still in flight. A new batch would bring the
    // count to twelve.
    EXPECT_EQ(Object::FindAllOfType<WhirlFireball>().size(), 6u) << "No new batch while the last one flies.";
}

TEST_F(Whips, AFireballBurstsOnAFoeAndFadesFarOut) {
    Learn(Bob, "fireball whirl");
    const auto fire = [&](const Ref<Object>& caster, Vec3 at) {
        // A fireball has no caster until Init runs, so each one is set up before any frame passes.
        const Ref<Object> made = Instantiate("Whirl Fireball", Placement(at));
        made->Require<WhirlFireball>()->Init(caster->Get<PlayerSpecialSkills>());
        return made->Require<WhirlFireball>();
    };
    const Ref<RigidBody> body = Ada->Add<RigidBody>();
    body->UseGravity = false;
    // This velocity comes back as 1, 0, 2 in the report of Ada's wound. Gravity is off so that the
    // middle number stays 0.
    body->SetVelocity({1, 0, 2});
    const Ref<WhirlFireball> onCrab = fire(Ada, {1, 0, 0});
    const Ref<WhirlFireball> onAda = fire(Bob, {1, 0, 0});
    Game.RunFrames();
    static_cast<Component&>(*onCrab).OnTriggerEnter({onCrab->Get<Collider>(), Crab});
    // Bob's fireball strikes Ada, so it is her client that reports it, with Bob named as the one
    // who struck.
    static_cast<Component&>(*onAda).OnTriggerEnter({onAda->Get<Collider>(), Ada->Get<Collider>()});
    Game.RunFrames();
    EXPECT_EQ(Sent,
              (std::vector{Message("dmgE", "crab7", 0.f, 0.f, 0.f, true, "fireball whirl", true),
                           Message("dmgP", "Bob", false, 1.f, 0.f, 2.f, "Player", true, "fireball whirl", true)}));
    // A Ref tests false once its object is destroyed, so these two checks show that both fireballs
    // are gone.
    EXPECT_FALSE(onCrab);
    EXPECT_FALSE(onAda);

    // It starts 4.9 from Bob, just inside the distance of 5 at which it begins to fade, and ten
    // frames carry it across.
    const Ref<WhirlFireball> far = fire(Bob, Bob->Position() + Vec3(4.9f, 0, 0));
    Game.RunFrames(10);
    ASSERT_TRUE(far);
    EXPECT_GT(Distance(far->Position(), Bob->Position()), 5);
    EXPECT_FALSE(far->FindInChildren<Light>()) << "Its light went out, once, and it lives on while it fades.";
    EXPECT_THROW(far->Init(Ada->Get<PlayerSpecialSkills>()), AlreadyInitializedException);
}

TEST_F(Whips, ASpiralIsSetUpOnce) {
    const Ref<DicingWhirlSpiral> spiral = Instantiate("Dicing Whirl Spiral")->Require<DicingWhirlSpiral>();
    spiral->Init(&WhipOf(Ada));
    EXPECT_THROW(
        {
            try {
                spiral->Init(&WhipOf(Ada));
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "Init() should only be called once.");
                // The text is checked inside the handler, then the exception is thrown on, since
                // EXPECT_THROW must see it leave the block.
                throw;
            }
        },
        std::exception);
}

}  // namespace
}  // namespace vh::test

namespace vh::test {
namespace {

TEST_F(Whips, InAWhipOnlyTheWhipsEndStrikesAndItReachesOut) {
    const Ref<Object> cy = Game.Make(R"(<Object name="Cy" extends="Remote Player"/>)");
    cy->Get<PlayerStatsEquips>()->SetWeapon("vine whip");
    Game.RunFrames();
    const Ref<Object> end = cy->FindDeepChild("whip target");
    ASSERT_TRUE(end);
    const Vec3 rest = end->LocalPosition();
    cy->Get<Animator>()->Play("Whipping");
    // The flags gather over all 30 frames, because a hitbox that comes on for part of the crack
    // would be missed by a single look at the end.
    bool whipOn = false, bladeOn = false;
    float reach = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Game.RunFrames();
        whipOn = whipOn || end->Get<CapsuleCollider>()->IsEnabled();
        bladeOn = bladeOn || cy->FindDeepChild("weapon1")->Get<CapsuleCollider>()->IsEnabled();
        reach = std::max(reach, end->LocalPosition().y - rest.y);
    }
    EXPECT_TRUE(whipOn);
    EXPECT_FALSE(bladeOn) << "A whip's blow is its end's alone, or it would be reported twice.";
    EXPECT_GT(reach, 1);

    Learn(cy, "whirl");
    // The fixture gives mana to Ada and Bob, so Cy needs his own before he can whirl.
    cy->Get<PlayerStatsEquips>()->TotalMP = 100;
    cy->Get<PlayerStatsEquips>()->SetMP(100);
    // These flags stand for a held skill button that may be used. They are set before the state is
    // played, which must still be Whirling ten frames later.
    cy->Get<Animator>()->SetBool("skill1HeldDown", true);
    cy->Get<Animator>()->SetBool("canUseSkill1", true);
    cy->Get<Animator>()->Play("Whirling");
    Game.RunFrames(10);
    EXPECT_EQ(cy->Get<Animator>()->State().Name, "Whirling");
    EXPECT_TRUE(end->Get<CapsuleCollider>()->IsEnabled()) << "A whirl strikes all the while.";
}

TEST_F(Whips, AMirroredWhipEndsWhereItAimsAtEveryCrack) {
    const Ref<Object> cy = MirroredAimingCy();
    const Ref<Object> end = cy->FindDeepChild("whip target");
    const auto crack = [&] {
        cy->Get<Animator>()->Play("Whipping");
        std::vector<Vec3> path;
        for (int frame = 0; frame < 30; ++frame) {
            Game.RunFrames();
            // World positions are kept, since the aim is a point in the world and Cy's own space
            // is mirrored.
            path.push_back(end->Position());
        }
        return path;
    };
    // The first begins from the hand at rest; each after it from where the last left the whip.
    crack();
    const std::vector<Vec3> first = crack();
    for (int round = 0; round < 3; ++round) {
        // Several rounds are held against the same path so that a small drift adds up. One of
        // 0.004 a crack would pass twice, then fail at 0.012 in the third.
        const std::vector<Vec3> again = crack();
        for (std::size_t frame = 0; frame < first.size(); ++frame)
            EXPECT_LT(Distance(again[frame], first[frame]), 0.01f) << "round " << round << ", frame " << frame;
    }
}

TEST_F(Whips, TheDrawnWhipEndsOnItsTipThroughoutACrack) {
    const Ref<Object> cy = MirroredAimingCy();
    const Ref<Object> end = cy->FindDeepChild("whip target");
    const Ref<SplineSprite> vine = cy->FindDeepChild("weapon1")->Require<SplineSprite>();
    ASSERT_TRUE(vine->IsEnabled());
    // The first point is the hand's end of the vine, in the vine's own space. It must stay exactly
    // where it is while the last point travels.
    const Vec3 hand = vine->Points.front().Position;
    cy->Get<Animator>()->Play("Whipping");
    float reach = 0;
    for (int frame = 0; frame < 30; ++frame) {
        Game.RunFrames();
        // Each frame as it is drawn: after the clip, the aim and a mirrored doll's rise have all moved the tip.
        EXPECT_LT(Distance(vine->ToWorld(vine->Points.back().Position), end->Position()), 1e-4f) << "frame " << frame;
        EXPECT_EQ(vine->Points.front().Position, hand) << "frame " << frame;
        // The length is taken between two points in the same space, so Cy's mirroring does not
        // affect it.
        reach = std::max(reach, Distance(vine->Points.back().Position, hand));
    }
    EXPECT_GT(reach, 1.5f) << "the vine is drawn out to the crack";
}

}  // namespace
}  // namespace vh::test
