/*
 * Puts signed HTTP requests to the server's imitation of DynamoDB and compares its answers. A test
 * writes rows straight into the server with WriteRow, then asks as the game would:
 * AWS::SignTheHeaders signs the body, from Get or written out by hand, and Ask fetches the reply
 * through `game`. The constructor has to call Serve before the first request.
 */
#include <nlohmann/json.hpp>

#include "backend/database/request_signing.h"
#include "backend/settings.h"
#include "support/test_server.h"
#include "support/web_queries.h"

namespace vh::test {
namespace {

using Json = nlohmann::ordered_json;
using testing::HasSubstr;

class ServerDatabase : public testing::Test {
protected:
    ServerDatabase() { server.Serve(game); }

    HttpResponse Ask(HttpRequest request) { return Fetch(game, std::move(request)); }

    static HttpRequest Get(const std::string& table, const std::string& key) {
        const Json body = {{"TableName", "Vorunhale_" + table}, {"Key", {{"uniqueKey", {{"S", key}}}}}};
        return AWS::SignTheHeaders(body.dump(), "GetItem");
    }

    TestServer server;
    TestGame game;
};

TEST_F(ServerDatabase, ServesEveryKindOfValueInOrder) {
    server.WriteRow("Things", "a",
                    {{"text", "x"},
                     {"empty", ""},
                     {"big", 2147483647.0},
                     {"flag", true},
                     {"bytes", Bytes{1, 2, 3}},
                     {"map", server::Row().SetNumber("z", 1).SetNumber("a", 0.5)}});
    // Compared as text, because the order of the columns counts. The empty string is left out,
    // whole numbers have no decimal point, bytes are in Base64, and the key comes last.
    EXPECT_EQ(Ask(Get("Things", "a")).Body,
              R"({"Item":{"text":{"S":"x"},"big":{"N":"2147483647"},"flag":{"BOOL":true},"bytes":{"B":"AQID"},)"
              R"("map":{"M":{"z":{"N":"1"},"a":{"N":"0.5"}}},"uniqueKey":{"S":"a"}}})");
    // A missing row is an empty answer and no error.
    EXPECT_EQ(Ask(Get("Things", "b")).Body, "{}");
}

TEST_F(ServerDatabase, BatchesAndScansPickTheirRows) {
    for (const auto& [key, bin] : {std::pair{"a", "1"}, {"b", "2"}, {"c", "1"}, {"d", "1"}}) {
        server.WriteRow("Things", key, {{"bin", bin}, {"price", 5.0}});
    }
    const auto read = [&](const char* operation, const char* body) {
        return Json::parse(Ask(AWS::SignTheHeaders(body, operation)).Body);
    };

    // No row has the key "x", so the batch simply goes without it.
    EXPECT_EQ(
        read("BatchGetItem",
             R"({"RequestItems":{"Vorunhale_Things":{"Keys":[{"uniqueKey":{"S":"x"}},{"uniqueKey":{"S":"b"}}]}}})")
            ["Responses"]
                .dump(),
        R"({"Vorunhale_Things":[{"bin":{"S":"2"},"price":{"N":"5"},"uniqueKey":{"S":"b"}}]})");
    // The limit counts the rows looked at and not those that match: a, b and c are read, b is
    // filtered out, and d is never reached although its bin is 1 too.
    EXPECT_EQ(read("Scan", R"({"TableName":"Vorunhale_Things","Limit":3,"FilterExpression":"bin=:val0",
                               "ExpressionAttributeValues":{":val0":{"S":"1"}},"ProjectionExpression":"uniqueKey"})")
                  ["Items"]
                      .dump(),
              R"([{"uniqueKey":{"S":"a"}},{"uniqueKey":{"S":"c"}}])");
}

TEST_F(ServerDatabase, RefusesForgeriesAndKeepsAccountsToItself) {
    server.AddAccount("Ada");
    // The account exists, yet the answer is the one for a table that does not.
    EXPECT_THAT(Ask(Get("private/Accounts", "Ada")).Body, HasSubstr("ResourceNotFound"));

    HttpRequest altered = Get("usernames", "bob");
    // Changed after signing, so the signature no longer fits the body.
    altered.Body = ReplaceAll(*altered.Body, "bob", "ada");
    EXPECT_THAT(Ask(altered).Body, HasSubstr("InvalidSignature"));

    HttpRequest anonymous = Get("usernames", "ada");
    anonymous.Headers.Remove("Authorization");
    EXPECT_EQ(Ask(anonymous).Status, 400);

    // Get signs with this setting, while the server goes on checking against its own key.
    Settings().SecretKey = "another secret";
    EXPECT_THAT(Ask(Get("usernames", "ada")).Body, HasSubstr("InvalidSignature"));
}

TEST_F(ServerDatabase, TellsAClientWithAWrongClockTheTime) {
    for (const int hours : {3, -7}) {
        // The server's clock moves and the client's stays. The steps add up: 3 hours ahead, then 7
        // back from there.
        server.Run([&](server::World& world) { world.SetUtc(world.Utc() + std::chrono::hours(hours)); });
        const HttpResponse refusal = Ask(Get("Things", "a"));
        EXPECT_EQ(refusal.Status, 400);
        // The refusal tells the server's time, and CorrectClock takes it over from the text. The
        // next Get is signed anew with the corrected time and passes.
        EXPECT_TRUE(SignHeaders::CorrectClock(refusal.Body)) << refusal.Body;
        EXPECT_EQ(Ask(Get("Things", "a")).Status, 200);
    }
}

}  // namespace
}  // namespace vh::test
