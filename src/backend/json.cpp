#include "backend/json.h"

namespace vh {

Json ParseJson(std::string_view text) {
    // The database nests maps 32 deep, at two levels each. Copying a value recurses, so depth must have a limit.
    constexpr int MaxDepth = 80;
    bool tooDeep = false;
    const auto keep = [&](int depth, Json::parse_event_t, Json&) { return !(tooDeep |= depth > MaxDepth); };
    Json json = Json::parse(text, keep, false);
    return tooDeep || json.is_discarded() ? Json() : std::move(json);
}

std::string WriteJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

const Json& MemberOf(const Json& json, const std::string& name) {
    static const Json absent;
    const auto found = json.find(name);
    return found == json.end() ? absent : *found;
}

std::string TextOf(const Json& json, const std::string& name) {
    const Json& member = MemberOf(json, name);
    return member.is_string() ? member.get<std::string>() : member.is_number() ? member.dump() : "";
}

}  // namespace vh
