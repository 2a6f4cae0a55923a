/*
 * Keeps key-value pairs in a vector, in the order they were added, with a sorted index from each
 * key to its position in that vector. Lookups go through the index and iteration reads the vector.
 * The two must agree: each key stands once in both, and its stored position is where its pair
 * sits. `Add` and `Remove` change both sides together, while `Set` and `operator[]` build on
 * `Find` and `Add`.
 */
#pragma once

#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

namespace vh {

/// A map that is iterated in the order of insertion. Adding or removing invalidates pointers into it.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;
    using const_iterator = typename std::vector<Entry>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) Set(entry.first, entry.second);
    }

    template <class Probe>
    const Value* Find(const Probe& key) const {
        const auto found = Positions.find(key);
        return found == Positions.end() ? nullptr : &Entries[found->second].second;
    }
    template <class Probe>
    Value* Find(const Probe& key) {
        // The cast is sound because this overload runs only on a map that is not const.
        return const_cast<Value*>(std::as_const(*this).Find(key));
    }
    template <class Probe>
    Value ValueOr(const Probe& key, Value fallback = {}) const {
        const Value* found = Find(key);
        return found ? *found : fallback;
    }
    template <class Probe>
    bool Contains(const Probe& key) const {
        return Find(key) != nullptr;
    }

    /// False, changing nothing, when the key is taken.
    bool Add(Key key, Value value) {
        // The index takes a copy of the key, as the pair needs it too. The size before the append
        // is the new pair's position.
        if (!Positions.emplace(key, Entries.size()).second) return false;
        Entries.emplace_back(std::move(key), std::move(value));
        return true;
    }
    /// A key that is already there keeps its place.
    void Set(Key key, Value value) {
        if (Value* found = Find(key)) {
            *found = std::move(value);
        } else {
            Add(std::move(key), std::move(value));
        }
    }
    Value& operator[](const Key& key) {
        if (!Contains(key)) Add(key, Value{});
        return *Find(key);
    }
    template <class Probe>
    bool Remove(const Probe& key) {
        const auto found = Positions.find(key);
        if (found == Positions.end()) return false;
        const std::size_t position = found->second;
        Positions.erase(found);
        Entries.erase(Entries.begin() + static_cast<std::ptrdiff_t>(position));
        // Closes the gap left in the vector: with a, b and c at 0, 1 and 2, removing b moves c to
        // 1. This makes removal linear in the size of the map.
        for (auto& other : Positions) other.second -= other.second > position ? 1 : 0;
        return true;
    }
    void Clear() { *this = {}; }

    std::size_t size() const { return Entries.size(); }
    bool empty() const { return Entries.empty(); }
    auto begin() const { return Entries.begin(); }
    auto end() const { return Entries.end(); }
    // Order counts: the same pairs added in another order compare unequal.
    bool operator==(const OrderedMap& other) const { return Entries == other.Entries; }

private:
    std::vector<Entry> Entries;
    std::map<Key, std::size_t, std::less<>> Positions;
};

}  // namespace vh
