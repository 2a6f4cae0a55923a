/*
 * Plays conversations in the game's real interface and checks what a player reads and can choose:
 * words typed out step by step, chains of dialogue, nested responses, keys, and the mission checks
 * behind greyed responses. The fixture adds a small dialogue tree and a box that reads it. Open
 * creates that box, calls Init before SetDialogueID and stores it in Box, which Shown, Choice and
 * ChoiceText then read. A closed box is noticed by its Ref turning false, and the tests run a
 * frame first so that the closing has taken effect.
 */
#include "world/dialogue/npc_chat_box.h"

#include "core/stats/all_stats.h"
#include "engine/input/input_maps.h"
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "support/test_game.h"
#include "world/missions/mission_validator.h"

namespace vh::test {
namespace {

using Flags = EventFlags::Flags;

// Dialogue 3 is a chain of nested next elements, 4 a tree of responses, 5 names an action that
// does not exist, and 007 is opened as 7, so ids are compared as numbers. The escaped brackets
// become literal b tags once the XML is read, and the last tag has no closing bracket.
constexpr std::string_view Tree = R"(<all address="Test Dialogue">
  <dialogue id="3">
    <text>ab,cdef.</text>
    <next><text>Second.</text><next><text>Third.</text></next></next>
  </dialogue>
  <dialogue id="4">
    <text>Pick one.</text>
    <option response="Ask"><text>Answered.</text>
      <option response="Deeper"><text>Deeper still.</text></option>
    </option>
    <option response="Hand over brains" check="Collected10SquisherForJamon"/>
    <option response="Shrug">
      <action params="Marta" close="False">MakeSpecifiedNPCsTalk</action>
      <option response="Again"/>
    </option>
    <option response="Bye"/>
  </dialogue>
  <dialogue id="5"><text>x</text><action>NoSuchAction</action></dialogue>
  <dialogue id="007"><text>Hello &lt;b&gt;friend&lt;/b&gt;, a &lt;b</text></dialogue>
</all>)";

class NPCChatBoxTest : public testing::Test {
protected:
    NPCChatBoxTest() {
        AllStats::LoadNow();
        Game.Make(R"(<Object name="camera"><Camera Background="#5d7f4a"/></Object>)");
        Player = Game.Make(R"(<Object name="Ann"><NetworkService/><PlayerStatsEquips/>
                                <InputMaps File="PlayerControls" Map="Gameplay"/></Object>)")
                     ->Require<PlayerStatsEquips>();
        Root = Instantiate("Main UI")->Require<MainUI>();
        Game.AddContent(Tree);
        Game.AddContent(R"(<Object name="Test Chat" extends="NPCChatMenu">
                             <NPCChatBox DialogueText="Test Dialogue"/></Object>)");
        Game.RunFrames();
    }

    Ref<NPCChatBox> Open(std::uint32_t id, std::string_view header = "Marta") {
        Box = Instantiate("Test Chat", Placement(Root->TheObject()))->Require<NPCChatBox>();
        Box->Init(Player, header);
        Box->SetDialogueID(id);
        return Box;
    }
    // What the label shows so far. Words() gives the whole text even while the reveal is still
    // running.
    std::string Shown() const { return Box->TheObject()->Child("body/words/text")->Require<Label>()->Text(); }
    // Numbers start at 1 as in the object names, while SelectedIndex starts at 0: choice (2) is
    // index 1.
    Ref<Object> Choice(int number) const {
        return Box->TheObject()->Child(fmt::format("body/responses/choice ({})", number));
    }
    std::string ChoiceText(int number) const { return Choice(number)->FindInChildren<Label>()->Text(); }

    TestGame Game;
    Ref<PlayerStatsEquips> Player;
    Ref<MainUI> Root;
    Ref<NPCChatBox> Box;
};

TEST_F(NPCChatBoxTest, RevealsLetterByLetterPausingAfterPunctuation) {
    // Eight characters take a step each and the comma holds the text for 5 more, so the full stop
    // appears at step 13; the other 10 of the 23 come after it.
    EXPECT_EQ(NPCChatBox::NumberOfFramesToDisplayText("ab,cdef."), 23u);
    Open(3);
    EXPECT_EQ(Box->TheObject()->Name(), "Test Chat") << "without \"(Clone)\"";
    EXPECT_EQ(Shown(), "");
    const char* const expected[] = {"a",   "ab",   "ab,",   "ab,",    "ab,",     "ab,",      "ab,",
                                    "ab,", "ab,c", "ab,cd", "ab,cde", "ab,cdef", "ab,cdef.", "ab,cdef."};
    for (const char* each : expected) {
        Game.RunSteps(1);
        EXPECT_EQ(Shown(), each);
    }
}

TEST_F(NPCChatBoxTest, ATagAppearsWholeAndAnUnclosedOneRunsToTheEnd) {
    Open(7);
    Game.RunSteps(6);
    EXPECT_EQ(Shown(), "Hello ");
    // The three characters of the tag cost one step together, so half a tag is not seen on the
    // way.
    Game.RunSteps(1);
    EXPECT_EQ(Shown(), "Hello <b>");
    Game.RunSteps(1);
    EXPECT_EQ(Shown(), "Hello <b>f");
    Game.RunSteps(200);
    EXPECT_EQ(Shown(), "Hello <b>friend</b>, a <b");
}

TEST_F(NPCChatBoxTest, NextCompletesTheWordsThenWalksTheChainThenCloses) {
    Open(3);
    Game.RunSteps(2);
    Box->ClickedNext();
    EXPECT_EQ(Shown(), "ab,cdef.") << "a click during the reveal only completes it";
    Box->ClickedNext();
    EXPECT_EQ(Box->Words(), "Second.");
    Box->ClickedNext();
    Box->ClickedNext();
    EXPECT_EQ(Box->Words(), "Third.");
    Box->SetDialogueID(4);
    EXPECT_EQ(Box->DialogueID(), 3u) << "only the first id counts";
    // Again one click to complete the words and one to leave; with no next element left, the box
    // closes.
    Box->ClickedNext();
    Box->ClickedNext();
    Game.RunFrames();
    EXPECT_FALSE(Box);
}

TEST_F(NPCChatBoxTest, ResponsesTheirChecksAndTheirOwnResponses) {
    Open(4);
    EXPECT_EQ(Box->NumResponses(), 4);
    EXPECT_FALSE(Box->TheObject()->Child("body/next")->IsActiveSelf());
    EXPECT_FALSE(Choice(5)->IsActiveSelf());
    EXPECT_EQ(ChoiceText(2), "Hand over brains");
    EXPECT_FALSE(Choice(2)->Require<Button>()->IsInteractable()) << "no brains";
    EXPECT_TRUE(Choice(1)->Require<Button>()->IsInteractable());

    // Completes the reveal, so that the confirmation below reaches the response instead of being
    // spent on the words.
    Box->ClickedNext();
    Box->SetSelectedIndex(1);
    Box->OnConfirmPressed();
    Game.RunFrames();
    ASSERT_TRUE(Box) << "a greyed response does nothing, although it has no words";

    // Index 2 is "Shrug". It has no text, so the old words stay, but its own single response
    // replaces the four and the selection goes back to 0.
    Box->SetSelectedIndex(2);
    Box->SelectResponse();
    Game.RunFrames();
    ASSERT_TRUE(Box) << "its action keeps the box open";
    EXPECT_EQ(Box->Words(), "Pick one.");
    EXPECT_EQ(Box->NumResponses(), 1);
    EXPECT_EQ(ChoiceText(1), "Again");
    EXPECT_EQ(Box->SelectedIndex(), 0);
    Box->SelectResponse();
    Game.RunFrames();
    EXPECT_FALSE(Box) << "no words and no action that keeps it open";

    Open(4);
    // Selections out of range are clamped to the four responses, 0 to 3: -3 becomes 0 and 9
    // becomes 3.
    Box->SetSelectedIndex(-3);
    EXPECT_EQ(Box->SelectedIndex(), 0);
    Box->SetSelectedIndex(9);
    EXPECT_EQ(Box->SelectedIndex(), 3);
    Box->SetSelectedIndex(0);
    Box->SelectResponse();
    EXPECT_EQ(Shown(), "Pick one.") << "completes the reveal first";
    Box->SelectResponse();
    EXPECT_EQ(Box->Words(), "Answered.");
    EXPECT_EQ(ChoiceText(1), "Deeper");
    // Completes "Answered." and then picks "Deeper", whose words have no responses, which brings
    // the next button back.
    Box->SelectResponse();
    Box->SelectResponse();
    EXPECT_EQ(Box->Words(), "Deeper still.");
    EXPECT_TRUE(Box->TheObject()->Child("body/next")->IsActiveSelf());
}

TEST_F(NPCChatBoxTest, TheKeysOfTheInterfaceMapMoveAndConfirmWhileItIsOpen) {
    const Ref<InputMaps> input = Player->Require<InputMaps>();
    Root->CreateNPCChatMenu("Jamon", 2);
    Game.RunFrames();
    Box = NPCChatBox::FindOpen();
    ASSERT_TRUE(Box);
    EXPECT_EQ(input->CurrentMap(), "General UI");
    Game.Tap(Control::UpArrow);
    EXPECT_EQ(Box->SelectedIndex(), 0);
    // Five presses on a list that ends at index 3: the selection stops there and does not wrap.
    for (int i = 0; i < 5; ++i) Game.Tap(Control::DownArrow);
    EXPECT_EQ(Box->SelectedIndex(), 3);
    Game.Tap(Control::Enter);
    Game.Tap(Control::Enter);
    Game.RunFrames();
    EXPECT_FALSE(Box) << "\"Goodbye.\" closes it";
    EXPECT_EQ(input->CurrentMap(), "Gameplay");
}

TEST_F(NPCChatBoxTest, CustomTextsUnknownDialoguesAndWrongUse) {
    Open(3);
    EXPECT_THROW(Box->Init(Player, "Again"), GameError);
    Box->DisplayCustomText("Give me a minute...");
    // Custom text replaces the dialogue and its chain: after the click that completes it, the next
    // one closes the box instead of showing "Second.".
    Box->ClickedNext();
    Box->ClickedNext();
    Game.RunFrames();
    EXPECT_FALSE(Box);

    {
        ExpectedError error("There is no dialogue 99");
        Open(99);
        Game.RunFrames();
        EXPECT_FALSE(Box);
    }
    ExpectedError unknown(
        "The function named NoSuchAction defined in the Dialogue XML does not exist inside the TalkBoxCalls class.");
    Open(5);
    Game.RunFrames();
}

TEST_F(NPCChatBoxTest, ChecksOfSideMissionsCountItemsAndWornPieces) {
    EXPECT_FALSE(MissionValidator::ValidateMission(Player, Flags::Collected10SquisherForJamon, false));
    Player->GiveItem("squisher brain", 12);
    EXPECT_TRUE(MissionValidator::ValidateMission(Player, Flags::Collected10SquisherForJamon, false));
    EXPECT_EQ(Player->NumItems("squisher brain"), 12u) << "only a test";
    Player->GiveItem("small mushroom", 30);
    Player->GiveItem("monster bone", 9);
    {
        // The last argument true asks for the mission to be completed, not only tested. Without a
        // connection that fails, and the items must stay with the player.
        ExpectedError unsent("Cannot send data while disconnected.");
        EXPECT_FALSE(MissionValidator::ValidateMission(Player, Flags::CollectedShroomsAndBonesForMan, true));
    }
    EXPECT_EQ(Player->NumItems("small mushroom"), 30u);

    EXPECT_FALSE(MissionValidator::ValidateMission(Player, Flags::CompletedLookLikeBanana, false));
    Player->SetHelmet("banana mask_h3_c42");
    Player->SetShirt("banana suit");
    EXPECT_TRUE(MissionValidator::ValidateMission(Player, Flags::CompletedLookLikeBanana, false));
    EXPECT_TRUE(MissionValidator::ValidateMission(Player, Flags::FindPartho, false)) << "no condition";
    EXPECT_FALSE(MissionValidator::ValidateMission(nullptr, Flags::Collected8SlimeGlasses, false));
}

// A picture of the box with the village's words and responses, for people to look at.
TEST_F(NPCChatBoxTest, Look) {
    // A fixed window size keeps the pictures the same size from run to run; nothing here is
    // asserted.
    Screen::Resize(1280, 720);
    Root->CreateNPCChatMenu("Jamon", 2);
    Game.RunSeconds(2);
    Game.Hover("Tell me about the village.");
    Game.Screenshot(BuildFolder() / "npc_chat_box_responses.png");
    Game.Click("Tell me about the village.");
    Game.RunSeconds(0.5);
    Game.Screenshot(BuildFolder() / "npc_chat_box_revealing.png");
}

}  // namespace
}  // namespace vh::test
