/*
 * Checks joining, leaving and everything that passes between players, together with the ground the
 * server's handlers stand on: undoing failed requests, timers, sending in portions and placing
 * content. Most tests join a few bare clients, send a message and compare what each of them
 * receives. Others use Run or With to work on the World or a Player directly. The first to enter a
 * room becomes its master, so the order in which clients are made matters.
 */
#include "engine/assets/assets.h"
#include "localserver/world/content.h"
#include "support/bare_client.h"

namespace vh::test {
namespace {

using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

// Reduces messages to their types, in order of arrival, for tests where the sequence matters and
// the contents do not.
std::vector<std::string> TypesOf(const std::vector<Message>& messages) {
    std::vector<std::string> types;
    for (const Message& message : messages) types.push_back(message.Type());
    return types;
}

class ServerRooms : public testing::Test {
protected:
    ServerRooms() {
        server.AddCharacter("Ada");
        server.AddCharacter("Bob", WeaponStat::ClassType::Archer);
    }

    TestServer server;
};

TEST_F(ServerRooms, PlayersMeetAndTheMasterIsHandedOn) {
    server.Teach("Bob", "arrow homing", 2);
    BareClient ada(server, "Ada");
    EXPECT_THAT(TypesOf(ada.Take()), ElementsAre("*joinDataConfirm", "chosen"));

    // The extra join fields give his position as text, and Ada must receive the same three numbers
    // in pJoin.
    BareClient bob(server, "Bob", 1, {{"x", "4.5"}, {"y", "2"}, {"z", "-13"}});
    EXPECT_THAT(TypesOf(bob.Take()), ElementsAre("*joinDataConfirm", "unchosen", "pJoin", "pJoinSkills"));
    EXPECT_THAT(ada.Take(), ElementsAre(Message("pJoin", "Bob", Vec3(4.5, 2, -13), Vec3(0), "none", "toy bow", 20u, 20,
                                                0u, 0, 0u, 1u, 1u, 5u, 1u, 1u, 1u, "none", "none", "none", "none",
                                                "none", 120u, 0u, Bytes{1, 0, 0, 0, 0, 0}, "", 1u),
                                        Message("pJoinSkills", "Bob", "arrow homing", 2u)));

    ada.ChangeRoom(4);
    // The ring's outpost is there, and a newcomer hears who holds it.
    EXPECT_THAT(TypesOf(ada.Take()), ElementsAre("pLeft", "*joinDataConfirm", "chosen", "postInfo"));
    // Bob is told to take over as master, since Ada held that place until she left.
    EXPECT_THAT(bob.Take(), ElementsAre(Message("pLeft", "Ada"), Message("chosen")));
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Ada").Number("area"), 4);
}

TEST_F(ServerRooms, AJoinIsCheckedAndReplacesAnEarlierConnection) {
    BareClient ada(server, "Ada");
    // Wrong password, unknown name and a room number out of range. Two of these use Ada's name, so
    // the checks must come before the earlier connection is dropped, or anyone could throw her
    // out.
    EXPECT_FALSE(BareClient(server, "Ada", 1, {}, "not her password").IsConnected());
    EXPECT_FALSE(BareClient(server, "Nobody", 1, {}, "").IsConnected());
    EXPECT_FALSE(BareClient(server, "Ada", 256).IsConnected());
    EXPECT_TRUE(ada.IsConnected());
    EXPECT_TRUE(server.ReadRow("PlayerObjects", "Nobody").IsEmpty());

    BareClient again(server, "Ada");
    EXPECT_FALSE(ada.IsConnected());
    // "chosen" shows that the old connection had left the room by then; otherwise the newcomer
    // would be "unchosen".
    EXPECT_THAT(TypesOf(again.Take()), ElementsAre("*joinDataConfirm", "chosen"));
}

TEST_F(ServerRooms, RelaysReachTheOthersOnly) {
    BareClient ada(server, "Ada"), bob(server, "Bob");
    const Message snapshot("oD", false, false, Bytes{}, false);
    // Pairs what Ada sends with what Bob gets, where nullopt means nothing. A position is packed
    // as the name's length, the name and three 16-bit hundredths, low byte first: 1 becomes 100, 0
    // and -0.01 becomes 255, 255. At 400 the value would be 40000, beyond the 32767 that fits, so
    // it is not passed on. The "*b" cases go through only for an allowed type that names the
    // sender.
    const std::pair<Message, std::optional<Message>> cases[] = {
        {Message("in", "Hor", 1.f, Vec3(1, 2, 3)), Message("in", "Ada", "Hor", 1.f, Vec3(1, 2, 3))},
        {Message("in", "F1"), Message("in", "Ada", "F1")},
        {Message("in", "D1", 1.f, Vec3(0)), std::nullopt},
        {Message("chat", "hello"), Message("chat", "Ada", "hello")},
        {Message("p", Vec3(1, -0.01, 0)), Message("pD", Bytes{3, 'A', 'd', 'a', 100, 0, 255, 255, 0, 0})},
        {Message("p", Vec3(400, 0, 0)), std::nullopt},
        {Message("*b", "eatAnim", "Ada"), Message("eatAnim", "Ada")},
        {Message("*b", "eatAnim", "Bob"), std::nullopt},
        {Message("*b", "xp", 1000u), std::nullopt},
        {snapshot, snapshot},
    };
    // Ada owns the emoji pack but not the dances, so "F1" is passed on and "D1" is not.
    server.WriteRow("WalletUsers", "Ada", {{"items", "emoji pack"}});
    ada.Take();
    bob.Take();
    for (const auto& [sent, relayed] : cases) {
        ada.Send(sent);
        EXPECT_EQ(bob.Take(), relayed ? std::vector{*relayed} : std::vector<Message>()) << testing::PrintToString(sent);
    }
    // Ada came first and is master, so a snapshot from Bob must go nowhere.
    bob.Send(snapshot);
    EXPECT_THAT(ada.Take(), IsEmpty());
}

TEST_F(ServerRooms, FriendsHearOfEachOtherComingAndGoing) {
    server.AddCharacter("Cy");
    server.WriteRow("PlayerOtherData", "Bob", {{"friends", "Ada"}});
    // Held in an optional so that reset can end her connection in the middle of the test.
    std::optional<BareClient> ada(std::in_place, server, "Ada");
    BareClient bob(server, "Bob", 2);
    EXPECT_THAT(bob.Take("fLogOn"), ElementsAre(Message("fLogOn", "Ada")));
    // Only Bob brings news: Ada is herself, Nobody does not exist, the second Bob is a repeat, and
    // Cy is added but not online. With Cy removed again, the stored list must be just "Bob".
    for (const char* name : {"Bob", "Ada", "Nobody", "Bob", "Cy"}) ada->Send("addFriend", name);
    EXPECT_THAT(ada->Take("fLogOn"), ElementsAre(Message("fLogOn", "Bob")));
    ada->Send("reFriend", "Cy");
    EXPECT_EQ(server.ReadRow("PlayerOtherData", "Ada").Text("friends"), "Bob");
    ada.reset();
    // The whole inbox is compared, which works because the earlier Take("fLogOn") also discarded
    // the messages of joining.
    EXPECT_THAT(bob.Take(), ElementsAre(Message("fLogOff", "Ada")));
}

TEST_F(ServerRooms, PrivateWordsReachAnyRoomUnlessBlockedAndWatchersHearOfComingAndGoing) {
    server.AddCharacter("Cy");
    server.WriteRow("PlayerOtherData", "Bob", {{"friends", "Ada"}});
    BareClient ada(server, "Ada"), bob(server, "Bob", 2);
    std::optional<BareClient> cy(std::in_place, server, "Cy", 5);
    struct Case {
        int Blocks;
        std::size_t FromAda, FromCy;
    };
    // Level 0 lets everyone through, 1 only friends and 2 nobody. The three players are in
    // different rooms, so each word also has to cross between them.
    for (const Case& each : {Case{0, 1, 1}, Case{1, 1, 0}, Case{2, 0, 0}}) {
        bob.Send("PMs", each.Blocks);
        ada.Send("pm", "Bob", "hi");
        EXPECT_EQ(bob.Take("pm").size(), each.FromAda) << "Ada, a friend, at level " << each.Blocks;
        cy->Send("pm", "Bob", "hi");
        EXPECT_EQ(bob.Take("pm").size(), each.FromCy) << "Cy, a stranger, at level " << each.Blocks;
    }
    // Cy has set no level and does not list Ada as a friend, so this shows that strangers are let
    // through by default.
    ada.Send("pm", "Cy", "see you");
    EXPECT_THAT(cy->Take("pm"), ElementsAre(Message("pm", "Ada", "see you")));

    // Cy is online, so watching brings no message yet; Dora is not there and is reported at once.
    ada.Send("lForStatus", "Cy");
    ada.Send("lForStatus", "Dora");
    EXPECT_THAT(ada.Take("chatOffline"), ElementsAre(Message("chatOffline", "Dora")));
    cy.reset();
    EXPECT_THAT(ada.Take("chatOffline"), ElementsAre(Message("chatOffline", "Cy")));
    cy.emplace(server, "Cy", 5);
    EXPECT_THAT(ada.Take("chatOnline"), ElementsAre(Message("chatOnline", "Cy")));
    ada.Send("stopLForStatus", "Cy");
    cy.reset();
    EXPECT_THAT(ada.Take("chatOffline"), IsEmpty());
}

TEST_F(ServerRooms, EveryoneInTheRoomLearnsWhoOwnsACoinMagnet) {
    // The magnet stands second in the comma-separated list, so the server has to look at the
    // entries one by one.
    server.WriteRow("WalletUsers", "Ada", {{"items", "dances,coin magnet"}});
    BareClient ada(server, "Ada");
    EXPECT_THAT(ada.Take("hasCMag"), ElementsAre(Message("hasCMag", "Ada")));
    BareClient bob(server, "Bob");
    EXPECT_THAT(bob.Take("hasCMag"), ElementsAre(Message("hasCMag", "Ada")));
    EXPECT_THAT(ada.Take("hasCMag"), IsEmpty());
}

TEST_F(ServerRooms, OnlyThePlayerAskedToTradeCanAnswer) {
    server.AddCharacter("Cy");
    BareClient ada(server, "Ada"), bob(server, "Bob"), cy(server, "Cy", 2);
    // Accepting before being asked, asking someone in another room and asking oneself must all
    // come to nothing. What they may have left in Ada's inbox is cleared before the real request.
    bob.Send("tradeReqAcc", "Ada");
    ada.Send("tradeReqTo", "Cy");
    ada.Send("tradeReqTo", "Ada");
    ada.Take();
    ada.Send("tradeReqTo", "Bob");
    EXPECT_THAT(bob.Take("tradeWith"), ElementsAre(Message("tradeWith", "Ada")));
    // Declining uses up the request, so the acceptance after it must not reach Ada.
    bob.Send("tradeReqDec", "Ada");
    bob.Send("tradeReqAcc", "Ada");
    EXPECT_THAT(ada.Take(), ElementsAre(Message("tradeReqDec", "Bob")));
    EXPECT_THAT(cy.Take("tradeWith"), IsEmpty());
}

TEST_F(ServerRooms, AFailedRequestLeavesNoTrace) {
    server.Run([](World& world) {
        // The argument is read last, when coins have been given and a timer set, so a bad message
        // fails with something to undo. The timer belongs to the player and ends with the
        // connection, which is why it may hold a reference to the player.
        world.On("gamble", [](Player& player, const Message& message) {
            player.Items().Give("coin", 5);
            player.TheWorld.Rows.Keys("PlayerObjects");
            player.After(1, [&player] { player.Send("late"); });
            player.Send("won", message.GetString(0) + ">");
        });
    });
    BareClient ada(server, "Ada");
    ada.Take();
    {
        // Three ways to fail: no argument, a number in place of text, and text that becomes the
        // end mark "<EOF>" once ">" is added.
        const ExpectedError error("\"gamble\" from Ada");
        ada.Send("gamble");
        ada.Send("gamble", 7);
        ada.Send("gamble", "<EOF");
        EXPECT_EQ(error.Count(), 3);
    }
    ada.Send("no such type");
    // Longer than the one-second timer, so a timer left by a failed request would show itself as
    // "late".
    server.RunSeconds(2);
    EXPECT_THAT(ada.Take(), IsEmpty());

    ada.Send("gamble", "it");
    server.RunSeconds(2);
    EXPECT_THAT(TypesOf(ada.Take()), ElementsAre("won", "late"));

    // A failed request leaves the connection open, but raw bytes like these end it.
    ada.SendBytes(AsBytes("\x01x\x63<EOF>"));
    EXPECT_FALSE(ada.IsConnected());
    server.RestartElsewhere();
    // Only the one good request may have paid; if the three failed ones had counted too, this
    // would be 20. Reading after the restart shows that the coins were stored.
    EXPECT_EQ(server.ReadRow("PlayerObjects", "Ada").Number("coin"), 5);
}

TEST_F(ServerRooms, TimersEndWithTheirScope) {
    BareClient ada(server, "Ada");
    int roomTicks = 0, playerTicks = 0;
    Timer timer = server.With("Ada", [&](Player& player) {
        player.CurrentRoom().Every(1, [&] { ++roomTicks; });
        player.Every(1, [&] { ++playerTicks; });
        return player.After(4, [] { ADD_FAILURE() << "A cancelled timer ran."; });
    });
    // At 3.5 seconds both counters stand at 3 and the timer due at 4 has not run. Leaving the room
    // stops the room's counter, while the player's goes on to 5 at 5.5 seconds and stops with the
    // connection.
    server.RunSeconds(3.5);
    timer.Cancel();
    ada.ChangeRoom(3);
    server.RunSeconds(2);
    ada.Disconnect();
    server.RunSeconds(2);
    EXPECT_EQ(roomTicks, 3);
    EXPECT_EQ(playerTicks, 5);
}

TEST_F(ServerRooms, ABurstNeverFillsTheReceiveOfASlowClient) {
    BareClient ada(server, "Ada");
    constexpr int Count = 2000;
    server.With("Ada", [](Player& player) {
        // 2000 messages of over 100 bytes make more than 200000, so the server has to send them in
        // portions to stay under the 20000 checked below.
        for (int i = 0; i < Count; ++i) player.Send("burst", i, std::string(100, 'x'));
    });
    const std::vector<Message> burst = ada.Take("burst");
    ASSERT_EQ(burst.size(), Count);
    EXPECT_EQ(burst.back().GetInt(0), Count - 1);
    EXPECT_LT(ada.LargestReceive(), 20000u);

    // A single message above that limit must still arrive whole.
    const Message large("large", Bytes(40000, 7));
    server.SendTo("Ada", large);
    // Comparing inside EXPECT_TRUE keeps a failure from printing all 40000 bytes.
    EXPECT_TRUE(ada.Take() == std::vector{large});
}

TEST_F(ServerRooms, ContentPlacesComponentsInTheWorld) {
    const auto found = server.Run([](World&) {
        Assets::AddXml(R"(<Bundle>
            <Object name="Nest"><Object name="egg" position="1 0 0"><Spawner Count="2"/></Object></Object>
            <Scene name="Assets/Scenes/area250">
              <Object name="nest" extends="Nest" position="10 1 5" rotation="0 180 0" scale="2 2 2"/>
            </Scene></Bundle>)",
                       "test.xml");
        return Content::Find(250, "Spawner");
    });
    ASSERT_EQ(found.size(), 1u);
    // The result names the inner object that carries the component, not the "nest" placed in the
    // scene.
    EXPECT_EQ(found[0].ObjectName, "egg");
    EXPECT_EQ(found[0].Number<int>("Count"), 2);
    // The egg's (1, 0, 0) is doubled to (2, 0, 0), turned half round to (-2, 0, 0) and moved by
    // (10, 1, 5), giving (8, 1, 5). The tolerance allows for rounding in the turn.
    EXPECT_LT(Distance(found[0].Position, Vec3(8, 1, 5)), 0.001f);
}

}  // namespace
}  // namespace vh::test
