#pragma once

#include "core/stats/stat_tables.h"
#include "engine/base/operation.h"
#include "engine/base/run_local.h"

namespace vh {

/// The run's item and enemy tables. Items are looked up by base type; see `ItemStat::StripUpgradesFromType`.
class AllStats {
public:
    using ItemKind = StatTables::ItemKind;

    static constexpr const char* COIN = "coin";
    /// The item type of an empty equipment slot.
    static constexpr const char* NONE = "none";

    /// Reads the tables over the next frames. Asking again gives the same operation, unless that one failed; then the
    /// load starts over from empty tables.
    static Operation<> LoadAllStats();
    /// Reads them at once, for tests and for programs that run no frames. Throws on a fault.
    static void LoadNow();
    /// True a little before the load ends: the fighting areas and the descriptions come last.
    static bool AreAllStatsLoaded() { return Tables().AreAllStatsLoaded(); }

    /// Null when there is no such item or it is not a `Stat`.
    template <class Stat = ItemStat>
    static const Stat* GetItemStats(std::string_view type) {
        return Tables().GetItemStats<Stat>(type);
    }
    /// NON_USABLE for an unknown type.
    static ItemKind GetItemKind(std::string_view type) { return Tables().GetItemKind(type); }
    /// Throws for an unknown kind.
    static const EnemyStat& GetEnemyStats(std::string_view type) { return Tables().GetEnemyStats(type); }
    static const OrderedMap<std::string, EnemyStat>& EStats() { return Tables().My_EStats; }
    /// Whether players may fight each other here. Throws outside an area.
    static bool IsCurrentAreaPVP();

    static const StatTables& Tables() { return *RunTables; }

private:
    static void LoadFrom(std::size_t sourceIndex);

    static inline RunLocal<StatTables> RunTables;
    static inline RunLocal<Operation<>> Loading;
};

}  // namespace vh
