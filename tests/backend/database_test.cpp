/*
 * Checks the exact database requests and what becomes of the replies. A test starts a load, plays
 * the server with Web.Answer, and then runs the game until the result reaches Row, Rows or Errors.
 * An empty optional in Row means that the row does not exist, so a failure has to arrive in Errors
 * instead. Loads may send further requests by themselves, for a corrected clock or for keys that
 * were put off, and the tests answer these too.
 */
#include "backend/database/database_utils.h"
#include "backend/time_text.h"
#include "backend_fixture.h"

namespace vh::test {
namespace {

using testing::ElementsAre;

struct Databases : BackendFixture {
    Caught<std::optional<DatabaseObject>> Row;
    Caught<DatabaseRows> Rows;
    // Refers into Account, which belongs to the base and is therefore built before this member.
    const Database& Tables = Account.Database;
};

TEST_F(Databases, RequestsHaveTheirExactBodies) {
    // A table name is first looked up here and then gets the game's name in front: "Short" becomes
    // "Game_Other". "T" has no entry and becomes "Game_T".
    Settings().TableNames = {{"Short", "Other"}};
    Tables.Load("Short", "a\"b", Row);
    EXPECT_EQ(Web.Answer(200, "{}").Body,
              R"({"TableName":"Game_Other","Key":{"uniqueKey":{"S":"a\"b"}},"ConsistentRead":"True"})");
    EXPECT_FALSE(Row.Next(Game));

    Tables.Load("T", std::vector<std::string>{"a"}, Rows);
    EXPECT_EQ(Web.Answer(200, "{}").Body,
              R"({"RequestItems":{"Game_T":{"Keys":[{"uniqueKey":{"S":"a"}}]}},"ConsistentRead":"True"})");

    // Values travel as :val0, :val1 in the order given, b before a, and not inside the expression.
    // uniqueKey is added to the wanted attributes.
    Tables.LoadRange("T", {{"b", "x"}, {"a", "y"}}, {"p", "q"}, 5, Rows, {}, true);
    EXPECT_EQ(Web.Answer(200, "{}").Body, R"({"TableName":"Game_T","Limit":5,"FilterExpression":"b=:val0 and a=:val1",)"
                                          R"("ExpressionAttributeValues":{":val0":{"S":"x"},":val1":{"S":"y"}},)"
                                          R"("ProjectionExpression":"p,q,uniqueKey"})");

    // One key above the limit throws from the call itself, not through a callback.
    EXPECT_THAT([&] { Tables.Load("T", std::vector<std::string>(101), Rows); }, Raises("more than 100"));
}

TEST(DatabaseRows, KeepTheirOrderAndKinds) {
    // uniqueKey becomes Key and not a property, and the empty list under "v" is left out, although
    // the same list under "a" is an error in the next test. "AQI=" is base64 for the bytes 1 and
    // 2.
    DatabaseObject row = DatabaseUtils::JsonToDBObjects(R"({"Item":{"z":{"N":"1.5"},"uniqueKey":{"S":"k"},"v":{"L":[]},
        "empty":{"S":""},"m":{"M":{"on":{"BOOL":true}}},"b":{"B":"AQI="}}})")
                             .Rows.at(0);
    EXPECT_EQ(row.Key, "k");
    EXPECT_THAT(row.Properties(), ElementsAre("z", "empty", "m", "b"));
    EXPECT_EQ(row.GetString("empty"), "");
    EXPECT_EQ(row.GetBytes("b"), (Bytes{1, 2}));
    EXPECT_TRUE(row.GetMap("m").GetBool("on"));
    row.Add("z", 1);
    // A string literal converts to bool by a standard conversion, which C++ prefers to building a
    // std::string, so this checks that the text is kept as text.
    row.Set("text", "not a flag");
    row.Set("whole", 3);
    // Add made z 1.5 + 1 = 2.5, whole is 3 and the absent attribute gives its fallback 1: 6.5 in
    // all. A fallback does not cover a value of the wrong kind, as GetString on z shows.
    EXPECT_EQ(row.GetDouble("z") + row.GetDouble("whole") + row.GetDouble("absent", 1), 6.5);
    EXPECT_EQ(row.GetString("text"), "not a flag");
    EXPECT_THAT([&] { row.GetString("z", "x"); }, Raises("is not a text"));
    EXPECT_THAT([&] { row.GetDouble("absent"); }, Raises("has no attribute"));
    EXPECT_THAT([&] { row.Set("n", ""); }, Raises("DynamoDB cannot save empty strings."));
}

TEST_F(Databases, AnUnreadableReplyIsAnErrorAndNeverAMissingRow) {
    // 1e999 is too large for a double, and 5000 nested arrays must end in an error and not in an
    // exhausted stack.
    const TextMap cases{
        {R"({"Item":{"a":{"L":[]}}})", "The data type has not been implemented yet."},
        {R"({"Item":{"a":{"N":"1e999"}}})", "Overflow issue.  json: {"},
        {R"({"Item":{"a":{"B":"?"}}})", "could not be read"},
        {"<html>", "could not be read"},
        {"{\"a\":" + std::string(5000, '[') + std::string(5000, ']') + "}", "could not be read"},
    };
    for (const auto& [reply, error] : cases) {
        Tables.Load("T", "k", Row, Errors);
        Web.Answer(200, reply);
        EXPECT_THAT(Errors.Next(Game).Text(), testing::HasSubstr(error));
    }
    EXPECT_TRUE(Row.All.empty());
}

// The game's clock stands at 09:00, and the refusal names the server's time in brackets, 12:00.
// The first request carries the wrong time and three retries the corrected one; the fourth refusal
// is handed on as the error.
TEST_F(Databases, TheClockIsCorrectedAtMostThreeTimes) {
    Time::SetWallClock([] { return *ParseTime("2024-01-31T09:00:00Z"); });
    const std::string refusal = "20240131T090000Z is now earlier than 20240131T115500Z (20240131T120000Z - 5 min.)";
    Tables.Load("T", "k", Row, Errors);
    EXPECT_EQ(Web.Answer(400, refusal).Headers["x-amz-date"], "20240131T090000Z");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Web.Answer(400, refusal).Headers["x-amz-date"], "20240131T120000Z");
    EXPECT_EQ(Errors.Next(Game).Text(), refusal);

    Tables.Load("T", "k", Row, Errors);
    // No time can be read from this text, so there is nothing to correct and it is reported
    // without a retry.
    Web.Answer(400, "is still later than (soon");
    EXPECT_EQ(Errors.Next(Game).Text(), "is still later than (soon");

    const DatabaseOperation load = Tables.Load("T", "k", Row, Errors);
    Web.Answer(400, refusal);
    // Takes the retry without answering it, so Abort meets a request under way. It must close that
    // connection and call neither callback.
    Web.NextRequest();
    load.Abort();
    EXPECT_TRUE(Web.SeesHangUp());
    Game.RunFrames(2);
    EXPECT_TRUE(Row.All.empty() && Errors.All.empty());
}

// The second request asks for "b" alone, and its row joins the "a" of the first before the
// callback runs. Rows bear the name the caller used, "T" and not "Game_T". If "b" is put off five
// times, the load gives up.
TEST_F(Databases, KeysThatWerePutOffAreAskedForAgain) {
    const std::string putOff = R"("UnprocessedKeys":{"Game_T":{"Keys":[{"uniqueKey":{"S":"b"}}]}})";
    const std::vector<std::string> keys{"a", "b"};
    Tables.Load("T", keys, Rows, Errors);
    Web.Answer(200, R"({"Responses":{"Game_T":[{"uniqueKey":{"S":"a"}}]},)" + putOff + "}");
    const SeenRequest again = Web.Answer(200, R"({"Responses":{"Game_T":[{"uniqueKey":{"S":"b"}}]}})");
    EXPECT_THAT(again.Body, testing::HasSubstr(R"([{"uniqueKey":{"S":"b"}}])"));
    const DatabaseRows rows = Rows.Next(Game);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[1].Key == "b" && rows[1].TableName == "T" && rows[1].ExistsInDatabase);

    Tables.Load("T", keys, Rows, Errors);
    for (int i = 0; i < 5; ++i) Web.Answer(200, R"({"Responses":{},)" + putOff + "}");
    EXPECT_THAT(Errors.Next(Game).Text(), testing::HasSubstr("too busy"));
}

// With no server listening, an ordinary load finishes without calling either callback, even though
// Errors was passed. A caller that must know has to watch IsPending.
TEST_F(Databases, OnlyThePlayersOwnRowReportsSilence) {
    Web.StopListening();
    const DatabaseOperation load = Tables.Load("T", "k", Row, Errors);
    ASSERT_TRUE(Game.WaitUntil([&] { return !load.IsPending(); }));
    EXPECT_TRUE(Row.All.empty() && Errors.All.empty());

    Caught<DatabaseObject> own;
    Tables.LoadMyPlayerObject(own, Errors);
    EXPECT_EQ(Errors.Next(Game).Text(), "Couldn't communicate with URL server.");
}

TEST_F(Databases, AWalletKeepsItsItemsWhenTheRowHasNone) {
    const auto refresh = [&](std::string_view reply) {
        const DatabaseOperation load = Account.Wallet.Refresh();
        Web.Answer(200, reply);
        ASSERT_TRUE(Game.WaitUntil([&] { return !load.IsPending(); }));
    };
    // 12.9 emeralds count as 12, and an item listed twice is owned twice. The empty reply then
    // resets the emeralds to 0 but leaves the items.
    refresh(R"({"Item":{"emeralds":{"N":"12.9"},"items":{"S":"more items,more items,dances"}}})");
    EXPECT_EQ(Account.Wallet.Emeralds(), 12);
    refresh("{}");
    EXPECT_EQ(Account.Wallet.Emeralds(), 0);
    EXPECT_EQ(Account.Wallet.Count("more items"), 2);
    EXPECT_TRUE(Account.Wallet.Has("dances") && !Account.Wallet.Has("Dances"));
}

}  // namespace
}  // namespace vh::test
