/*
 * Converts rows to and from JSON in which each value is an object with one key that names its
 * kind. `Tagger` and `ToJson` call each other for nested maps, as `Untag` and `FromJson` do on the
 * way back. The ordered JSON type keeps the names in the row's order, which comparing rows depends
 * on.
 */
#include "localserver/store/row_json.h"

#include <nlohmann/json.hpp>

#include "engine/base/numbers.h"
#include "engine/net/encoding.h"

namespace vh::server {
namespace {

using Json = nlohmann::ordered_json;

struct Tagger {
    Json operator()(const std::string& text) const { return {{"S", text}}; }
    Json operator()(double number) const { return {{"N", fmt::format("{}", number)}}; }
    Json operator()(bool flag) const { return {{"BOOL", flag}}; }
    Json operator()(const Bytes& bytes) const { return {{"B", ToBase64(bytes)}}; }
    Json operator()(const Row& map) const { return {{"M", ToJson(map)}}; }
};

Row FromJson(const Json& json);

Row::Value Untag(const Json& tagged) {
    if (tagged.contains("S")) return tagged["S"].get<std::string>();
    if (tagged.contains("N")) return Parse<double>(tagged["N"].get<std::string>()).value();
    if (tagged.contains("BOOL")) return tagged["BOOL"].get<bool>();
    if (tagged.contains("B")) return FromBase64(tagged["B"].get<std::string>()).value();
    // `at` throws when none of the known kinds is present.
    return FromJson(tagged.at("M"));
}

Row FromJson(const Json& json) {
    Row row;
    // `Set` drops empty texts, so a member {"S": ""} leaves no name in the row.
    for (const auto& member : json.items()) row.Set(member.key(), Untag(member.value()));
    return row;
}

}  // namespace

Json ToJson(const Row& row) {
    // A default JSON value is null, so without this an empty map would not be written as {}.
    Json json = Json::object();
    for (const RowEntry& entry : row.Entries()) json[entry.Name] = std::visit(Tagger(), entry.Value);
    return json;
}

std::string ToJsonText(const Row& row) { return ToJson(row).dump(); }

Row RowFromJsonText(std::string_view text) { return FromJson(Json::parse(text)); }

}  // namespace vh::server
