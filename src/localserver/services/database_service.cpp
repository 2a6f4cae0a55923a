/*
 * Answers the read requests of a DynamoDB client from the local store. `AddDatabaseService`
 * registers the operations and has the signature checked before one of them looks at a row. Each
 * operation turns the client's table name into the store's, reads through `ReadRow` and gives the
 * rows back as JSON.
 */
#include "localserver/services/json_service.h"
#include "localserver/services/services.h"
#include "localserver/services/signature.h"
#include "localserver/store/row_json.h"

namespace vh::server {
namespace {

constexpr std::string_view TablePrefix = "Vorunhale_";
constexpr const char* KeyName = "uniqueKey";
constexpr std::size_t MostKeys = 100;

std::string ShortTableName(const std::string& wireName) {
    // "Vorunhale_Skills" becomes "Skills". A name without the prefix becomes empty and gets the
    // same error as a private table, so the reply does not tell that private tables exist.
    std::string name = wireName.starts_with(TablePrefix) ? wireName.substr(TablePrefix.size()) : "";
    if (name.empty() || name.starts_with(Store::PrivatePrefix)) {
        throw ServiceError("ResourceNotFoundException", "There is no such table.");
    }
    return name;
}

/// With its key among the attributes; empty when there is no such row.
Row ReadRow(Store& rows, const std::string& table, const std::string& key) {
    Require(!key.empty(), "A key cannot be empty.");
    Row row = rows.Open(table, key);
    // The key is added only after the test, since it would make a missing row look like one that
    // was found.
    if (!row.IsEmpty()) row.Set(KeyName, key);
    return row;
}

// Keys arrive with their type, as in {"uniqueKey": {"S": "anna"}}. A missing member throws a JSON
// exception, which `AddOperation` turns into a refusal.
std::string KeyOf(const Json& key) { return key.at(KeyName).at("S").get<std::string>(); }

Json GetItem(Store& rows, const Json& body) {
    const Row row = ReadRow(rows, ShortTableName(body.at("TableName").get<std::string>()), KeyOf(body.at("Key")));
    return row.IsEmpty() ? Json::object() : Json{{"Item", ToJson(row)}};
}

Json BatchGetItem(Store& rows, const Json& body) {
    Json responses = Json::object();
    for (const auto& request : body.at("RequestItems").items()) {
        const std::string table = ShortTableName(request.key());
        const Json& keys = request.value().at("Keys");
        Require(!keys.empty() && keys.size() <= MostKeys, fmt::format("A batch takes 1 to {} keys.", MostKeys));

        Json found = Json::array();
        for (const Json& key : keys) {
            // Missing rows are left out, so the reply may hold fewer items than the keys asked
            // for.
            if (const Row row = ReadRow(rows, table, KeyOf(key)); !row.IsEmpty()) found.push_back(ToJson(row));
        }
        // The reply uses the name that the client sent, prefix included.
        responses[request.key()] = std::move(found);
    }
    return {{"Responses", responses}, {"UnprocessedKeys", Json::object()}};
}

/// Understands the one form that clients write: "a=:val0 and b=:val1".
std::map<std::string, std::string> ReadFilters(const Json& body) {
    std::map<std::string, std::string> filters;
    // "a=:val0 and b=:val1" becomes "a=:val0,b=:val1" and then two tests. The right side of each,
    // colon included, is the member to look up among the values.
    for (const std::string& test : SplitList(ReplaceAll(body.value("FilterExpression", ""), " and ", ","))) {
        const std::vector<std::string> sides = SplitList(test, '=');
        Require(sides.size() == 2, "The filter is not a list of equalities.");
        filters[sides[0]] = body.at("ExpressionAttributeValues").at(sides[1]).at("S").get<std::string>();
    }
    return filters;
}

Row Project(const Row& row, const std::vector<std::string>& names) {
    Row projected;
    for (const RowEntry& entry : row.Entries()) {
        // The result keeps the order of the row, not that of `names`; without names it is the
        // whole row.
        if (names.empty() || IsIn(entry.Name, names)) projected.Set(entry.Name, entry.Value);
    }
    return projected;
}

Json Scan(Store& rows, const Json& body) {
    const std::string table = ShortTableName(body.at("TableName").get<std::string>());
    const auto filters = ReadFilters(body);
    const std::vector<std::string> projection = SplitList(body.value("ProjectionExpression", ""));
    const auto limit = Truncate<std::uint32_t>(body.value("Limit", HUGE_VAL));
    Require(limit >= 1, "The limit must be at least 1.");

    // The limit counts the rows looked at, not the rows that pass.
    std::vector<std::string> keys = rows.Keys(table);
    // With a limit of 2 and ten rows, two are read; if neither passes, Count is 0 and ScannedCount
    // is 2.
    if (keys.size() > limit) keys.resize(limit);

    Json items = Json::array();
    for (const std::string& key : keys) {
        const Row row = ReadRow(rows, table, key);
        const auto fails = [&](const auto& filter) {
            // An empty value passes no row, not even one that lacks the attribute.
            return filter.second.empty() || row.Text(filter.first) != filter.second;
        };
        // The filters see the full row, so they may test attributes that the projection leaves
        // out.
        if (!AnyOf(filters, fails)) items.push_back(ToJson(Project(row, projection)));
    }
    return {{"Items", items}, {"Count", items.size()}, {"ScannedCount", keys.size()}};
}

}  // namespace

void AddDatabaseService(World& world, const DatabaseKeys& keys) {
    const auto add = [&](const std::string& name, Json (*read)(Store&, const Json&)) {
        AddOperation(world, "DynamoDB_20120810." + name, "application/x-amz-json-1.0",
                     [&world, keys, read](const WebRequest& request, const Json& body) {
                         CheckSignature(request, keys, world.Utc());
                         return read(world.Rows, body);
                     });
    };
    add("GetItem", GetItem);
    add("BatchGetItem", BatchGetItem);
    add("Scan", Scan);
}

}  // namespace vh::server
