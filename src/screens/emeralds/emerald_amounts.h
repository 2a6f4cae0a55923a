#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vh {

/// A whole number typed into a window, read as the invariant culture reads any number style: blanks around it,
/// a sign, thousands separators, a decimal point with only zeros after it and an exponent. Empty when it is not a
/// whole number or does not fit 32 bits.
std::optional<std::uint32_t> ParseAnyUInt32(std::string_view text);

/// A typed text without the minus sign that may lead it, since the amounts of these windows are never negative.
std::string_view WithoutLeadingMinus(std::string_view text);

}  // namespace vh
