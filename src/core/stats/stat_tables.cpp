/*
 * Loads the tables from a folder and answers lookups across them. Whatever concerns all items goes
 * through `ForEachItemTable`, which fixes the order of the search and of `AllItems`, and gives
 * each table its kind.
 */
#include "core/stats/stat_tables.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/lists.h"

namespace vh {

template <class Visit>
void StatTables::ForEachItemTable(Visit visit) const {
    visit(WeaponStats, ItemKind::WEAPON);
    visit(HelmetStats, ItemKind::HELMET);
    visit(ShirtStats, ItemKind::SHIRT);
    visit(PantsStats, ItemKind::PANTS);
    visit(BootStats, ItemKind::BOOTS);
    visit(AccessoryStats, ItemKind::MISC);
    visit(OtherItemStats, ItemKind::NON_USABLE);
}

StatTables StatTables::FromFolder(const std::filesystem::path& folder) {
    StatTables tables;
    for (const Source& source : Sources()) {
        // Only the file name of the address is used: "Assets/Text/otherItems.json" is read as
        // "otherItems.json" in the folder.
        source.Read(tables, ReadFile(folder / std::filesystem::path(source.Address).filename()));
    }
    return tables;
}

bool StatTables::AreAllStatsLoaded() const {
    // One empty table is enough for false; the PVP areas are not looked at.
    bool loaded = !My_EStats.empty();
    ForEachItemTable([&](const auto& table, ItemKind) { loaded = loaded && !table.empty(); });
    return loaded;
}

const EnemyStat& StatTables::GetEnemyStats(std::string_view type) const {
    if (const EnemyStat* stats = My_EStats.Find(type)) return *stats;
    throw GameError("The enemy table has no \"{}\".", type);
}

// The number wraps before the search, so area 257 is looked up as 1.
bool StatTables::IsAreaPVP(std::uint32_t area) const { return IsIn(Wrap<std::uint8_t>(area), PVPEnabledAreas); }

std::vector<const ItemStat*> StatTables::AllItems() const {
    std::vector<const ItemStat*> items;
    ForEachItemTable([&](const auto& table, ItemKind) {
        // The tables keep ownership of the items.
        for (const auto& [type, stats] : table) items.push_back(stats.get());
    });
    return items;
}

StatTables::Found StatTables::Find(std::string_view type) const {
    Found found;
    ForEachItemTable([&](const auto& table, ItemKind kind) {
        // The first table with the name wins; later ones are skipped.
        if (const auto* stats = found.Stats ? nullptr : table.Find(type)) found = {stats->get(), kind};
    });
    // The cast of a null gives null, so an unknown item stays NON_USABLE.
    if (dynamic_cast<const HealingItemStat*>(found.Stats)) found.Kind = ItemKind::USABLE;
    return found;
}

}  // namespace vh
