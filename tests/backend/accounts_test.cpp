/*
 * Drives the account, query and time-reading code, with a test web server whose replies each test
 * scripts. A call sends its request, Web.Answer replies to it and returns what was seen, and
 * waiting on Game lets the outcome arrive in Clients, Notices or the query itself. Answers must
 * therefore be given in the order in which the code asks. The time test at the end needs no
 * server.
 */
#include "backend/time_text.h"
#include "backend_fixture.h"

namespace vh::test {
namespace {

struct Accounts : BackendFixture {
    // The query is an argument, so it has been started before Answer is called. The request seen
    // stays in LastRequest for a test to check afterwards.
    template <class Query>
    Query Finished(Query query, int status, std::string_view body) {
        LastRequest = Web.Answer(status, body);
        EXPECT_TRUE(Game.WaitUntil([&] { return query.IsCompleted(); }));
        return query;
    }

    Routine CountTwice() {
        try {
            // Each pass awaits a new query; a failed one leaves the loop through the catch, so its
            // status and text become the last notice.
            for (int i = 0; i < 2; ++i) Notices.All.push_back(std::to_string(co_await Backend::GetTotalOnline()));
        } catch (const WebLoadException& error) {
            Notices.All.push_back(fmt::format("{} {}", error.StatusCode, error.what()));
        }
    }

    Caught<std::shared_ptr<Client>> Clients;
    Caught<std::string> Notices;
    SeenRequest LastRequest;
};

TEST_F(Accounts, RegistrationChecksTheNameSignsUpAndSignsIn) {
    // The password holds an ampersand and a space to show both encodings: p%26ss%20word in the
    // sign-up form, unchanged in the JSON of the sign-in. The name is looked up in lower case but
    // sent on as typed.
    Backend::Register("Game", "app", {"Ada", "p&ss word"}, Clients, Notices);
    EXPECT_THAT(Web.Answer(200, "{}").Body, testing::HasSubstr(R"("Game_usernames","Key":{"uniqueKey":{"S":"ada"}})"));
    const SeenRequest signUp = Web.Answer(200, "");
    EXPECT_EQ(signUp.Line + " " + signUp.Body, "POST /SignUp username=Ada&password=p%26ss%20word");
    EXPECT_EQ(Web.Answer(200, Tokens).Body, R"({"AuthParameters":{"USERNAME":"Ada","PASSWORD":"p&ss word"},)"
                                            R"("AuthFlow":"USER_PASSWORD_AUTH","ClientId":"app"})");
    EXPECT_EQ(Clients.Next(Game)->AccessToken, "access");
}

TEST_F(Accounts, EveryRefusalReachesTheForm) {
    const auto tryToRegister = [&](const char* name) { Backend::Register("G", "app", {name, "p"}, Clients, Notices); };
    // Refused for its full stop, with no server reply needed.
    tryToRegister("a.b");
    EXPECT_EQ(Notices.Next(Game), "Username contains invalid characters.");
    tryToRegister("Ada");
    // An Item in the reply, even one with nothing in it, means that the name exists; the bare {}
    // further down means that it is free.
    Web.Answer(200, R"({"Item":{}})");
    EXPECT_EQ(Notices.Next(Game), "Username is taken.");
    tryToRegister("Ada");
    Web.Answer(200, "{}");
    // This second reply refuses the sign-up itself, and its text reaches the form unchanged.
    Web.Answer(400, "Too short.");
    EXPECT_EQ(Notices.Next(Game), "Too short.");

    Backend::SignIn("G", "app", {"a b", "p"}, Clients, Notices);
    EXPECT_EQ(Notices.Next(Game), "Username cannot contain spaces.");
    Backend::SignIn("G", "app", {"Ada", "p"}, Clients, Notices);
    // Status 200 is not enough: a reply that sets a further challenge instead of giving tokens
    // counts as a failure.
    Web.Answer(200, R"({"ChallengeName":"NEW_PASSWORD_REQUIRED"})");
    EXPECT_EQ(Notices.Next(Game), "The sign-in could not be completed.");

    // Comes last, since the server answers nothing after it.
    Web.StopListening();
    tryToRegister("Ada");
    EXPECT_EQ(Notices.Next(Game), "Couldn't communicate with URL server.");
    EXPECT_TRUE(Clients.All.empty());
}

TEST_F(Accounts, ARefusedRecoveryNeverReadsAsSuccess) {
    EXPECT_EQ(Backend::RecoverAccount("", "app").Result(), "Must enter a username.");
    // A JSON body gives its message, and a plain one is shown as it stands.
    const TextMap cases{{R"({"message":"Wrong code."})", "Wrong code."},
                        {"Bad gateway", "Bad gateway"},
                        {"", "Couldn't communicate with URL server."}};
    for (const auto& [body, expected] : cases) {
        // The code begins with a zero, which has to survive into the request, so it travels as
        // text and not as a number.
        const auto notice = Backend::ConfirmRecoverAccount("Ada", "app", "012345", "new one");
        EXPECT_EQ(Web.Answer(400, body).Body,
                  R"({"Username":"Ada","ClientId":"app","ConfirmationCode":"012345","Password":"new one"})");
        // Asserted, so that a notice still pending is not read below.
        ASSERT_TRUE(Game.WaitUntil([&] { return notice.IsDone(); }));
        EXPECT_EQ(notice.Result(), expected);
    }
}

TEST_F(Accounts, ARefusedPasswordChangeKeepsThePassword) {
    // Five letters that take ten bytes in UTF-8: a minimum of six counted in bytes would let them
    // through.
    Account.ChangePassword("ééééé", "long enough", {}, Notices);
    EXPECT_EQ(Notices.Next(Game), "Incorrect current password.");
    Account.ChangePassword("mistaken", "short", {}, Notices);
    EXPECT_EQ(Notices.Next(Game), "New password must be at least 6 characters.");

    Account.ChangePassword("mistaken", "long enough", {}, Notices);
    // Two requests follow: a sign-in with the stored password for a token, then the change with
    // the typed one as the previous password. The notice is a short text of the game's own, not
    // the server's message.
    EXPECT_THAT(Web.Answer(200, Tokens).Body, testing::HasSubstr("old password"));
    EXPECT_EQ(Web.Answer(400, R"({"message":"Incorrect username or password."})").Body,
              R"({"AccessToken":"access","PreviousPassword":"mistaken","ProposedPassword":"long enough"})");
    EXPECT_EQ(Notices.Next(Game), "Incorrect password");
    EXPECT_EQ(Account.Password, "old password");
}

TEST_F(Accounts, WebQueriesGiveTypedResultsOrThrow) {
    EXPECT_TRUE(Finished(Backend::IsPlayerOnline("a&b"), 200, "True").GetResult());
    EXPECT_EQ(LastRequest.Line, "GET /CheckOnline?user=a%26b");
    const auto rooms = Finished(Multiplayer::ListRooms(), 200, R"({"Rooms":[{"Id":"1","OnlineUsers":"12"}]})");
    // The count comes as a string in the JSON and is read as a number.
    EXPECT_EQ(rooms.GetResult().at(0).OnlineUsers, 12u);
    // Valid JSON without Rooms is an error, not an empty list.
    EXPECT_THAT([&] { Finished(Multiplayer::ListRooms(), 200, "{}").GetResult(); }, Raises("could not be parsed"));
    EXPECT_THAT([&] { Finished(Backend::GetTotalOnline(), 200, "-1").GetResult(); }, Raises("not a number"));
    // The body would read as 7, but the failed status decides.
    EXPECT_THROW(Finished(Backend::GetTotalOnline(), 500, "7").GetResult(), WebLoadException);
}

TEST_F(Accounts, ARoutineCanAwaitAQuery) {
    Notices.Run(CountTwice());
    // The routine is suspended on its first query until this reply; it then notes the 7 and sends
    // the second request.
    Web.Answer(200, "7");
    EXPECT_EQ(Notices.Next(Game), "7");
    Web.Answer(503, "Busy");
    EXPECT_EQ(Notices.Next(Game), "503 Busy");
}

TEST_F(Accounts, AnAbortedQueryEndsWithoutAReply) {
    const WebLoadOperationString query = Backend::GetServerGameVersion().Then(Notices);
    // Takes the request without replying, so the query is still open for the checks below.
    Web.NextRequest();
    EXPECT_EQ(query.StatusCode(), -1);
    EXPECT_THAT([&] { query.ErrorMsg(); }, Raises("Cannot access and error if the operation is not complete."));
    query.Abort();
    EXPECT_TRUE(Web.SeesHangUp());
    // The status goes from -1 while waiting to 0 once aborted, and the callback given to Then is
    // not run.
    EXPECT_EQ(query.StatusCode(), 0);
    EXPECT_TRUE(Notices.All.empty());
}

// The server takes each request and then says nothing, as a stopped process would.
TEST_F(Accounts, AStalledServerEndsEveryKindOfRequestInItsErrorText) {
    // Shortens the patience with a silent server, so that a request gives up well within the limit
    // of 20 given to WaitUntil below.
    Settings().SilenceSeconds = 1;
    const auto tell = [this](const GameError& error) { Notices.All.push_back(error.what()); };
    // A sign-in, a plain query and a database load take their failure callbacks in different ways,
    // yet the text must be the same from each.
    const std::vector<std::function<void()>> requests{
        [&] {
            Backend::SignIn("G", "app", {"Ada", "p"}, Clients, Notices);
        },
        [&] {
            Backend::GetServerGameVersion().Then({}, {&Notices, tell});
        },
        [&] {
            Account.Database.LoadOrFail("Skills", "Ada", {}, {&Notices, tell});
        },
    };
    for (const auto& request : requests) {
        request();
        Web.NextRequest();
        ASSERT_TRUE(Game.WaitUntil([&] { return !Notices.All.empty(); }, 20));
        EXPECT_EQ(Notices.Next(Game), "Couldn't communicate with URL server.");
        Web.HangUp();
    }
    EXPECT_TRUE(Clients.All.empty());
}

TEST(TimeText, ReadsTheFormsThatServersWrite) {
    // All six name the same minute: 01:29 at an offset of +01:30 is 23:59 UTC on the day before.
    // Missing seconds read as 0, a fraction is dropped and a trailing line break is allowed.
    for (const char* text : {"20240131T235900Z", "2024-01-31T23:59:00.1234567Z", "2024-02-01T01:29:00+01:30",
                             "2024-01-31 23:59", "1/31/2024 11:59:00 PM", "01/31/2024 23:59:00\n"}) {
        // Should a form fail to parse, the default time fails the comparison and the form is
        // named, where value() would throw.
        EXPECT_EQ(FormatTimeStamp(ParseTime(text).value_or(UtcTime())), "20240131T235900Z") << text;
    }
    // Among these are a day that February lacks, an hour of 25 and a letter left over after a
    // complete time.
    for (const char* text : {"", "soon", "2024-02-30", "2024-01-31T25:00", "2024-01-31T23:59:00Zx"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

}  // namespace
}  // namespace vh::test
