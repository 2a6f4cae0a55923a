/*
 * Runs a player with the "Player" state machine on the paper doll and checks the traffic in both
 * directions. Presses, stats, messages and landings become parameters of the machine, and the
 * state that plays decides in turn whether the walk mover may move or jump. Parameters can mostly
 * be read right after a press, but the state changes only as the game runs, so tests run frames or
 * steps before they ask for it.
 */
#include "core/stats/all_stats.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "player/animation/player_animator_controller.h"
#include "player/input/input_presser.h"
#include "player/movement/basic_walk_mover.h"
#include "player/skills/player_special_skills.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "support/test_game.h"
#include "world/drops/item_upgrades.h"

namespace vh::test {
namespace {

/// Presses the buttons of a player as a test says.
class HandPresser final : public InputPresser {
public:
    void Push(Vec2 direction) { SetMovementValue(direction); }
    // Press and release are separate calls, so a tap is a call with true followed by one with
    // false.
    void Run(bool pressed) { DispatchRunChanged(pressed); }
    void Attack(bool pressed) { DispatchAttackChanged(pressed); }
    void Special2(bool pressed) { DispatchSpecial2Changed(pressed); }
    void Dance1(bool pressed) { DispatchDance1Changed(pressed); }
};

/// A player with the game's state machine on the paper doll, standing on a floor.
class PlayerAnimation : public testing::Test {
protected:
    PlayerAnimation() {
        AllStats::LoadNow();
        game.Register<HandPresser>();
        // The dust removes itself after half a second, which leaves the landing test a few frames
        // to find it.
        game.AddContent(R"(<Object name="Test Dust"><DestroyAfterTime TimeToDestroy="0.5"/></Object>)");
        // The box is 1 high around y = -0.5, so its top is at 0. Half the capsule height of 1.3 is
        // 0.65, and a player placed at 0.66 therefore starts just above the floor.
        game.Make(R"(<Object name="floor" position="0 -0.5 0"><BoxCollider Size="100 1 100" Friction="0"/></Object>)");
        player = MakePlayer("Ann");
    }

    // The extra markup goes in among the components, ahead of the animator and its controller. The
    // two steps at the end let the player settle before a test uses it.
    Ref<Object> MakePlayer(const std::string& name, std::string_view extra = "") {
        const auto made = game.Make(fmt::format(
            R"(<Object name="{}" extends="Paper Doll" tag="Player" position="0 0.66 0">
                 <RigidBody FrozenRotation="xyz"/><CapsuleCollider Radius="0.2" Height="1.3" Friction="0"/>
                 <HandPresser/><BasicWalkMover/><PlayerStatsEquips/><PlayerSpecialSkills/>{}
                 <Animator Machine="Player"/><PlayerLegsController/>
                 <PlayerAnimatorController LandedOnGroundEffect_asset="Test Dust"/>
               </Object>)",
            name, extra));
        game.RunSteps(2);
        return made;
    }

    HandPresser& Presser() const { return *player->Require<HandPresser>(); }
    Animator& TheAnimator() const { return *player->Require<Animator>(); }
    BasicWalkMover& Mover() const { return *player->Require<BasicWalkMover>(); }

    // Declared before the player reference, so the game is built first and destroyed last.
    TestGame game;
    Ref<Object> player;
};

TEST_F(PlayerAnimation, TwoRunPressesCloseTogetherAskForADodgeRoll) {
    for (const auto& [apart, rolls] : {std::pair{0.3, true}, std::pair{0.5, false}}) {
        // The skill is missing, so the machine never uses the trigger up. It has to be cleared by
        // hand, or the row that expects no roll would see the one before.
        TheAnimator().ResetTrigger("rollInitiated");
        // Puts a full second between the rows, so the first press here cannot pair with the last
        // press of the row before.
        game.RunSeconds(1);
        Presser().Run(true);
        EXPECT_TRUE(TheAnimator().GetBool("runHeldDown"));
        Presser().Run(false);
        game.RunSeconds(apart);
        Presser().Run(true);
        Presser().Run(false);
        EXPECT_EQ(TheAnimator().GetBool("rollInitiated"), rolls) << apart;
        // Without the skill the machine never rolls.
        EXPECT_FALSE(TheAnimator().GetBool("canUseDodgeRoll"));
    }
}

TEST_F(PlayerAnimation, TheStateThatPlaysLocksTheWalkMover) {
    struct Case {
        std::string State;
        bool CanMove, CanJump;
    };
    // Each state has to set both flags and not only the one it locks. Rolling leaves CanJump
    // false, for instance, and Slashing right after it expects true.
    const std::vector<Case> table = {
        {"Standing", true, true},  {"Walking", true, true},    {"Eating", false, true},     {"Rolling", true, false},
        {"Slashing", false, true}, {"Shooting", false, false}, {"Getting Up", false, true}, {"Flossing", false, true},
    };
    for (const Case& c : table) {
        TheAnimator().Play(c.State);
        game.RunFrames(1);
        game.RunSteps(1);
        EXPECT_EQ(Mover().CanMove, c.CanMove) << c.State;
        EXPECT_EQ(Mover().CanJump, c.CanJump) << c.State;
    }
}

// The flag needs both the skill and the mana to pay for it. The test changes one at a time while
// the machine stays in Standing, so a flag worked out only on a change of state would fail here.
TEST_F(PlayerAnimation, ASkillLearntOrManaRegainedWhileStandingStillCanBeUsedAtOnce) {
    PlayerStatsEquips& sheet = *player->Require<PlayerStatsEquips>();
    sheet.SetWeapon("twig");
    sheet.TotalMP = 50;
    sheet.SetMP(0);
    game.RunSteps(2);
    ASSERT_TRUE(TheAnimator().IsInState("Standing"));
    EXPECT_FALSE(TheAnimator().GetBool("canUseSkill2"));

    // Nothing changes the state from here until the rage is cast.
    player->Require<PlayerSpecialSkills>()->UpgradeSkill("rage");
    game.RunSteps(1);
    EXPECT_FALSE(TheAnimator().GetBool("canUseSkill2")) << "learnt, but no mana to pay with";
    sheet.SetMP(50);
    game.RunSteps(1);
    EXPECT_TRUE(TheAnimator().GetBool("canUseSkill2"));
    // Past the pause that follows a roll, too.
    player->Require<PlayerSpecialSkills>()->UpgradeSkill("dodge roll");
    game.RunSeconds(2);
    EXPECT_TRUE(TheAnimator().GetBool("canUseDodgeRoll"));
    EXPECT_TRUE(TheAnimator().IsInState("Standing"));
    Presser().Special2(true);
    Presser().Special2(false);
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Rage"); }, 1));
    // The rage still plays when the mana goes, so the flag must fall without waiting for the next
    // state.
    sheet.SetMP(0);
    game.RunSteps(1);
    EXPECT_FALSE(TheAnimator().GetBool("canUseSkill2")) << "spent while the state stays";
}

TEST_F(PlayerAnimation, OnlyAHardLandingRaisesDust) {
    // The limit lies between 3 and 5 units a second. The soft landing comes first, so no dust from
    // the hard one can be mistaken for its own.
    for (const auto& [speed, dusty] : {std::pair{-3.0f, false}, std::pair{-5.0f, true}}) {
        // Two steps high in the air take the player off the ground. Without them the contact that
        // follows would not be a new landing.
        player->SetPosition(0, 3, 0);
        game.RunSteps(2);
        // Just above the resting height of 0.66, so the next step brings the player down at the
        // speed given here and gravity has no time to add much.
        player->SetPosition(0, 0.7f, 0);
        player->Require<RigidBody>()->SetVelocity({0, speed, 0});
        game.RunSteps(1);
        game.RunFrames(2);
        EXPECT_EQ(static_cast<bool>(Object::Find("Test Dust(Clone)")), dusty) << speed;
        EXPECT_TRUE(TheAnimator().GetBool("onGround"));
    }
}

TEST_F(PlayerAnimation, ButtonsReachTheMachineAsThePlayerHoldsThem) {
    Presser().Special2(true);
    EXPECT_TRUE(TheAnimator().GetBool("special2"));
    // Clears the trigger that the press raised, so the check after the release proves that letting
    // go does not raise it again.
    TheAnimator().ResetTrigger("special2");
    Presser().Special2(false);
    EXPECT_FALSE(TheAnimator().GetBool("special2"));

    // A remote player dances whenever his relayed press comes.
    Presser().Dance1(true);
    EXPECT_TRUE(TheAnimator().GetBool("dance1Pressed"));
    game.RunFrames(2);
    EXPECT_TRUE(TheAnimator().IsInState("Flossing"));
    Presser().Dance1(false);
    game.RunFrames(2);
    EXPECT_TRUE(TheAnimator().IsInState("Standing"));

    // The attack swings once for a tap, and keeps swinging while held.
    Presser().Attack(true);
    game.RunFrames(2);
    EXPECT_TRUE(TheAnimator().IsInState("Slashing"));
    EXPECT_TRUE(TheAnimator().GetBool("attackHeldDown"));
    Presser().Attack(false);
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Standing"); }, 1));
}

TEST_F(PlayerAnimation, AnAttackPressOnSomeoneToTalkToDoesNotSwing) {
    game.Make(R"(<Object name="camera" position="0 1 -10"><Camera/></Object>)");
    game.Make(R"(<Object name="sign" position="3 0.5 0"><BoxCollider IsTrigger="true"/><Interaction/></Object>)");
    game.RunFrames();
    // The first point lies on the sign and the second is its mirror image with nothing there. Both
    // are projected through the main camera, so the test need not know the size of the screen.
    for (const auto& [over, swings] : {std::pair{Vec3(3, 0.5f, 0), false}, {Vec3(-3, 0.5f, 0), true}}) {
        TheAnimator().ResetTrigger("attack");
        game.MoveMouse(Camera::Main()->WorldToScreenPoint(over));
        Presser().Attack(true);
        EXPECT_EQ(TheAnimator().GetBool("attack"), swings) << over.x;
        // Only the swing is held back over the sign. The button still counts as held in both rows.
        EXPECT_TRUE(TheAnimator().GetBool("attackHeldDown")) << over.x;
        Presser().Attack(false);
    }
}

TEST_F(PlayerAnimation, UpgradesShowOnThePartsThatDrawTheirItems) {
    // The markup of the fixture leaves this field unset, so the test points it at the part that
    // draws the weapon.
    player->Require<PlayerAnimatorController>()->Weapon1 = player->FindDeepChild("weapon1");
    PlayerStatsEquips& stats = *player->Require<PlayerStatsEquips>();
    const auto upgradesOf = [&](std::string_view part) { return player->FindDeepChild(part)->Require<ItemUpgrades>(); };
    // The letter after the underscore names the upgrade: "s" sharpens the weapon, "p" gives the
    // shirt its poison effect and "i" gives the pants their ice effect.
    stats.SetWeapon("iron sword_s1");
    stats.SetShirt("iron armor_p3");
    stats.SetPants("linen pants_i1");
    game.RunFrames();
    EXPECT_TRUE(upgradesOf("weapon1")->SharpenedEffect);
    EXPECT_TRUE(upgradesOf("torso")->ArmorPoisonEffect);
    EXPECT_TRUE(upgradesOf("left leg")->ArmorIceEffect);
    // The effect of the pants belongs to the legs, so a foot must not show it.
    EXPECT_FALSE(upgradesOf("right foot")->ArmorIceEffect);

    // Weapon and shirt change and the pants do not. Effects must go from the first two while the
    // ice on the legs stays.
    stats.SetWeapon("iron sword");
    stats.SetShirt("none");
    game.RunFrames();
    EXPECT_FALSE(upgradesOf("weapon1")->SharpenedEffect);
    EXPECT_FALSE(upgradesOf("torso")->ArmorPoisonEffect);
    EXPECT_TRUE(upgradesOf("left leg")->ArmorIceEffect);
}

TEST_F(PlayerAnimation, TheLocalPlayersDancesAreBought) {
    const auto local = MakePlayer("Bo", "<NetworkService/>");
    // The same press makes Ann dance in the button test. With a NetworkService this player is the
    // local one, and a dance he has not bought must not reach the machine.
    local->Require<HandPresser>()->Dance1(true);
    EXPECT_FALSE(local->Require<Animator>()->GetBool("dance1Pressed"));
}

TEST_F(PlayerAnimation, AnyPlayerEatsWhenTheServerSaysSoAndOthersStillHearIt) {
    // Dispatch returns false although the player reacts, because the message is left unconsumed
    // for other listeners.
    EXPECT_FALSE(NetworkService::NewPrimaryServiceMessageDispatcher->Dispatch(Message("eatAnim", "Ann")));
    game.RunFrames(2);
    EXPECT_TRUE(TheAnimator().IsInState("Eating"));
    // Eating itself does not count as a state to eat in, so this turns true again only when the
    // player is back in Standing.
    EXPECT_FALSE(player->Require<PlayerAnimatorController>()->IsInEatableAnimation());
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Standing"); }, 2));
    EXPECT_TRUE(player->Require<PlayerAnimatorController>()->IsInEatableAnimation());
}

TEST_F(PlayerAnimation, TheWeaponInHandChoosesTheAttack) {
    struct Case {
        std::string Weapon;
        std::vector<std::string> Flags;
        std::string Attack;
    };
    const std::vector<Case> table = {
        {"none", {}, "Slashing"},
        {"twig", {"hasWeaponEquipped"}, "Slashing"},
        {"toy bow", {"hasWeaponEquipped", "isUsingBow"}, "Arching"},
        {"toy gun", {"hasWeaponEquipped", "isUsingGun"}, "Shooting"},
        {"toy wand", {"hasWeaponEquipped", "isUsingMagicWeapon"}, "Casting"},
        {"vine whip", {"hasWeaponEquipped", "isUsingWhip"}, "Whipping"},
    };
    // The flags found are collected in this order and compared as a list, so each row above must
    // name its flags in the same order. The shield and dual wielding flags appear in no row, which
    // makes a stray one show up.
    const std::vector<std::string> all = {"hasWeaponEquipped",  "isUsingBow",  "isUsingGun",
                                          "isUsingMagicWeapon", "isUsingWhip", "isUsingShield",
                                          "dualWieldingWeapons"};
    for (const Case& c : table) {
        player->Require<PlayerStatsEquips>()->SetWeapon(c.Weapon);
        std::vector<std::string> set;
        for (const std::string& flag : all) {
            if (TheAnimator().GetBool(flag)) set.push_back(flag);
        }
        EXPECT_EQ(set, c.Flags) << c.Weapon;
        Presser().Attack(true);
        Presser().Attack(false);
        game.RunFrames(2);
        EXPECT_TRUE(TheAnimator().IsInState(c.Attack)) << c.Weapon << " plays " << TheAnimator().State().Name;
        // The attack may still be playing after two frames, and the next row has to start its own
        // from Standing.
        TheAnimator().Play("Standing");
        game.RunFrames(2);
    }
}

TEST_F(PlayerAnimation, TheDollWalksAndJumpsAndItsLegsWalkUnderAShot) {
    Presser().Push({1, 0});
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Walking"); }, 0.5));
    game.RunFrames(1);
    EXPECT_EQ(Mover().MovementType, BasicWalkMover::MovingState::Walk);
    game.RunSeconds(0.3);
    EXPECT_NE(player->Child("left leg")->LocalAngles().z, 0);

    player->Require<PlayerStatsEquips>()->SetWeapon("toy gun");
    TheAnimator().Play("Shooting");
    game.RunFrames(2);
    // Pushing the stick during a shot gives the "Legs" layer full weight, so the legs keep walking
    // while the rest of the body shoots. The mover slows down to match, and the layer drops to 0
    // once the doll stands.
    EXPECT_EQ(TheAnimator().LayerWeight("Legs"), 1);
    EXPECT_EQ(Mover().MovementType, BasicWalkMover::MovingState::SlowWalk);
    EXPECT_FLOAT_EQ(TheAnimator().GetFloat("walkSpeedMult"), 0.7f);
    EXPECT_TRUE(game.RunUntil([&] { return !TheAnimator().IsInState("Shooting"); }, 2));
    Presser().Push({0, 0});
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Standing"); }, 2));
    EXPECT_EQ(TheAnimator().LayerWeight("Legs"), 0);

    const Vec3 velocity = player->Require<RigidBody>()->Velocity();
    // Only the upward speed is replaced. The sideways speed stays as the walk left it.
    player->Require<RigidBody>()->SetVelocity({velocity.x, 4.5f, velocity.z});
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Jumping"); }, 0.5));
    EXPECT_TRUE(game.RunUntil([&] { return TheAnimator().IsInState("Standing"); }, 2));
}

}  // namespace
}  // namespace vh::test
