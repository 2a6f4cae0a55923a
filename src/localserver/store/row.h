#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/byte_reader.h"

namespace vh::server {

struct RowEntry;

/// A stored row, or a map inside one: named values in the order they were first set.
/// A value is a `std::string`, `double`, `bool`, `Bytes` or `Row`.
class Row {
public:
    using Value = std::variant<std::string, double, bool, Bytes, Row>;

    /// Null when absent or of another kind.
    template <class T>
    const T* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return FindValue(name) != nullptr; }
    std::string Text(std::string_view name, std::string_view fallback = {}) const;
    double Number(std::string_view name, double fallback = 0) const;

    /// An empty text removes the name, since the database holds no empty texts.
    Row& Set(std::string_view name, Value value);
    Row& SetNumber(std::string_view name, double number);
    void Remove(std::string_view name);
    /// The map of that name, made when absent. The reference lasts until this row gains or loses a name.
    Row& Map(std::string_view name);

    const std::vector<RowEntry>& Entries() const { return m_Entries; }
    bool IsEmpty() const;
    bool operator==(const Row& other) const;

private:
    const Value* FindValue(std::string_view name) const;

    std::vector<RowEntry> m_Entries;
};

struct RowEntry {
    std::string Name;
    Row::Value Value;

    bool operator==(const RowEntry&) const = default;
};

template <class T>
const T* Row::Find(std::string_view name) const {
    return std::get_if<T>(FindValue(name));
}

}  // namespace vh::server
