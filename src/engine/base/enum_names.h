#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

// Names of types and enumerators as the compiler spells them, so that they are written only once.
namespace vh {
namespace detail {

constexpr std::string_view LastIdentifier(std::string_view signature) {
    signature.remove_suffix(1);
    const std::string_view name = signature.substr(signature.find_last_of(": )") + 1);
    return name[0] >= '0' && name[0] <= '9' ? std::string_view() : name;
}

template <auto Value>
constexpr auto EnumeratorName() {
    return LastIdentifier(__PRETTY_FUNCTION__);
}

template <class Enum, int... Values>
constexpr auto EnumeratorNames(std::integer_sequence<int, Values...>) {
    return std::array<std::string_view, sizeof...(Values)>{EnumeratorName<static_cast<Enum>(Values)>()...};
}

}  // namespace detail

/// Without namespaces and enclosing classes.
template <class T>
constexpr auto TypeName() {
    return detail::LastIdentifier(__PRETTY_FUNCTION__);
}

/// Indexed by value, for an `enum class` with values from 0 to 127; empty where there is no enumerator.
template <class Enum>
inline constexpr auto EnumNames = detail::EnumeratorNames<Enum>(std::make_integer_sequence<int, 128>());

/// Empty for a value that has no enumerator.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < EnumNames<Enum>.size() ? EnumNames<Enum>[index] : std::string_view();
}

template <class Enum>
constexpr std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; i < EnumNames<Enum>.size() && !name.empty(); ++i) {
        if (EnumNames<Enum>[i] == name) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

/// The enumerator with a value that came from outside, if there is one.
template <class Enum>
constexpr std::optional<Enum> ToEnum(long long value) {
    const bool named = value >= 0 && value < 128 && !EnumNames<Enum>[static_cast<std::size_t>(value)].empty();
    return named ? std::optional(static_cast<Enum>(value)) : std::nullopt;
}

}  // namespace vh
