#include "backend/database/database_command.h"

#include "backend/database/database_utils.h"
#include "backend/database/request_signing.h"
#include "backend/json.h"
#include "backend/web_load_operation.h"

namespace vh {
namespace {

constexpr std::string_view DYNAMODB_GET = "GetItem";
constexpr std::string_view DYNAMODB_BATCH_GET = "BatchGetItem";
constexpr std::string_view DYNAMODB_SCAN = "Scan";

constexpr int MaxClockCorrections = 3;
constexpr int MaxBatchRepeats = 4;
/// Keys are put off when the table is busy, so each repeat waits twice as long as the last.
constexpr double FirstRepeatDelay = 0.1;

Json TextValue(const std::string& text) { return Json::object({{"S", text}}); }
Json KeyObject(const std::string& key) { return Json::object({{DatabaseUtils::KeyAttribute, TextValue(key)}}); }

}  // namespace

DatabaseOperation DatabaseCommand::GetItem(const std::string& key) {
    const Json body{{"TableName", WireTable}, {"Key", KeyObject(key)}, {"ConsistentRead", "True"}};
    return ExecuteCommand(DYNAMODB_GET, WriteJson(body));
}

DatabaseOperation DatabaseCommand::BatchGetItem(const std::vector<std::string>& keys) {
    Json list = Json::array();
    for (const std::string& key : keys) list.push_back(KeyObject(key));
    Json body;
    body["RequestItems"][WireTable]["Keys"] = std::move(list);
    body["ConsistentRead"] = "True";
    return ExecuteCommand(DYNAMODB_BATCH_GET, WriteJson(body));
}

DatabaseOperation DatabaseCommand::Scan(const TextMap& filters, const std::vector<std::string>& projection,
                                        std::uint32_t limit) {
    Json body{{"TableName", WireTable}, {"Limit", limit}};
    std::vector<std::string> conditions;
    Json values;
    for (const auto& [attribute, value] : filters) {
        const std::string slot = fmt::format(":val{}", conditions.size());
        conditions.push_back(fmt::format("{}={}", attribute, slot));
        values[slot] = TextValue(value);
    }
    if (!filters.empty()) {
        body["FilterExpression"] = Join(conditions, " and ");
        body["ExpressionAttributeValues"] = std::move(values);
    }
    if (!projection.empty()) body["ProjectionExpression"] = Join(projection, ",");
    return ExecuteCommand(DYNAMODB_SCAN, WriteJson(body));
}

void DatabaseCommand::Abort() {
    IsOver = true;
    Call.Abort();
}

DatabaseOperation DatabaseCommand::ExecuteCommand(std::string_view operation, std::string body) {
    OperationName = operation;
    Body = std::move(body);
    Send();
    return DatabaseOperation(weak_from_this());
}

void DatabaseCommand::Send() {
    if (IsOver) return;
    Call = Http::Send(AWS::SignTheHeaders(Body, OperationName), TheRun(),
                      [self = shared_from_this()](const HttpResponse& response) { self->Complete(response); });
}

void DatabaseCommand::Complete(const HttpResponse& response) {
    if (response.Status == HttpResponse::Ok) return Accept(response.Body);
    if (response.Status == HttpResponse::NoReply) {
        return FailsWithoutReply ? Fail(DatabaseException(WebLoadOperation::NoReplyText)) : Abort();
    }
    if (ClockCorrections++ < MaxClockCorrections && SignHeaders::CorrectClock(response.Body)) return Send();
    Fail(DatabaseException(response.Body));
}

void DatabaseCommand::Accept(const std::string& replyText) {
    if (!IsWanted()) return Abort();
    DatabaseReply reply;
    try {
        reply = DatabaseUtils::JsonToDBObjects(replyText);
    } catch (const DatabaseException& error) {
        return Fail(error);
    }
    for (DatabaseObject& row : reply.Rows) Rows.emplace_back(std::move(row)).SetOriginalPropValues(Table);
    if (!reply.UnprocessedKeys.empty()) return AskAgainFor(std::move(reply.UnprocessedKeys));
    IsOver = true;
    if (RowLoaded.IsGiven()) RowLoaded(Rows.empty() ? std::nullopt : std::optional(std::move(Rows.front())));
    RowsLoaded(Rows);
}

void DatabaseCommand::AskAgainFor(std::vector<std::string> keys) {
    if (BatchRepeats == MaxBatchRepeats) return Fail(DatabaseException("The database is too busy to give every row."));
    TheRun()->After(FirstRepeatDelay * (1 << BatchRepeats++),
                    [self = shared_from_this(), keys = std::move(keys)] { self->BatchGetItem(keys); });
}

void DatabaseCommand::Fail(const BackendException& error) {
    IsOver = true;
    if (!Failed.IsGiven() && IsWanted()) Log::Error("Reading table \"{}\" failed: {}", Table, error.what());
    Failed(error);
}

}  // namespace vh
