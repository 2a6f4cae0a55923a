/*
 * Runs the game's own backend and database clients against separate peer processes, to check
 * requests and answers across a real connection. Calls return at once and deliver through Caught
 * objects or operations, so the helpers keep the test game running until an answer is in. The
 * settings are read afresh for each test, while changes to accounts stay with the peers.
 */
#include "backend/backend.h"
#include "support/scripted_server.h"

namespace vh::test {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// with_peers.js starts the peers, fills them and names them in the environment.
struct Peers : testing::Test {
    // Loading the settings for each test also undoes changes made by an earlier one, such as the
    // altered key further down.
    Peers() { Settings() = DeploymentSettings::Load({}, std::getenv); }

    std::shared_ptr<Client> SignIn(const std::string& name, const std::string& password) {
        Caught<std::shared_ptr<Client>> client;
        Caught<std::string> refusal;
        Backend::SignIn("Vorunhale", Settings().AppClientID, {name, password}, client, refusal);
        // Waits for exactly one answer, whether a client or a refusal. A refusal leaves client.All
        // empty and gives a null pointer.
        EXPECT_TRUE(Game.WaitUntil([&] { return client.All.size() + refusal.All.size() == 1; }));
        return client.All.empty() ? nullptr : client.All[0];
    }
    std::string NoticeOf(const Operation<std::string>& step) {
        EXPECT_TRUE(Game.WaitUntil([&] { return step.IsDone(); }));
        return step.Result();
    }
    std::vector<std::string> NextKeys() {
        std::vector<std::string> keys;
        for (const DatabaseObject& row : Rows.Next(Game)) keys.push_back(row.Key);
        return keys;
    }

    TestGame Game;
    Client Account{"Vorunhale", "", "Zoë"};
    Caught<DatabaseRows> Rows;
    Caught<BackendException> Errors;
};

TEST_F(Peers, GetItem) {
    Caught<DatabaseObject> own;
    Account.Database.LoadMyPlayerObject(own);
    const DatabaseObject row = own.Next(Game);
    // The name has a letter outside ASCII, so the key must survive encoding both ways.
    EXPECT_EQ(row.Key, "Zoë");
    EXPECT_THAT(row.Properties(), UnorderedElementsAre("guild", "coins", "flag", "looks"));
    EXPECT_EQ(row.GetDouble("coins"), 12.5);
    EXPECT_EQ(row.GetBytes("flag"), (Bytes{1, 2}));
    EXPECT_TRUE(row.GetMap("looks").GetBool("beard"));

    // This temporary client is destroyed at the end of the statement, before its answer is
    // awaited. A missing row arrives as an object marked as not existing, not as an error.
    Client("Vorunhale", "", "Nobody").Database.LoadMyPlayerObject(own);
    EXPECT_FALSE(own.Next(Game).ExistsInDatabase);
}

TEST_F(Peers, BatchGetItem) {
    Account.Database.Load("PlayerObjects", std::vector<std::string>{"Bo", "Nobody", "Ada"}, Rows);
    // The missing key is left out of the answer without an error, and the order of the rows is not
    // relied on.
    EXPECT_THAT(NextKeys(), UnorderedElementsAre("Ada", "Bo"));
    // An empty list of keys is still sent, and the peer's own refusal must reach the error
    // callback.
    Account.Database.Load("PlayerObjects", std::vector<std::string>(), Rows, Errors);
    EXPECT_THAT(Errors.Next(Game).Text(), testing::HasSubstr("ValidationException"));
}

TEST_F(Peers, Scan) {
    Account.Database.LoadRange("PlayerObjects", {{"guild", "Owls"}}, {"coins"}, 10, Rows, {}, true);
    EXPECT_THAT(NextKeys(), UnorderedElementsAre("Ada", "Bo"));
    Account.Database.LoadRange("PlayerObjects", {}, {"coins"}, 2, Rows);
    // Just the coins column is asked for, without the final flag of the call above, so the rows
    // come back with empty keys. The limit of 2 decides how many there are.
    EXPECT_THAT(NextKeys(), ElementsAre("", ""));
}

TEST_F(Peers, TheReferenceSignerNoticesAWrongKey) {
    // One extra character changes the signature, so the peer's comparison has to fail. The other
    // tests would prove little if it accepted any signature.
    Settings().SecretKey += "x";
    Account.Database.LoadRange("PlayerObjects", {}, {}, 1, Rows, Errors);
    EXPECT_EQ(Errors.Next(Game).Text(), "The signature differs from the reference.");
}

TEST_F(Peers, SignInAndChangePassword) {
    EXPECT_FALSE(SignIn("Ada", "a wrong one"));
    const auto client = SignIn("Ada", "first password");
    ASSERT_TRUE(client);
    EXPECT_FALSE(client->IDToken.empty());
    client->ChangePassword("first password", "second password", {}, {});
    ASSERT_TRUE(Game.WaitUntil([&] { return client->Password == "second password"; }));
    // The wait above sees just the client's own copy of the password; a new sign-in shows that the
    // peer has changed it too.
    EXPECT_TRUE(SignIn("Ada", "second password"));
}

TEST_F(Peers, RecoveryWithALeadingZero) {
    const std::string app = Settings().AppClientID;
    EXPECT_EQ(NoticeOf(Backend::RecoverAccount("Bo", app)), "Recovery code sent to email associated with the account.");
    // A code handled as a number would lose its zero and turn 012345 into 12345. The short form
    // must be refused and the full one accepted, for which the notice is empty.
    EXPECT_NE(NoticeOf(Backend::ConfirmRecoverAccount("Bo", app, "12345", "second password")), "");
    EXPECT_EQ(NoticeOf(Backend::ConfirmRecoverAccount("Bo", app, "012345", "second password")), "");
    EXPECT_TRUE(SignIn("Bo", "second password"));
}

TEST_F(Peers, AnUntrustedCertificateGetsNoRequest) {
    const auto query = WebLoadOperationString::GetURL(Settings().RankingURL());
    ASSERT_TRUE(Game.WaitUntil([&] { return query.IsCompleted(); }));
    // The query completes, but with 0 in place of an HTTP status, because no answer was received.
    EXPECT_EQ(query.StatusCode(), 0);
}

}  // namespace
}  // namespace vh::test
