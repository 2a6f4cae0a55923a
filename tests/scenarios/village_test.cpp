/*
 * Runs two games in one process against one local server and checks that what Bob does, walking,
 * showing an emoji, chatting and leaving, appears in Ada's game. Lookups by name or type answer
 * for the game that is current, so MakeCurrent has to come before looking into either one.
 */
#include "engine/render/sprite_renderer.h"
#include "engine/ui/input_field.h"
#include "player/stats/player_stats_equips.h"
#include "screens/chat/chat_handler.h"
#include "session/message_handler.h"
#include "session/network_service.h"
#include "support/test_server.h"

namespace vh::test {
namespace {

/// Two players in the village, each in a game of his own, against the real local server.
struct Village : testing::Test {
    // The characters and their wallet rows are written before either game enters, so that both
    // players come in already owning the emoji pack.
    Village() {
        for (const char* name : {"Ada", "Bob"}) {
            Server.AddCharacter(name);
            Server.WriteRow("WalletUsers", name, {{"items", "emoji pack,dances"}});
        }
        Server.EnterVillage(AdaGame, "Ada", {4.7f, 2, 13.4f});
        Server.EnterVillage(BobGame, "Bob", {6.2f, 2, 13});
    }

    /// Whom the game's player sees, by name.
    static bool Sees(TestGame& game, const char* name) {
        // The switch outlasts the call: this game stays current after the answer is given.
        game.MakeCurrent();
        return static_cast<bool>(PlayerStatsEquips::FindPlayer(name));
    }
    static Ref<ChatHandler> ChatOf(TestGame& game) {
        game.MakeCurrent();
        return Object::FindOfType<ChatHandler>();
    }

    TestServer Server;
    TestGame AdaGame, BobGame;
};

TEST_F(Village, TwoPlayersMeetWalkEmoteTalkAndPart) {
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return Sees(AdaGame, "Bob") && Sees(BobGame, "Ada"); }));
    // The wait above looks into both games and may leave Bob's current.
    AdaGame.MakeCurrent();
    EXPECT_TRUE(MessageHandler::PrimaryMessageHandler()->IsMasterClient());
    // The villagers started with the scene, before the pictures of their clothes had come.
    const Ref<SpriteRenderer> jersey = Object::Find("NPC_Coach Bix")->FindDeepChild("torso")->Get<SpriteRenderer>();
    ASSERT_TRUE(jersey->Sprite);
    EXPECT_EQ(jersey->Sprite->Name(), "baseball jersey");
    // Measured in Ada's game before he moves, so that the walk is judged by what she sees and not
    // by his own position.
    const float bobWasAt = PlayerStatsEquips::FindPlayer("Bob")->Position().x;

    BobGame.MakeCurrent();
    BobGame.Hold(Control::D, 1);
    BobGame.Tap(Control::Digit4);
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        AdaGame.MakeCurrent();
        const Ref<PlayerStatsEquips> bob = PlayerStatsEquips::FindPlayer("Bob");
        return bob->Position().x > bobWasAt + 1 && bob->Child("emoji");
    })) << "Ada sees Bob walk to the right and show his love";

    BobGame.MakeCurrent();
    BobGame.RunSeconds(ChatHandler::SendInterval);
    BobGame.Tap(Control::Backquote);
    BobGame.Type("Hello, Ada!");
    BobGame.Tap(Control::Enter);
    ASSERT_TRUE(AdaGame.WaitUntil([&] {
        // Ada's chat may not exist yet or may hold no lines, and back() on an empty list is
        // undefined, so both are checked first.
        const auto chat = ChatOf(AdaGame);
        return chat && !chat->ChatMessages().empty() && chat->ChatMessages().back() == "Bob: Hello, Ada!";
    }));
    AdaGame.MakeCurrent();
    AdaGame.RunFrames(3);
    EXPECT_TRUE(Object::FindWithTag("TalkBubble"));
    AdaGame.Screenshot(BuildFolder() / "village_two_players.png");

    BobGame.MakeCurrent();
    NetworkService::PrimaryService()->GracefullyDisconnect();
    ASSERT_TRUE(AdaGame.WaitUntil([&] { return !Sees(AdaGame, "Bob"); }));
}

}  // namespace
}  // namespace vh::test
