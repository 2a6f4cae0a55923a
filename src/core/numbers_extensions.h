#pragma once

#include "engine/base/numbers.h"

namespace vh {
inline namespace NumbersExtensions {

template <class T>
inline constexpr bool IsNumeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>;

/// A number as players are shown it, in the pattern "#,##0".
template <class Number>
std::string ToCommaString(Number number) {
    static_assert(IsNumeric<Number>);
    using Widest = std::conditional_t<std::is_signed_v<Number>, std::int64_t, std::uint64_t>;
    return FormatGrouped(static_cast<std::conditional_t<std::is_integral_v<Number>, Widest, double>>(number));
}

}  // namespace NumbersExtensions
}  // namespace vh
