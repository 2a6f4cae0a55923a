#include "backend/database/database_utils.h"

#include "backend/errors.h"
#include "backend/json.h"
#include "engine/net/encoding.h"

namespace vh {

/// Reads one reply, which it keeps at hand for its error texts.
class DatabaseUtils::Converter {
public:
    explicit Converter(std::string_view text) : Text(text) {}

    DatabaseReply Convert() const {
        const Json json = ParseJson(Text);
        Require(json.is_object());
        DatabaseReply reply;
        if (json.contains("Item")) {
            reply.Rows.push_back(JsonObjectToSingleDBObject(json["Item"]));
        } else if (json.contains("Responses")) {
            ReadBatch(json, reply);
        } else if (json.contains("Items")) {
            AddRows(json["Items"], reply.Rows);
        }
        return reply;
    }

private:
    static void Require(bool wellFormed) {
        if (!wellFormed) throw DatabaseException("The database's reply could not be read.");
    }

    void ReadBatch(const Json& json, DatabaseReply& reply) const {
        const Json& tables = json["Responses"];
        Require(tables.is_object());
        for (const auto& table : tables.items()) {
            if (table.key() != "UnprocessedKeys") AddRows(table.value(), reply.Rows);
        }
        for (const Json& table : MemberOf(json, "UnprocessedKeys")) {
            for (const Json& key : MemberOf(table, "Keys")) {
                reply.UnprocessedKeys.push_back(JsonObjectToSingleDBObject(key).Key);
            }
        }
    }

    void AddRows(const Json& list, std::vector<DatabaseObject>& rows) const {
        Require(list.is_array());
        for (const Json& item : list) rows.push_back(JsonObjectToSingleDBObject(item));
    }

    DatabaseObject JsonObjectToSingleDBObject(const Json& attributes) const {
        Require(attributes.is_object());
        DatabaseObject row;
        for (const auto& attribute : attributes.items()) {
            if (attribute.key() == KeyAttribute) {
                row.Key = ReadText(MemberOf(attribute.value(), "S"));
            } else if (attribute.key() != "v") {
                row.Store(attribute.key(), ReadValue(attribute.value()));
            }
        }
        return row;
    }

    DatabaseObject::Value ReadValue(const Json& tagged) const {
        if (tagged.contains("S")) return ReadText(tagged["S"]);
        if (tagged.contains("N")) return ReadNumber(TextOf(tagged, "N"));
        if (tagged.contains("BOOL")) {
            Require(tagged["BOOL"].is_boolean());
            return tagged["BOOL"].get<bool>();
        }
        if (tagged.contains("M")) return JsonObjectToSingleDBObject(tagged["M"]);
        if (tagged.contains("B")) {
            std::optional<Bytes> bytes = FromBase64(ReadText(tagged["B"]));
            Require(bytes.has_value());
            return std::move(*bytes);
        }
        throw DatabaseException("The data type has not been implemented yet.");
    }

    static std::string ReadText(const Json& json) {
        Require(json.is_string());
        return json.get<std::string>();
    }

    double ReadNumber(const std::string& digits) const {
        if (const auto number = Parse<double>(digits)) return *number;
        Require(!digits.empty() && digits.find_first_not_of("0123456789+-.eE") == digits.npos);
        throw DatabaseException("Overflow issue.  json: {}", Text);
    }

    std::string_view Text;
};

DatabaseReply DatabaseUtils::JsonToDBObjects(std::string_view reply) { return Converter(reply).Convert(); }

}  // namespace vh
