/*
 * Checks the connection's life and how messages are handed out. Incoming messages go to the
 * service's own handlers and to those of the primary service; what nobody consumes is kept and can
 * be replayed. The fixture signs in against canned web answers, then joins a room whose server
 * side the test plays itself. Handlers note what they see in Seen, which most tests compare in
 * order.
 */
#include "session/network_service.h"

#include "backend/backend_fixture.h"
#include "core/version.h"
#include "session/disconnected_notice.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

struct Service : BackendFixture {
    void SignIn() {
        Caught<Ref<Client>> client;
        Network->ConnectToBackend(client, {});
        // Signing in makes two web requests, answered in this order: the tokens, then an empty
        // object.
        Web.Answer(200, Tokens);
        Web.Answer(200, "{}");
        client.Next(Game);
    }
    /// `behind` leaves in the same packet as the confirmation.
    Message Join(std::string_view behind = {}) {
        Network->ConnectToArea(3, {}, Errors, {{"first", "1"}});
        const Message request = Room.NextMessage();
        // The leading byte is the length of the message type: \x10 is 16, the characters of
        // "*joinDataConfirm". The asterisk also ends the hex escape, which would take in any hex
        // digit that followed.
        Room.Write(fmt::format("\x10*joinDataConfirm<EOF>{}", behind));
        EXPECT_TRUE(Game.WaitUntil([&] { return Network->IsConnected(); }));
        return request;
    }
    /// A handler that notes what it is offered and consumes one type.
    auto Noting(std::string consumed) {
        // The type is captured by copy, as the handler outlives this call. The comma notes the
        // message first and then returns whether it is consumed.
        return [=, this](const Message& message) { return Seen.push_back(message.Type()), message.Type() == consumed; };
    }
    std::vector<std::string> Replayed(std::string consumed = "") {
        // Earlier notes are wiped, so compare Seen before calling this.
        Seen.clear();
        NetworkService::CallUnprocessed(TheRun(), Noting(consumed));
        return Seen;
    }

    Ref<NetworkService> Network =
        Game.Make(R"(<Object name="Ada" position="1.5 0 -2"><NetworkService/></Object>)")->Get<NetworkService>();
    std::vector<std::string> Seen;
};

TEST_F(Service, OffersAMessageToEveryLivingHandler) {
    auto gone = std::make_unique<Owner>();
    Network->NewMessageDispatcher.Add(gone.get(), Noting("b"));
    // This handler removes its owner's handlers in the middle of a dispatch and then throws. The
    // primary service's handler must still get the message.
    Network->NewMessageDispatcher.Add(TheRun(), "a", [this] {
        Network->NewMessageDispatcher.Remove(TheRun());
        throw GameError("clumsy");
    });
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(TheRun(), Noting("a"));
    const ExpectedError clumsy("clumsy");
    Network->Dispatch(Message("a"));
    gone.reset();
    for (const char* type : {"a", "b"}) Network->Dispatch(Message(type));
    // The first "a" is seen by the handler of `gone` and by the primary one. After that only the
    // primary one is left, for "a" and "b". It consumes "a", so just "b" remains to be replayed.
    EXPECT_THAT(Seen, ElementsAre("a", "a", "a", "b"));
    EXPECT_EQ(clumsy.Count(), 1);
    EXPECT_THAT(Replayed(), ElementsAre("b"));
}

TEST_F(Service, HandlersOfNamedTypesAreOfferedOnlyThoseInTheirPlace) {
    auto other = std::make_unique<Owner>();
    const auto noting = [this](std::string name) {
        // Returning false leaves the message to the handlers behind, so that the whole order
        // shows.
        return [this, name](const Message& message) { return Seen.push_back(name + message.Type()), false; };
    };
    MessageHandlers& handlers = Network->NewMessageDispatcher;
    handlers.Add(TheRun(), noting("first "));
    handlers.AddOfTypes(TheRun(), {"a", "b"}, noting("either "));
    handlers.Add(TheRun(), noting("second "));
    handlers.AddOfTypes(other.get(), {"b"}, noting("only "));
    for (const char* type : {"a", "b", "c"}) Network->Dispatch(Message(type));
    EXPECT_THAT(Seen, ElementsAre("first a", "either a", "second a", "first b", "either b", "second b", "only b",
                                  "first c", "second c"));

    Seen.clear();
    handlers.Remove(other.get());
    handlers.Remove(TheRun());
    Network->Dispatch(Message("b"));
    EXPECT_THAT(Seen, ElementsAre());
}

TEST_F(Service, ReplaysNewestFirstUntilTheSceneChanges) {
    Game.RunFrames();
    for (const char* type : {"m1", "m2", "m3"}) Network->Dispatch(Message(type));
    // Consuming "m2" takes it out of the store but does not stop the replay, which goes on to
    // "m1". The others stay for the next replay.
    EXPECT_THAT(Replayed("m2"), ElementsAre("m3", "m2", "m1"));
    EXPECT_THAT(Replayed(), ElementsAre("m3", "m1"));
    Game.AddContent(R"(<Scene name="Elsewhere"/>)");
    Game.LoadScene("Elsewhere");
    EXPECT_THAT(Replayed(), ElementsAre());
    EXPECT_TRUE(Network);
}

TEST_F(Service, KeepsOnlyTheNewestOfWhatNobodyConsumes) {
    Game.RunFrames();
    const std::size_t most = NetworkService::MostUnprocessedMessages;
    // The names run from m0 to m(most + 4), five too many, so m0 to m4 are dropped and m5 is the
    // oldest kept.
    for (std::size_t i = 0; i < most + 5; ++i) Network->Dispatch(Message("m" + std::to_string(i)));
    const std::vector<std::string> replayed = Replayed();
    ASSERT_EQ(replayed.size(), most);
    EXPECT_EQ(replayed.front(), "m" + std::to_string(most + 4));
    EXPECT_EQ(replayed.back(), "m5");
}

TEST_F(Service, QueuedMessagesLeaveOnceAfterTheJoin) {
    Network->QueueMessage("early", 1);
    SignIn();
    // The service fills in "x" itself, so a caller's value under that key is refused. The failed
    // attempt does not prevent the join below.
    EXPECT_THAT([&] { Network->ConnectToArea(3, {}, {}, {{"x", "0"}}); }, Raises("already hold the key"));
    // The caller's pairs come before the version and the player's position. "first" arrives
    // together with the confirmation, before any handler is there for it, and must be kept as
    // unprocessed.
    EXPECT_EQ(Join("\5first<EOF>"), Message("*createJoinRoom", "3", "Ada", "", "", "first", "1", "version", GameVersion,
                                            "x", "1.5", "y", "0", "z", "-2", "|"));
    EXPECT_EQ(Room.NextMessage(), Message("early", 1));
    EXPECT_TRUE(Game.WaitUntil([&] { return !Replayed().empty(); }));

    // The callback waits for the confirmation of the new area. The messages read next also show
    // that "early" is not sent again.
    Network->ChangeToArea(4, {TheRun(), [this] { Network->BounceToClients("wave", 2.f); }});
    EXPECT_EQ(Room.NextMessage(), Message("*changeRoom", "4", "version", GameVersion, "|"));
    Room.Send(Message("*joinDataConfirm"));
    EXPECT_EQ(Room.NextMessage(), Message("*b", "wave", 2.f));
    EXPECT_EQ(Network->RoomID(), "4");
}

TEST_F(Service, AGracefulEndKeepsThePlayerAndAForcedOneDoesNot) {
    Network->DisconnectedDispatcher.Add(TheRun(), [this] { Seen.push_back("ended"); });
    Network->ForcefullyDisconnectedDispatcher.Add(TheRun(), [this] { Seen.push_back("forced"); });
    DisconnectedNotice::AboutToShowDispatcher->Add(TheRun(), [](DisconnectedNotice* notice) { notice->Suppress(); });
    SignIn();
    Join();
    Network->GracefullyDisconnect();
    EXPECT_TRUE(Room.SeesHangUp());
    // The same service joins again without a new sign-in, so a graceful end has left both it and
    // the player in place.
    Join();
    Room.HangUp();
    ASSERT_TRUE(Game.WaitUntil([] { return !NetworkService::PrimaryService(); }));
    Game.RunFrames(2);
    // The graceful end reports only "ended". The server's hang-up reports "forced" and then
    // "ended", and takes the primary service away.
    EXPECT_THAT(Seen, ElementsAre("ended", "forced", "ended"));
    EXPECT_FALSE(Object::Find("reason text"));
}

TEST_F(Service, ThePositionIsReportedEverySixtiethStep) {
    SignIn();
    Join();
    // Listening starts after the join, so the join request is not counted.
    Network->SentDispatcher.Add(TheRun(), [this](const Message& message) { Seen.push_back(message.Type()); });
    Game.Make(R"(<Object name="Body" position="1 2 3"><PositionSender/></Object>)");
    // Step 60 brings the first report and step 120 the second, so 119 steps show one. The position
    // sent is that of the object with the sender, not that of Ada.
    Game.RunSteps(119);
    EXPECT_EQ(Seen.size(), 1u);
    Game.RunSteps();
    EXPECT_EQ(Seen.size(), 2u);
    EXPECT_EQ(Room.NextMessage(), Message("p", 1.f, 2.f, 3.f));
}

}  // namespace
}  // namespace vh::test
