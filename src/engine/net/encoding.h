#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/byte_reader.h"
#include "engine/base/ordered_map.h"

namespace vh {

/// Texts by name, in the order they were added: form fields, headers, join data, filters.
using TextMap = OrderedMap<std::string, std::string>;

/// Two lower-case digits for each byte.
std::string ToHex(ByteSpan bytes, std::string_view separator = {});

std::string ToBase64(ByteSpan bytes);
/// Empty unless the text is Base64 with its padding.
std::optional<Bytes> FromBase64(std::string_view text);

/// Percent-encodes everything but letters, digits and "-._~", so the result is safe anywhere in an address.
std::string UrlEncode(std::string_view text);
/// "a=1&b=x%20y"
std::string FormEncode(const TextMap& fields);

}  // namespace vh
