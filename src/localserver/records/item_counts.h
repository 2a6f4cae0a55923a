#pragma once

#include "engine/base/ordered_map.h"
#include "localserver/store/record.h"

namespace vh::server {

/// Counts by item type string, kept as a map inside a row in the order in which the types came.
class ItemCounts {
public:
    ItemCounts(Row& row, std::string_view name) : Data(row), Name(name) {}

    OrderedMap<std::string, std::uint32_t> operator()() const;
    std::uint32_t Count(std::string_view type) const;
    std::size_t TypeCount() const;
    /// 0 removes the type. The map stays even when empty, because the client ignores a character without one.
    void Set(std::string_view type, std::uint32_t count) const;
    /// Stops at 0 and at the limit of the count.
    void Add(std::string_view type, std::int64_t amount) const {
        Set(type, Saturate<std::uint32_t>(Count(type) + amount));
    }
    void Clear() const { Data.Set(Name, Row()); }

private:
    Row& Data;
    std::string_view Name;
};

}  // namespace vh::server
