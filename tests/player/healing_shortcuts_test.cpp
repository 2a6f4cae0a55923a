/*
 * Checks that the health and mana shortcuts use up one item of the right kind, and that they
 * refuse when the player's state forbids it. The fixture builds a player at half health and half
 * mana, carrying two of each of five items and driven by a small animator machine. The tests press
 * a shortcut and then count what is left.
 */
#include "engine/animation/animator.h"
#include "player/player_fixture.h"

namespace vh {
namespace {

class HealingShortcutsTest : public test::PlayerFixture {
protected:
    HealingShortcutsTest() {
        Game.AddContent(R"(<StateMachine name="Test Eater">
            <Parameters Bool="busy" Trigger="eat food"/>
            <State name="Standing"><Transition To="Attacking" When="busy"/></State>
            <State name="Attacking"><Transition To="Standing" When="not busy"/></State>
        </StateMachine>)");
        Eater = Game.Make(R"(<Object name="Eve"><RigidBody/><CapsuleCollider/><Animator Machine="Test Eater"/>
            <ServerInputPresser/><PlayerStatsEquips/><PlayerSpecialSkills/><PlayerAnimatorController/></Object>)")
                    ->Require<PlayerStatsEquips>();
        Game.RunFrames(2);
        Eater->BaseTotalHealth = 100;
        Eater->TotalMP = 100;
        Eater->SetHealth(50);
        Eater->SetMP(50);
        for (const char* food : {"apple", "blueberries", "honey cake", "arrow", "mana potion"})
            Eater->GiveItem(food, 2);
    }

    Ref<PlayerStatsEquips> Eater;
};

TEST_F(HealingShortcutsTest, EatsWhatHealsMost) {
    Eater->HPItemShortcutPressed();
    EXPECT_EQ(Eater->NumItems("honey cake"), 1u);
    Eater->MPItemShortcutPressed();
    EXPECT_EQ(Eater->NumItems("mana potion"), 1u);
    EXPECT_EQ(Eater->NumItems("apple"), 2u);

    // Full health (100 of 100) and zero health both block the shortcut, so the count stays at the
    // 1 left by the first press.
    Eater->SetHealth(100);
    Eater->HPItemShortcutPressed();
    Eater->SetHealth(0);
    Eater->HPItemShortcutPressed();
    EXPECT_EQ(Eater->NumItems("honey cake"), 1u);
}

TEST_F(HealingShortcutsTest, NotInTheMiddleOfSomethingElse) {
    // The flag only allows the transition; the frames let the machine move to Attacking before the
    // press.
    Eater->FindInChildren<Animator>()->SetBool("busy", true);
    Game.RunFrames(3);
    Eater->HPItemShortcutPressed();
    EXPECT_EQ(Eater->NumItems("honey cake"), 2u);
}

}  // namespace
}  // namespace vh
