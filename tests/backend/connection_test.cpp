/*
 * Checks how a connection turns received bytes into messages and one end, and how joining a room
 * builds on that. The Connections tests feed a socket by hand, so they choose the cuts between
 * receives, and read one list holding message types and end reasons in order of arrival. Natively
 * that list fills while frames run; in a browser it fills inside the page's own calls. The Joining
 * tests mostly talk to the scripted room instead and find the outcome in Joined or Errors. Clock,
 * settings and system facts are shared state, so a test sets them before the step that depends on
 * them.
 */
#include "backend/browser_message_object.h"
#include "backend_fixture.h"
#include "engine/base/time.h"
#include "engine/net/page_socket.h"
#include "engine/platform/system_info.h"

namespace vh::test {
namespace {

using namespace std::literals;
using testing::ElementsAre;

/// Lets the test decide where one receive ends and the next begins.
struct HandFedSocket : TcpSocket {
    // Keeps the callback and ignores the size, so a test may pass in any amount at once. Feeding
    // before this has run would throw std::bad_function_call.
    void StartReceiving(std::size_t, std::function<void(ByteSpan)> receive) override { Receive = receive; }
    void Send(Bytes bytes) override { Sent += AsText(bytes); }
    void Close() override { Closed = true; }
    void Feed(std::string_view bytes) { Receive(AsBytes(bytes)); }

    std::function<void(ByteSpan)> Receive;
    std::string Sent;
    bool Closed = false;
};

// Link is declared last because Watch needs the socket and its handlers write to Seen; members are
// built in this order and destroyed in reverse.
struct Connections : testing::Test {
    Ref<Connection> Watch(Ref<Connection> connection) {
        connection->OnMessage.Add(TheRun(), [this](const Message& message) { Seen.push_back(message.Type()); });
        connection->OnDisconnect.Add(TheRun(), [this](const std::string& reason) { Seen.push_back("end: " + reason); });
        return connection;
    }
    // The comma runs the frames first and then copies the list, so the result includes what those
    // frames delivered.
    std::vector<std::string> AfterAFrame() { return Game.RunFrames(2), Seen; }

    TestGame Game;
    std::shared_ptr<HandFedSocket> Socket = std::make_shared<HandFedSocket>();
    std::vector<std::string> Seen;
    Ref<Connection> Link = Watch(Connection::Over(Socket));
};

// The first feed holds a whole "a", a whole heartbeat and a "b" cut inside its end marker. The
// heartbeat goes back byte for byte before a frame has run, while "a" and "b" wait for one. The
// empty feed stands for the server closing, and the later Disconnect adds no second end.
TEST_F(Connections, AnswerTheHeartbeatAtOnceAndDeliverTheRestBeforeTheEnd) {
    Socket->Feed("\1a<EOF>\3*hb\5\1<EOF>\1b<E");
    EXPECT_EQ(Socket->Sent, "\3*hb\5\1<EOF>");
    Socket->Feed("OF>");
    Socket->Feed("");
    Link->Disconnect("twice");
    EXPECT_TRUE(Seen.empty());
    EXPECT_THAT(AfterAFrame(), ElementsAre("a", "b", "end: Server disconnected client."));

    // Sending after the end reports an error instead of throwing, and writes nothing to the
    // socket.
    const ExpectedError dropped("Cannot send data while disconnected.");
    Link->Send(Message("late"));
    EXPECT_FALSE(Contains(Socket->Sent, "late"));
}

TEST_F(Connections, EndOnAFullBufferButStillDeliverIt) {
    // Ten bytes surround the array: type length 1, "m" 1, value tag 1, array length 2 and "<EOF>"
    // 5. So filled(32767) carries 32757 bytes and is exactly 32767 long.
    const auto filled = [](std::size_t size) { return Message::Serialize(Message("m", Bytes(size - 10))); };
    Socket->Receive(filled(32767));
    EXPECT_TRUE(Link->Connected());
    // One byte more fills the buffer: the message is complete and still delivered, but the
    // connection ends after it.
    Socket->Receive(filled(32768));
    EXPECT_THAT(AfterAFrame(), ElementsAre("m", "m", "end: Incoming data to large."));
}

TEST_F(Connections, EndWhenNoMarkerEverComes) {
    // 40 times 30000 is 1.2 million bytes without an end marker. Feeding goes on after the limit
    // is passed, and still a single end is reported.
    for (int i = 0; i < 40; ++i) Socket->Feed(std::string(30000, 'x'));
    EXPECT_THAT(AfterAFrame(), ElementsAre("end: Incoming data to large."));
    EXPECT_TRUE(Socket->Closed);
}

TEST_F(Connections, DeliverNothingOfABrokenReceive) {
    const ExpectedError broken("Data type: 99");
    // The "a" is sound, but it shares its receive with a "b" whose value tag is 0x63, or 99, so
    // neither is delivered.
    Socket->Feed("\1a<EOF>\1b\x63<EOF>");
    EXPECT_THAT(AfterAFrame(), ElementsAre("end: Error processing data received from the server."));
}

TEST_F(Connections, EndOnceWhileTheDeviceIsOffline) {
    Game.RunFrames(3);
    SystemInfo::Facts().IsReachable = false;
    Game.RunFrames(5);
    EXPECT_THAT(Seen, ElementsAre("end: Internet disabled by phone user."));
}

/// A steady clock that only the test moves.
struct HeldClock {
    // The initialiser of Now runs before this body, so the held clock starts at the current steady
    // time. The lambda shares ownership of the number, so it stays readable after this object is
    // gone.
    HeldClock() {
        Time::SetSteadyClock([now = Now] { return *now; });
    }
    void Pass(double seconds) { *Now += seconds; }

    std::shared_ptr<double> Now = std::make_shared<double>(Time::Steady());
};

// Heartbeats come at seconds 4, 8 and 12, so no gap reaches the limit of 5. After that, exactly 5
// seconds of silence is still allowed and 5.1 is not.
TEST_F(Connections, EndWhenEvenTheHeartbeatStops) {
    Settings().SilenceSeconds = 5;
    HeldClock clock;
    for (int second = 1; second <= 12; ++second) {
        clock.Pass(1);
        if (second % 4 == 0) Socket->Feed("\3*hb<EOF>");
        Game.RunFrames();
    }
    Game.RunFrames();
    clock.Pass(5);
    Game.RunFrames();
    EXPECT_TRUE(Link->Connected()) << "a heartbeat within the limit keeps a quiet room";
    clock.Pass(0.1);
    EXPECT_THAT(AfterAFrame(), ElementsAre("end: Server disconnected client."));
    EXPECT_TRUE(Socket->Closed);
}

TEST_F(Connections, SurviveAMessageThatCannotBeSent) {
    // The end marker inside a text is refused before a byte is written, so the stream stays intact
    // and the connection usable.
    EXPECT_THROW(Link->Send(Message("m", "<EOF>")), GameError);
    EXPECT_TRUE(Link->Connected() && Socket->Sent.empty());
}

TEST_F(Connections, AnswerAnEmailChangeOnce) {
    Caught<std::string> refusals;
    Link->ChangeEmail("a@example.org", {}, refusals);
    // The unrelated "x" passes by, the first answer is taken and the second is ignored, because
    // the request has been settled by then.
    for (const Message& message :
         {Message("x"), Message("*emailChanged", false, "no"), Message("*emailChanged", false, "2")}) {
        Socket->Receive(Message::Serialize(message));
    }
    Game.RunFrames();
    EXPECT_THAT(refusals.All, ElementsAre("no"));
}

TEST_F(Connections, InABrowserEverythingHappensAtOnce) {
    SystemInfo::Facts().IsBrowser = true;
    // The name of the socket is what follows the first 17 characters, here "room" after "seventeen
    // letters".
    BrowserMessageObject page("seventeen lettersroom");
    const Ref<Connection> link = Watch(Connection::Over(page, Socket));
    EXPECT_EQ(link->WebGLSocketName(), "room");
    // The page writes bytes as decimal numbers: 1-97 is the type "a", and 60-69-79 with 70-62
    // spells "<EOF>", cut in two. 256 does not fit a byte and throws. What comes after the
    // disconnect is dropped.
    page.JS_OnMessage("1-97-60-69-79");
    page.JS_OnMessage("70-62");
    EXPECT_THROW(page.JS_OnMessage("1-256"), GameError);
    page.JS_OnDisconnect();
    page.JS_OnMessage("1-97-60-69-79-70-62");
    EXPECT_THAT(Seen, ElementsAre("a", "end: "));
}

struct Joining : BackendFixture {
    void Join(const TextMap& joinData = {}) { Account.Multiplayer.CreateJoinRoom("3", {}, joinData, Joined, Errors); }

    Caught<Ref<Connection>> Joined;
};

// On the wire the join data stands before "|" and the room data after it. The names and values are
// flat texts, so a "|" inside one would blur that border and is refused.
TEST_F(Joining, SendsTheAccountThenChangesRoomAndFlushesBeforeClosing) {
    Join({{"version", "1.0"}, {"x", "2.5"}});
    EXPECT_EQ(Room.NextMessage(),
              Message("*createJoinRoom", "3", "Ada", "old password", "", "version", "1.0", "x", "2.5", "|"));
    Room.Send(Message("*joinDataConfirm"));
    const Ref<Connection> link = Joined.Next(Game);

    EXPECT_THAT(
        [&] {
            Multiplayer::ChangeRoom(*link, "4", {{"k", "a|b"}}, {}, {});
        },
        Raises("roomData contains a reserved symbol."));
    Multiplayer::ChangeRoom(*link, "4", {{"r", "1"}}, {{"j", "2"}}, {});
    link->Send(Message("last"));
    // No frame runs between the sends and this call, yet the room must receive both messages
    // before it sees the hang-up.
    link->Disconnect("");
    EXPECT_EQ(Room.NextMessage(), Message("*changeRoom", "4", "j", "2", "|", "r", "1"));
    EXPECT_EQ(Room.NextMessage(), Message("last"));
    EXPECT_TRUE(Room.SeesHangUp());
    Game.RunFrames(2);
    EXPECT_TRUE(Errors.All.empty());
}

// Each Next takes one error out of the list, so the empty lists at the end prove that no failure
// was reported twice. StopListening comes last because no join can reach the room afterwards.
TEST_F(Joining, ReportsEveryFailureOnceAndLeavesNoSocketOpen) {
    Join({{"x", "a|b"}});
    EXPECT_EQ(Errors.Next(Game).Text(), "Couldn't join room.");
    EXPECT_TRUE(Room.SeesHangUp());

    Join();
    Room.Send(Message("*roomExists"));
    EXPECT_EQ(Errors.Next(Game).Text(), RoomAlreadyExistsException().Text());
    EXPECT_TRUE(Room.SeesHangUp());

    Join();
    Room.NextMessage();
    Room.HangUp();
    EXPECT_EQ(Errors.Next(Game).Text(), "Couldn't join room.");

    Room.StopListening();
    Join();
    EXPECT_EQ(Errors.Next(Game).Text(), "Could not connect to server.");
    EXPECT_TRUE(Errors.All.empty() && Joined.All.empty());
}

TEST_F(Joining, ARoomServerThatTakesTheJoinButNeverAnswersFailsIt) {
    Settings().SilenceSeconds = 5;
    HeldClock clock;
    Join();
    Room.NextMessage();
    // The room has read the join by now, so this is silence on an open connection: 6 seconds
    // against a limit of 5.
    clock.Pass(6);
    EXPECT_EQ(Errors.Next(Game).Text(), "Couldn't join room.");
    EXPECT_TRUE(Room.SeesHangUp());
    EXPECT_TRUE(Joined.All.empty());
}

// In a browser the page connects and reports through the receiver that the join names for it.
TEST_F(Joining, InABrowserThePageConnectsAndFeedsTheJoin) {
    SystemInfo::Facts().IsBrowser = true;
    // Writes a message as the page would: Message("a") becomes "1-97-60-69-79-70-62".
    const auto bytesAsText = [](const Message& message) {
        std::string text;
        for (const std::uint8_t byte : Message::Serialize(message))
            text += (text.empty() ? "" : "-") + std::to_string(byte);
        return text;
    };
    Join();
    ASSERT_TRUE(PageEntries::Call("WebSocketReceiver1", "JS_OnConnect", ""));
    EXPECT_TRUE(PageEntries::Call("WebSocketReceiver1", "JS_OnMessage", bytesAsText(Message("*joinDataConfirm"))));
    const Ref<Connection> link = Joined.Next(Game);
    EXPECT_EQ(link->WebGLSocketName(), "1");
    Game.RunFrames(2);
    EXPECT_TRUE(Errors.All.empty()) << "an error that the page reports once connected is not a failed join";
    // The link is closed as soon as this call returns, without a frame in between.
    PageEntries::Call("WebSocketReceiver1", "JS_OnDisconnect", "");
    EXPECT_FALSE(link->Connected());

    // Natively no page can connect, so its receiver hears of an error.
    Join();
    EXPECT_EQ(Errors.Next(Game).Text(), "Could not connect to server.");
    EXPECT_TRUE(Joined.All.empty());
    EXPECT_FALSE(PageEntries::Call("no such receiver", "JS_OnConnect", ""));
}

}  // namespace
}  // namespace vh::test
