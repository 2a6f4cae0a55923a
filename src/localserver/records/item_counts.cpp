/*
 * Reads and writes a map of counts inside a row, looking it up by name on each call. A missing map
 * reads as empty.
 */
#include "localserver/records/item_counts.h"

namespace vh::server {

OrderedMap<std::string, std::uint32_t> ItemCounts::operator()() const {
    OrderedMap<std::string, std::uint32_t> counts;
    if (const Row* map = Data.Find<Row>(Name)) {
        for (const RowEntry& entry : map->Entries()) counts.Add(entry.Name, Count(entry.Name));
    }
    return counts;
}

std::uint32_t ItemCounts::Count(std::string_view type) const {
    const Row* map = Data.Find<Row>(Name);
    return map ? Truncate<std::uint32_t>(map->Number(type)) : 0;
}

std::size_t ItemCounts::TypeCount() const {
    const Row* map = Data.Find<Row>(Name);
    return map ? map->Entries().size() : 0;
}

void ItemCounts::Set(std::string_view type, std::uint32_t count) const {
    // A count of 0 is never stored, so TypeCount can simply count the entries.
    if (count > 0) {
        Data.Map(Name).SetNumber(type, count);
    } else if (Data.Has(Name)) {
        // Reached only when there is a map, so that removing from a row without one does not
        // create it.
        Data.Map(Name).Remove(type);
    }
}

}  // namespace vh::server
