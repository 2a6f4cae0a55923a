/*
 * Keeps named values in a vector that is searched by name, so they stay in the order in which they
 * were first set. The typed readers and `Map` all go through `FindValue`, and every new or changed
 * value goes through `Set`.
 */
#include "localserver/store/row.h"

#include <cmath>

#include "engine/base/lists.h"

namespace vh::server {

const Row::Value* Row::FindValue(std::string_view name) const {
    const RowEntry* entry = FindIf(m_Entries, [&](const RowEntry& e) { return e.Name == name; });
    return entry ? &entry->Value : nullptr;
}

std::string Row::Text(std::string_view name, std::string_view fallback) const {
    const auto* text = Find<std::string>(name);
    return text ? *text : std::string(fallback);
}

double Row::Number(std::string_view name, double fallback) const {
    const auto* number = Find<double>(name);
    return number ? *number : fallback;
}

Row& Row::Set(std::string_view name, Value value) {
    const auto* text = std::get_if<std::string>(&value);
    const auto* number = std::get_if<double>(&value);
    // NaN also differs from itself, so a row holding it would never equal its own copy.
    if (number && !std::isfinite(*number)) throw GameError("\"{}\" cannot be stored: it is not a finite number.", name);

    if (text && text->empty()) {
        Remove(name);
    } else if (const Value* old = FindValue(name)) {
        *const_cast<Value*>(old) = std::move(value);
    } else {
        // A new name goes to the end and may move the other entries in memory, while a changed
        // value keeps its place.
        m_Entries.push_back({std::string(name), std::move(value)});
    }
    return *this;
}

Row& Row::SetNumber(std::string_view name, double number) { return Set(name, number); }

void Row::Remove(std::string_view name) {
    // A copy, because `name` may be the very text that is erased.
    std::erase_if(m_Entries, [doomed = std::string(name)](const RowEntry& entry) { return entry.Name == doomed; });
}

Row& Row::Map(std::string_view name) {
    // A value of another kind under this name is replaced by an empty map.
    if (!Find<Row>(name)) Set(name, Row());
    return *const_cast<Row*>(Find<Row>(name));
}

bool Row::IsEmpty() const { return m_Entries.empty(); }

// Order counts: the same values first set in another order make an unequal row.
bool Row::operator==(const Row& other) const { return m_Entries == other.m_Entries; }

}  // namespace vh::server
