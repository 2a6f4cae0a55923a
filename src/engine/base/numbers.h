#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/math.h"
#include "engine/base/text.h"

// Every conversion here is defined for every input, and no format or parser depends on the locale.
namespace vh {

/// Drops the fraction. Out of range gives the nearest limit, and NaN gives 0.
template <class Integer>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value) return 0;
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    return static_cast<Integer>(value);
}

/// Rounds to the nearest integer, halves to the even one.
template <class Integer = int>
Integer RoundToEven(double value) {
    return Truncate<Integer>(std::nearbyint(value));
}

template <class Integer = int>
Integer Floor(double value) {
    return Truncate<Integer>(std::floor(value));
}

template <class Integer = int>
Integer Ceil(double value) {
    return Truncate<Integer>(std::ceil(value));
}

/// Keeps the low bits.
template <class Integer, class From>
constexpr Integer Wrap(From value) {
    static_assert(std::is_integral_v<From>, "Truncate a real number first.");
    return static_cast<Integer>(value);
}

/// Stops at the limits of a type of at most 32 bits.
template <class Integer>
constexpr Integer Saturate(std::int64_t value) {
    static_assert(sizeof(Integer) <= 4);
    using Limits = std::numeric_limits<Integer>;
    return static_cast<Integer>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

namespace detail {
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
}  // namespace detail

/// The whole text as a finite number that fits `Number`. Surrounding blanks and a plus sign are allowed.
template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    if constexpr (std::is_same_v<Number, float>) {
        return detail::ParseFloat(text);
    } else if constexpr (std::is_same_v<Number, double>) {
        return detail::ParseDouble(text);
    } else {
        Number value{};
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
}

/// "#rgb", "#rrggbb", "#rrggbbaa" or the name of a plain colour such as "red".
std::optional<Color> ParseColor(std::string_view text);

/// The shortest text that reads back as the same number: "50", "0.1".
std::string FormatShortest(float value);
std::string FormatShortest(double value);

/// At most `decimals` places, halves away from zero, without trailing zeros: "2.5", "3".
std::string FormatUpTo(double value, int decimals);

/// A whole number in groups of three, halves away from zero: "1,234,567".
std::string FormatGrouped(double value);
std::string FormatGrouped(std::int64_t value);
std::string FormatGrouped(std::uint64_t value);

}  // namespace vh
