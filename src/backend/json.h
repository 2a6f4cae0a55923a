#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

// Slow to compile: for the backend's own source files, never for its headers.
namespace vh {

using Json = nlohmann::ordered_json;

/// Null when the text is not JSON, or is nested deeper than any of our services nests its replies.
Json ParseJson(std::string_view text);
/// Bytes that are not UTF-8 are replaced.
std::string WriteJson(const Json& json);

/// Null when `json` is not an object or has no such member.
const Json& MemberOf(const Json& json, const std::string& name);
/// Empty unless the member is a text or a number.
std::string TextOf(const Json& json, const std::string& name);

}  // namespace vh
