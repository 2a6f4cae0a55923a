/*
 * Checks how a character picks a dialogue and opens the chat box, and what keeps it from doing so.
 * The fixture builds Ann, the main UI and Marta, whose markup gives her day, night and story
 * dialogues, two sounds and an event. Tests call Interact directly or go through the key or the
 * mouse; it returns the number of the chosen dialogue, or 0 when Ann is too far away. That number
 * does not prove that a box opened, so the tests look for the box separately. The wall clock is
 * shared by the whole process, and the fixture must put it back at the end.
 */
#include "world/interaction/interaction.h"

#include "core/stats/all_stats.h"
#include "engine/base/time.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "shell/hud/main_ui.h"
#include "support/heard_sounds.h"
#include "support/test_game.h"
#include "world/dialogue/npc_chat_box.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

constexpr std::string_view Tree = R"(<all address="Marta Dialogue">
  <dialogue id="1"><text>Good day.</text></dialogue>
  <dialogue id="2"><text>Good night.</text></dialogue>
  <dialogue id="3"><text>You found the brains!</text></dialogue>
  <dialogue id="4"><text>You found the crabs!</text></dialogue>
</all>)";

/// Counts what an interaction's event calls.
struct CallCounter final : Component {
    void Count() { ++Calls; }
    void Describe(Members& members) override;
    int Calls = 0;
};
// Makes Count known by name, which is how Trigger_event="Count" in Marta's markup finds it.
VH_DESCRIBE(CallCounter, Component, Count)

void SetClock(int hour, int minute) {
    // The lambda keeps a copy of this one moment, so the clock stands still until it is set again,
    // however long a test runs.
    const UtcTime time = *DateTime{2026, 6, 1, hour, minute, 0}.ToUtc();
    Time::SetWallClock([time] { return time; });
}

/// Ann, the local player, beside Marta, who talks by day and by night and has more to say as the story goes on.
struct InteractionTest : testing::Test {
    InteractionTest() {
        AllStats::LoadNow();
        // Must come before Marta is made, since her markup names this component.
        Game.Register<CallCounter>();
        Game.AddContent(Tree);
        Game.AddContent(R"(<Object name="NPCChatMenu" address="Marta Chat" extends="NPCChatMenu">
                             <NPCChatBox DialogueText="Marta Dialogue"/></Object>)");
        Game.Make(R"(<Object name="camera" position="0 1 -10"><Camera Background="#5d7f4a"/></Object>)");
        Ann = Game.Make(R"(<Object name="Ann" tag="Player" position="4 0 0"><NetworkService/><PlayerStatsEquips/>
                             <PlayerOtherData/><InputMaps File="PlayerControls" Map="Gameplay"/><RealInputPresser/>
                             <RigidBody FrozenRotation="xyz" UseGravity="false"/>
                             <CapsuleCollider Radius="0.22" Height="1.3" Center="0 0.65 0"/></Object>)");
        // The HUD is placed under the main UI's object, so the main UI has to exist first.
        Root = Instantiate("Main UI")->Require<MainUI>();
        Instantiate("Player HUD", Placement(Root->TheObject()));
        Marta = Game.Make(R"(<Object name="NPC_Marta"><CallCounter/>
            <BoxCollider IsTrigger="true" Size="3 2 3" Center="0 1 0"/>
            <Interaction NPCChat_template="Marta Chat" DialogueID="1" NightDialogue="2"
                         Interaction_sound="mission start" NightInteraction_sound="level up"
                         SecondDialogueEvent="Collected10SquisherForJamon" SecondDialogueID="3"
                         FourthDialogueEvent="Collected15CrabLegsForTanya" FourthDialogueID="4"
                         Trigger_event="Count"/></Object>)")
                    ->Require<Interaction>();
        // Noon makes the day's dialogue the one a test gets unless it changes the clock.
        SetClock(12, 0);
        Game.RunFrames(2);
    }
    // Without this the fixed clock would carry over into later tests in the same process.
    ~InteractionTest() override { Time::SetWallClock({}); }

    Ref<NPCChatBox> OpenBox() const { return NPCChatBox::FindOpen(); }
    // The frame after the destruction lets the box really go, so that the next Interact can open a
    // new one. With no box open it just runs the frame.
    void Close() {
        if (const Ref<NPCChatBox> box = OpenBox()) box->DestroyObject();
        Game.RunFrames();
    }

    TestGame Game;
    Ref<Object> Ann;
    Ref<MainUI> Root;
    Ref<Interaction> Marta;
    HeardSounds Heard;
};

TEST_F(InteractionTest, ChoosesByStoryFlagsAndByNight) {
    EXPECT_EQ(Marta->Interact(*Ann), 1u);
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(OpenBox()->DialogueID(), 1u);
    EXPECT_EQ(OpenBox()->TheObject()->Parent(), Root->TheObject());
    EXPECT_TRUE(Game.SeesText("Marta")) << "the header is the name without \"NPC_\"";
    // The sound follows the box by about two and a half seconds: nothing at 2.4, and one sound by
    // 2.6.
    Game.RunSeconds(2.4);
    EXPECT_EQ(Heard.Count("mission start"), 0);
    Game.RunSeconds(0.2);
    EXPECT_EQ(Heard.Count("mission start"), 1);
    Close();

    SetClock(23, 30);
    EXPECT_EQ(Marta->Interact(*Ann), 2u);
    Game.RunSeconds(2.6);
    EXPECT_EQ(Heard.Count("level up"), 1);
    // The count for the day's sound is still 1, so by night the other sound replaces it and is not
    // added to it.
    EXPECT_EQ(Heard.Count("mission start"), 1);
    Close();

    auto& flags = Ann->Require<PlayerOtherData>()->EFlags;
    // The clock still says 23:30, so this also shows that a story dialogue goes before the night
    // one. With both flags set, the fourth entry is chosen over the second.
    flags = {Flags::Collected10SquisherForJamon, Flags::Collected15CrabLegsForTanya};
    EXPECT_EQ(Marta->Interact(*Ann), 4u) << "the latest unlocked dialogue wins";
    Close();
    flags = {Flags::Collected10SquisherForJamon};
    EXPECT_EQ(Marta->Interact(*Ann), 3u);
    Close();

    // Zero stands for no night dialogue. It is still night and the flags are gone, so the choice
    // falls through to DialogueID.
    Marta->NightDialogue = 0;
    flags.clear();
    EXPECT_EQ(Marta->Interact(*Ann), 1u) << "with no night dialogue the day's serves";
}

TEST_F(InteractionTest, TheInteractKeyInReachOpensOneBoxAndTheEventFiresEachTime) {
    Game.Tap(Control::V);
    EXPECT_FALSE(OpenBox()) << "Ann is not yet beside her";
    // Marta's trigger is 3 wide and reaches 1.5 to each side, so x = 0.5 is inside while the
    // starting place at x = 4 is not. The steps let the physics notice before the key is pressed.
    Ann->SetPosition({0.5f, 0, 0});
    Game.RunSteps(2);
    Game.Tap(Control::V);
    ASSERT_TRUE(OpenBox());
    const Ref<NPCChatBox> first = OpenBox();
    EXPECT_EQ(Marta->Require<CallCounter>()->Calls, 1);

    // The box takes the keys, so the second press comes straight from code.
    EXPECT_EQ(Marta->Interact(*Ann), 1u);
    Game.RunFrames();
    // The same box is still open and is the only one under the main UI, though the event below has
    // been called a second time.
    EXPECT_EQ(OpenBox(), first);
    EXPECT_EQ(Root->TheObject()->FindAllInChildren<NPCChatBox>().size(), 1u);
    EXPECT_EQ(Marta->Require<CallCounter>()->Calls, 2);
}

TEST_F(InteractionTest, TooFarAwayOrTradingOpensNothing) {
    // A distance of exactly 12 already counts as too far, while 11.9 further down is still
    // accepted. The refusal also keeps the event from firing.
    Ann->SetPosition(Marta->Position() + Vec3(12, 0, 0));
    EXPECT_EQ(Marta->Interact(*Ann), 0u);
    Game.RunFrames();
    EXPECT_FALSE(OpenBox());
    EXPECT_TRUE(Game.SeesText("You are too far away to interact with this object."));
    EXPECT_EQ(Marta->Require<CallCounter>()->Calls, 0);

    Ann->SetPosition(Marta->Position() + Vec3(11.9f, 0, 0));
    // An object of this name is enough to count as trading. Interact still returns the chosen
    // dialogue, 1, but no box opens.
    Game.Make(R"(<Object name="TradeMenu"/>)");
    EXPECT_EQ(Marta->Interact(*Ann), 1u);
    Game.RunFrames();
    EXPECT_FALSE(OpenBox());
    EXPECT_TRUE(Game.SeesText("Cannot interact while trading."));
}

TEST_F(InteractionTest, ARightClickOnTheCharacterTalksFromAfar) {
    EXPECT_THAT(Interaction::AllInteractions(), testing::ElementsAre(Marta));
    // Six units away is well outside the trigger, so a box opened from here is the mouse's doing
    // and not that of standing near.
    Ann->SetPosition({6, 0, 0});
    Game.MoveMouse({5, 5});
    EXPECT_FALSE(Interaction::IsHoveringOverInteraction());
    // With the pointer in a corner, away from Marta, the same click must do nothing.
    Game.Tap(Control::MouseRight);
    EXPECT_FALSE(OpenBox());

    // One unit up is the middle of her collider, so the pointer is on her body and not at her
    // feet.
    Game.MoveMouse(Camera::Main()->WorldToScreenPoint(Marta->Position() + Vec3(0, 1, 0)));
    EXPECT_TRUE(Interaction::IsHoveringOverInteraction());
    Game.Tap(Control::MouseRight);
    ASSERT_TRUE(OpenBox());
    EXPECT_EQ(OpenBox()->DialogueID(), 1u);

    // The pointer has not moved, so hovering ends because a disabled interaction leaves the list.
    Marta->SetEnabled(false);
    EXPECT_TRUE(Interaction::AllInteractions().empty());
    EXPECT_FALSE(Interaction::IsHoveringOverInteraction());
}

}  // namespace
}  // namespace vh::test
