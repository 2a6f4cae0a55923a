#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "core/items/other_items.h"
#include "core/items/weapon_stat.h"
#include "core/stats/enemy_stat.h"

namespace vh {

/// The item and enemy tables. They need no running engine; the game reads its own through `AllStats`.
class StatTables {
public:
    enum class ItemKind { WEAPON, HELMET, SHIRT, PANTS, BOOTS, MISC, USABLE, NON_USABLE };

    template <class Stat>
    using Table = OrderedMap<std::string, std::unique_ptr<Stat>>;

    /// A text asset, and how its rows get into the tables.
    struct Source {
        std::string_view Address;
        void (*ReadRows)(StatTables& tables, std::string_view text);

        /// The catalogue knows a text by its file's stem.
        std::string Key() const { return std::filesystem::path(Address).stem().string(); }
        /// Throws a `ContentError` that names the asset; the rows before the fault stay.
        void Read(StatTables& tables, std::string_view text) const;
    };
    /// In the order in which they must be read.
    static std::span<const Source> Sources();
    /// Reads them all from the folder that holds their files, "tables" in the content.
    static StatTables FromFolder(const std::filesystem::path& folder);

    bool AreAllStatsLoaded() const;

    /// By base type; null when there is no such item or it is not a `Stat`.
    template <class Stat = ItemStat>
    const Stat* GetItemStats(std::string_view type) const {
        return dynamic_cast<const Stat*>(Find(type).Stats);
    }
    /// By base type; NON_USABLE for an unknown one.
    ItemKind GetItemKind(std::string_view type) const { return Find(type).Kind; }
    /// Throws for an unknown kind.
    const EnemyStat& GetEnemyStats(std::string_view type) const;
    /// Only the low 8 bits of the number count.
    bool IsAreaPVP(std::uint32_t area) const;
    /// Every item, table by table.
    std::vector<const ItemStat*> AllItems() const;

    OrderedMap<std::string, EnemyStat> My_EStats;
    Table<WeaponStat> WeaponStats;
    Table<HelmetStat> HelmetStats;
    Table<ShirtStat> ShirtStats;
    Table<PantsStat> PantsStats;
    Table<BootStat> BootStats;
    Table<AccessoryStat> AccessoryStats;
    Table<ItemStat> OtherItemStats;
    std::vector<std::uint8_t> PVPEnabledAreas;

private:
    struct Found {
        ItemStat* Stats = nullptr;
        ItemKind Kind = ItemKind::NON_USABLE;
    };

    /// Visits the item tables in the order in which they are searched.
    template <class Visit>
    void ForEachItemTable(Visit visit) const;
    Found Find(std::string_view type) const;
    static void ReadDescriptions(StatTables& tables, std::string_view text);
};

}  // namespace vh
