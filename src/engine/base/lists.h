#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <string_view>

namespace vh {

/// The position of the first element equal to `value`, or -1.
template <class List, class Value>
int IndexOf(const List& list, const Value& value) {
    const auto found = std::find(std::begin(list), std::end(list), value);
    return found == std::end(list) ? -1 : static_cast<int>(std::distance(std::begin(list), found));
}

template <class List, class Value>
bool IsIn(const Value& value, const List& list) {
    return IndexOf(list, value) >= 0;
}

template <class Enum, std::enable_if_t<std::is_enum_v<Enum>, int> = 0>
bool IsIn(Enum value, std::initializer_list<Enum> list) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

inline bool IsIn(std::string_view text, std::initializer_list<std::string_view> list) {
    return IndexOf(list, text) >= 0;
}

/// The first element that passes `test`, or null.
template <class List, class Test>
auto FindIf(List& list, Test test) -> decltype(&*std::begin(list)) {
    const auto found = std::find_if(std::begin(list), std::end(list), test);
    return found == std::end(list) ? nullptr : &*found;
}

template <class List, class Test>
bool AnyOf(const List& list, Test test) {
    return std::any_of(std::begin(list), std::end(list), test);
}

/// Whether `index`, which may come from outside, names an element.
template <class List, class Index>
bool HasIndex(const List& list, Index index) {
    return index >= Index{} && static_cast<std::size_t>(index) < std::size(list);
}

}  // namespace vh
