#include "backend/database/database_object.h"

#include <utility>

#include "engine/base/lists.h"

namespace vh {

struct DatabaseObject::Attribute {
    std::string Name;
    Value Content;
};

namespace {

template <class T>
const T& Expect(const DatabaseObject& row, std::string_view name, std::string_view kind) {
    if (const T* value = std::get_if<T>(&row.GetValue(name))) return *value;
    throw GameError("Attribute \"{}\" of row \"{}\" is not {}.", name, row.Key, kind);
}

}  // namespace

DatabaseObject::DatabaseObject() = default;
DatabaseObject::DatabaseObject(const DatabaseObject&) = default;
DatabaseObject::DatabaseObject(DatabaseObject&&) noexcept = default;
DatabaseObject::~DatabaseObject() = default;

// By value, so that a row can be given one of its own maps.
DatabaseObject& DatabaseObject::operator=(DatabaseObject other) noexcept {
    Key = std::move(other.Key);
    TableName = std::move(other.TableName);
    ExistsInDatabase = other.ExistsInDatabase;
    PropsAndValues = std::move(other.PropsAndValues);
    return *this;
}

std::vector<std::string> DatabaseObject::Properties() const {
    std::vector<std::string> names;
    for (const Attribute& attribute : PropsAndValues) names.push_back(attribute.Name);
    return names;
}

const std::string& DatabaseObject::GetString(std::string_view name) const {
    return Expect<std::string>(*this, name, "a text");
}

std::string DatabaseObject::GetString(std::string_view name, std::string_view fallback) const {
    return Contains(name) ? GetString(name) : std::string(fallback);
}

double DatabaseObject::GetDouble(std::string_view name) const { return Expect<double>(*this, name, "a number"); }

double DatabaseObject::GetDouble(std::string_view name, double fallback) const {
    return Contains(name) ? GetDouble(name) : fallback;
}

bool DatabaseObject::GetBool(std::string_view name) const { return Expect<bool>(*this, name, "a flag"); }

bool DatabaseObject::GetBool(std::string_view name, bool fallback) const {
    return Contains(name) ? GetBool(name) : fallback;
}

const Bytes& DatabaseObject::GetBytes(std::string_view name) const { return Expect<Bytes>(*this, name, "bytes"); }

Bytes DatabaseObject::GetBytes(std::string_view name, const Bytes& fallback) const {
    return Contains(name) ? GetBytes(name) : fallback;
}

const DatabaseObject& DatabaseObject::GetMap(std::string_view name) const {
    return Expect<DatabaseObject>(*this, name, "a map");
}

DatabaseObject& DatabaseObject::GetMap(std::string_view name) {
    return const_cast<DatabaseObject&>(std::as_const(*this).GetMap(name));
}

const DatabaseObject::Value& DatabaseObject::GetValue(std::string_view name) const {
    if (const Value* value = Find(name)) return *value;
    throw GameError("Row \"{}\" has no attribute \"{}\".", Key, name);
}

DatabaseObject::Value DatabaseObject::GetValue(std::string_view name, const Value& fallback) const {
    return Contains(name) ? GetValue(name) : fallback;
}

void DatabaseObject::Set(std::string_view name, std::string_view text) {
    if (text.empty()) {
        throw GameError(
            "DynamoDB cannot save empty strings.  Consider removing this property instead of saving it.  "
            "Property name is: {}.",
            name);
    }
    Store(name, std::string(text));
}

void DatabaseObject::Set(std::string_view name, Bytes bytes) { Store(name, std::move(bytes)); }
void DatabaseObject::Set(std::string_view name, DatabaseObject map) { Store(name, std::move(map)); }
void DatabaseObject::SetFlag(std::string_view name, bool flag) { Store(name, flag); }
void DatabaseObject::SetNumber(std::string_view name, double number) { Store(name, number); }

void DatabaseObject::Remove(std::string_view name) {
    std::erase_if(PropsAndValues, [&](const Attribute& attribute) { return attribute.Name == name; });
}

void DatabaseObject::Clear() { PropsAndValues.clear(); }

void DatabaseObject::SetOriginalPropValues(std::string tableName) {
    TableName = std::move(tableName);
    ExistsInDatabase = true;
}

const DatabaseObject::Value* DatabaseObject::Find(std::string_view name) const {
    const Attribute* found = FindIf(PropsAndValues, [&](const Attribute& attribute) { return attribute.Name == name; });
    return found ? &found->Content : nullptr;
}

void DatabaseObject::Store(std::string_view name, Value value) {
    if (const Value* found = Find(name)) {
        *const_cast<Value*>(found) = std::move(value);
    } else {
        PropsAndValues.push_back({std::string(name), std::move(value)});
    }
}

}  // namespace vh
