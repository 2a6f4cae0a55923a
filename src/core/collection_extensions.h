#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "engine/base/error.h"
#include "engine/base/ordered_map.h"

namespace vh {
inline namespace CollectionExtensions {

/// Removes one element equal to each of `objectsToRemove`, and counts the removals.
template <class List, class Items>
std::uint32_t RemoveAll(List& collection, const Items& objectsToRemove) {
    std::uint32_t removed = 0;
    for (const auto& item : objectsToRemove) {
        const auto found = std::find(std::begin(collection), std::end(collection), item);
        if (found == std::end(collection)) continue;
        collection.erase(found);
        ++removed;
    }
    return removed;
}

}  // namespace CollectionExtensions

inline namespace DictionaryExtensions {

/// Adds every pair in order. A key that is there already throws, and keeps the pairs added before it.
template <class Key, class Value, class Pairs>
void AddRange(OrderedMap<Key, Value>& dict, const Pairs& pairs) {
    for (const auto& [key, value] : pairs) {
        if (!dict.Add(key, value)) throw GameError("An item with the same key has already been added.");
    }
}

}  // namespace DictionaryExtensions
}  // namespace vh
