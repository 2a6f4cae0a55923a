/*
 * Reads and tidies numbers typed into a window, going through a double so that forms such as "1e3"
 * can become a 32-bit count.
 */
#include "screens/emeralds/emerald_amounts.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/base/numbers.h"
#include "engine/base/text.h"

namespace vh {

std::optional<std::uint32_t> ParseAnyUInt32(std::string_view text) {
    const std::string plain = ReplaceAll(Trim(text), ",", "");
    if (plain.empty()) return std::nullopt;
    // Commas vanish wherever they stand, so "1,200" reads as 1200; "1.5" differs from its floor
    // and gives nothing.
    const std::optional<double> value = Parse<double>(plain);
    if (!value || *value < 0 || *value != std::floor(*value) ||
        *value > static_cast<double>(std::numeric_limits<std::uint32_t>::max())) {
        return std::nullopt;
    }
    return static_cast<std::uint32_t>(*value);
}

std::string_view WithoutLeadingMinus(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return text;
}

}  // namespace vh
