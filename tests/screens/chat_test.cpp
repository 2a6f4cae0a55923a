/*
 * Tests the chat box from both sides: lines, shouts and bubbles that come in, and typed lines that
 * go out. Incoming messages are dispatched straight to the network service, so those tests need no
 * connection; the sending tests sign in first and read what the room received. An accepted line
 * empties the input field and a refused one stays in it, which is how the tests tell the two
 * apart.
 */
#include "screens/chat/chat_handler.h"

#include "screens/chat/debug_menu.h"

#include "backend/backend_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"

namespace vh::test {
namespace {

struct Chat : BackendFixture {
    Chat() {
        Player->KeepAcrossScenes();
        Game.RunFrames();
    }
    void Connect() {
        // Signing in and joining come first; only then can the room receive what the tests submit.
        SignInAndJoin(*Network);
        // The first line may go two seconds after the start.
        Game.RunSeconds(ChatHandler::SendInterval);
    }
    void Hear(std::string_view speaker, std::string_view words) { Network->Dispatch(Message("chat", speaker, words)); }
    bool Shows(const char* button) const { return Box->Child("panel/" + std::string(button))->IsActiveSelf(); }
    void Submit(std::string text) {
        // The field is filled as well as passed on, so that a test can see whether the handler
        // cleared it.
        Handler->ChatInput_txt->SetText(text);
        Handler->ReturnPressed(text);
    }

    // The members are initialised in the order they are declared: Network is taken from Player and
    // Handler from Box, so neither pair may be swapped.
    Ref<Object> Player = Game.Make(R"(<Object name="Ada"><NetworkService/><PlayerStatsEquips/></Object>)");
    Ref<NetworkService> Network = Player->Get<NetworkService>();
    Ref<Object> Box = Game.Make(R"(<Object name="root" extends="Main UI"/>)")->Child("Chat Box");
    Ref<ChatHandler> Handler = Box->Get<ChatHandler>();
};

TEST_F(Chat, TheLogFollowsTheNewestLineUnlessTheReaderScrolledBack) {
    for (int i = 1; i <= 4; ++i) Hear("Bob", fmt::format("line {}", i));
    EXPECT_FALSE(Shows("scroll up"));
    Hear("Bob", "line 5");
    EXPECT_EQ(Handler->Chat_txt->Text(), "Bob: line 2\nBob: line 3\nBob: line 4\nBob: line 5\n");
    EXPECT_TRUE(Shows("scroll up"));
    EXPECT_FALSE(Shows("scroll down"));

    for (int i = 6; i <= 8; ++i) Hear("Bob", fmt::format("line {}", i));
    for (int i = 0; i < 3; ++i) Handler->ScrollUpClicked();
    EXPECT_EQ(Handler->TopChatIndex(), 1);
    Hear("Bob", "line 9");
    EXPECT_EQ(Handler->TopChatIndex(), 1);
    EXPECT_TRUE(Shows("scroll down"));
    EXPECT_THAT(Handler->Chat_txt->Text(), testing::StartsWith("Bob: line 2\n"));
}

TEST_F(Chat, SendsTheCleanedLineAndWaitsBetweenLines) {
    Connect();
    // The text holds a backslash and the letter n, not a line break, and the pair is dropped.
    Submit("a\\nb");
    EXPECT_EQ(Room.NextMessage(), Message("chat", "ab"));
    EXPECT_EQ(Handler->ChatMessages().back(), "Ada: ab");
    EXPECT_EQ(Handler->ChatInput_txt->Text(), "");

    Game.RunSeconds(1);
    Submit("too soon");
    EXPECT_EQ(Handler->ChatInput_txt->Text(), "too soon");
    // The interval has not passed yet, but this word opens the debug menu all the same and is not
    // sent as chat.
    Submit("showDebug");
    Game.RunFrames(2);
    EXPECT_TRUE(Object::FindOfType<DebugMenu>());
    Game.RunSeconds(1.1);
    Submit("   ");
    // Just "ab" is in the log: the early line, the debug word and the blanks added nothing. Enough
    // time had passed here, so the blank line was not merely too early.
    EXPECT_EQ(Handler->ChatMessages().size(), 1u);
    Game.RunSeconds(2.1);
    // The accented letter takes two bytes in UTF-8 but becomes a single question mark, while the
    // local log keeps it.
    Submit("héllo");
    EXPECT_EQ(Room.NextMessage(), Message("chat", "h?llo")) << "The wire has only ASCII.";
    EXPECT_EQ(Handler->ChatMessages().back(), "Ada: héllo");
}

TEST_F(Chat, RefusesALineThatTheRoomWouldRefuseBeforeAnythingChanges) {
    Connect();
    for (const std::string& line : {std::string(256, 'x'), std::string("ends <EOF> here")}) {
        Submit(line);
        EXPECT_EQ(Handler->ChatInput_txt->Text(), line);
        EXPECT_TRUE(Handler->ChatMessages().empty());
    }
    // 255 characters is the longest line that passes. It goes out right after the two refusals, so
    // a refused line does not start the waiting time anew.
    Submit(std::string(255, 'y'));
    EXPECT_EQ(Room.NextMessage(), Message("chat", std::string(255, 'y')));
}

TEST_F(Chat, ShoutsLastFiftySecondsAndNeverShowWhileTheBoxIsHidden) {
    const Message shout("shout", "Fish for sale!", 1.f, 0.5f, 0.f, "Bob");
    Network->Dispatch(shout);
    Game.RunSeconds(20);
    Network->Dispatch(shout);
    // The colour comes from the message's three floats: 1, 0.5 and 0 become FF, 80 and 00. Each
    // shout is preceded by a line break, the first one too.
    EXPECT_EQ(Handler->Shout_txt->Text(),
              "\n<color=#FF8000>Bob: Fish for sale!</color>\n<color=#FF8000>Bob: Fish for sale!</color>");
    // The first shout is now 51 seconds old and the second 31, yet the text is empty: the second
    // does not get fifty seconds of its own.
    Game.RunSeconds(31);
    EXPECT_EQ(Handler->Shout_txt->Text(), "");

    Box->SetActive(false);
    Network->Dispatch(shout);
    // The shout heard while hidden is dropped, not saved up until the box shows again.
    Box->SetActive(true);
    EXPECT_EQ(Handler->Shout_txt->Text(), "");
}

TEST_F(Chat, ABubbleHangsOverASpeakerOnScreenForLongerTheMoreHeSaid) {
    // The bubble needs a camera and a visible sprite of the speaker, so both are made before Bob
    // says anything.
    Game.Make(R"(<Object name="Camera"><Camera/></Object>)");
    Game.Make(R"(<Object name="Bob"><PlayerStatsEquips/><SpriteRenderer Sprite="particle ball"/>
      </Object>)");
    Game.RunFrames(2);
    Hear("Bob", "hello");
    const auto bubble = Object::FindWithTag("TalkBubble");
    ASSERT_TRUE(bubble);
    Game.RunSteps(60);
    Hear("Bob", "hi");
    // The second line reuses the bubble: there is still one, and the reference from the first line
    // stays valid below.
    EXPECT_EQ(Object::FindAllWithTag("TalkBubble").size(), 1u);
    Game.RunSteps(64);
    EXPECT_TRUE(bubble);
    Game.RunSteps(2);
    EXPECT_FALSE(bubble);
    // No object bears this name, so there is nothing to hang a bubble over, but the line is still
    // logged.
    Hear("Nobody", "hi");
    EXPECT_EQ(Handler->ChatMessages().back(), "Nobody: hi");
}

}  // namespace
}  // namespace vh::test
