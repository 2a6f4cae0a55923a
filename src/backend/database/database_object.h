#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/byte_reader.h"
#include "engine/base/numbers.h"

namespace vh {

/// A row of the database, or a map nested in one. It is a detached copy: changing it stores nothing.
///
/// A getter throws for an attribute of another kind, and for an absent one unless it is given a fallback.
class DatabaseObject {
public:
    using Value = std::variant<std::string, double, bool, Bytes, DatabaseObject>;

    DatabaseObject();
    DatabaseObject(const DatabaseObject&);
    DatabaseObject(DatabaseObject&&) noexcept;
    DatabaseObject& operator=(DatabaseObject other) noexcept;
    ~DatabaseObject();

    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    /// The attributes' names in stored order.
    std::vector<std::string> Properties() const;

    const std::string& GetString(std::string_view name) const;
    std::string GetString(std::string_view name, std::string_view fallback) const;
    double GetDouble(std::string_view name) const;
    double GetDouble(std::string_view name, double fallback) const;
    /// The number without its fraction, held within the limits of `Integer`.
    template <class Integer = int>
    Integer GetInteger(std::string_view name) const {
        return Truncate<Integer>(GetDouble(name));
    }
    template <class Integer = int>
    Integer GetInteger(std::string_view name, std::type_identity_t<Integer> fallback) const {
        return Contains(name) ? GetInteger<Integer>(name) : fallback;
    }
    bool GetBool(std::string_view name) const;
    bool GetBool(std::string_view name, bool fallback) const;
    const Bytes& GetBytes(std::string_view name) const;
    Bytes GetBytes(std::string_view name, const Bytes& fallback) const;
    const DatabaseObject& GetMap(std::string_view name) const;
    DatabaseObject& GetMap(std::string_view name);
    const Value& GetValue(std::string_view name) const;
    Value GetValue(std::string_view name, const Value& fallback) const;

    /// Refuses an empty text, as the database does.
    void Set(std::string_view name, std::string_view text);
    template <class Number, class = std::enable_if_t<std::is_arithmetic_v<Number>>>
    void Set(std::string_view name, Number value) {
        std::is_same_v<Number, bool> ? SetFlag(name, value != Number{}) : SetNumber(name, static_cast<double>(value));
    }
    void Set(std::string_view name, Bytes bytes);
    void Set(std::string_view name, DatabaseObject map);
    /// An absent number counts as 0.
    void Add(std::string_view name, double amount) { Set(name, GetDouble(name, 0) + amount); }
    void Remove(std::string_view name);
    void Clear();

    void SetOriginalPropValues(std::string tableName);

    /// Empty for a new row, and for one that was read without its key.
    std::string Key;
    /// The short name of the table that the row was read from.
    std::string TableName;
    bool ExistsInDatabase = false;

private:
    friend class DatabaseUtils;
    struct Attribute;

    const Value* Find(std::string_view name) const;
    void Store(std::string_view name, Value value);
    void SetFlag(std::string_view name, bool flag);
    void SetNumber(std::string_view name, double number);

    std::vector<Attribute> PropsAndValues;
};

}  // namespace vh
