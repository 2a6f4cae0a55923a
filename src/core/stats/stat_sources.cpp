/*
 * Turns the text assets into the rows of `StatTables`. `Sources` pairs each asset with a reader,
 * and `Source::Read` runs that reader and puts the asset's address before the message of a
 * failure. The JSON readers go through `ForEachRow`, which wraps each entry in a `Row` and adds
 * the row's name to an error. The item readers only differ in the table they fill and the function
 * that makes an entry. Descriptions are attached to items that are already there, so they come
 * after the item tables.
 */
#include <nlohmann/json.hpp>

#include "core/stats/stat_tables.h"
#include "engine/base/error.h"

namespace vh {
namespace {

/// One row of a table. Most values are written as texts; one that is left out or empty takes its default.
class Row {
public:
    // Holds a reference to the parsed entry, so a `Row` must not outlive its document. A row
    // without "name" throws here.
    explicit Row(const nlohmann::json& values) : Values(values), m_Name(values.at("name").get<std::string>()) {}

    const std::string& Name() const { return m_Name; }
    // A missing key, a null and an empty string all count as absent, while a written 0 or false
    // counts as present.
    bool Has(const char* key) const { return !Text(key).empty(); }

    std::string Text(const char* key) const {
        const auto found = Values.find(key);
        if (found == Values.end() || found->is_null()) return {};
        // Anything but a string is turned back into JSON text, so 5 and "5" are read alike.
        return found->is_string() ? found->get<std::string>() : found->dump();
    }

    template <class Value>
    Value Number(const char* key, Value fallback = 0) const {
        if (!Has(key)) return fallback;
        // A text that does not parse as this type stops the reading; the fallback is only for
        // absent values.
        if (const std::optional<Value> number = Parse<Value>(Text(key))) return *number;
        throw GameError("\"{}\" is not a number that fits \"{}\".", Text(key), key);
    }

    bool Flag(const char* key, bool fallback = false) const {
        if (!Has(key)) return fallback;
        // Case and outer spaces do not matter, but "1" or "yes" throws.
        const std::string word = ToLower(Trim(Text(key)));
        if (word != "true" && word != "false") throw GameError("\"{}\" must be true or false.", key);
        return word == "true";
    }

    Recipe Crafting() const { return MakeRecipe(List<std::string>("i"), List<int>("amt")); }

    // The values are passed by position, so the order of the keys must stay that of the fields in
    // `ArmorValues`.
    ArmorValues Armor() const {
        const auto points = [&](const char* key) { return Number<std::uint16_t>(key); };
        return {points("def"), points("str"), points("arch"), points("mag"), points("art"), points("fin")};
    }

private:
    template <class Value>
    std::vector<Value> List(const char* key) const {
        // Lists must be real JSON arrays, not texts. An empty array counts as present, and gives
        // an empty list too.
        return Has(key) ? Values.at(key).get<std::vector<Value>>() : std::vector<Value>();
    }

    const nlohmann::json& Values;
    std::string m_Name;
};

template <class Use>
void ForEachRow(std::string_view text, const char* listKey, Use use) {
    // Must live until the loop ends, because the rows refer into it. A missing list, or one that
    // is not an array, throws.
    const nlohmann::json document = nlohmann::json::parse(text);
    for (const nlohmann::json& values : document.at(listKey).get_ref<const nlohmann::json::array_t&>()) {
        // Built outside the `try`, since the handler needs the row's name; an entry without one
        // fails with no row named.
        const Row row(values);
        try {
            use(row);
        } catch (const std::exception& error) {
            throw GameError("row \"{}\": {}", row.Name(), error.what());
        }
    }
}

template <class Table, class Make>
void Fill(Table& table, std::string_view text, const char* listKey, Make make) {
    ForEachRow(text, listKey, [&](const Row& row) {
        // Names are only compared within one table here. A repeated one ends as: row "X": The name
        // is taken.
        if (!table.Add(row.Name(), make(row))) throw GameError("The name is taken.");
    });
}

// Binding the table and the maker as template arguments yields a plain function, which fits the
// pointer in `Source`.
template <auto Table, auto Make>
void ReadItems(StatTables& tables, std::string_view text) {
    Fill(tables.*Table, text, "items", Make);
}

void ReadEnemies(StatTables& tables, std::string_view text) {
    Fill(tables.My_EStats, text, "enemies", [](const Row& row) {
        return EnemyStat{.EType = row.Name(),
                         .HP = row.Number<std::uint32_t>("hp"),
                         .Def = row.Number<std::uint32_t>("def"),
                         .Power = row.Number<std::uint32_t>("pow"),
                         .PoisonDamage = row.Number<std::uint32_t>("poison"),
                         .FirePower = row.Number<std::uint32_t>("fPow"),
                         .Boss = row.Flag("boss"),
                         .IceAttackDeduction = row.Number<float>("iPow"),
                         .PoisonResistance = row.Number<std::uint8_t>("pRes")};
    });
}

std::unique_ptr<WeaponStat> MakeWeapon(const Row& row) {
    const WeaponValues values{.Power = row.Number<std::uint32_t>("pow"),
                              .Defense = row.Number<std::uint32_t>("def"),
                              .TwoHanded = row.Flag("two"),
                              .IsBow = row.Flag("bow"),
                              .IsMagic = row.Flag("mag"),
                              .ShootRate = row.Number<std::uint8_t>("rate"),
                              .IsWhip = row.Flag("whip")};
    return std::make_unique<WeaponStat>(row.Name(), values, row.Crafting());
}

std::unique_ptr<HelmetStat> MakeHelmet(const Row& row) {
    return std::make_unique<HelmetStat>(row.Name(), row.Armor(), row.Flag("h"), row.Crafting());
}

template <class Stat>
std::unique_ptr<Stat> MakeArmor(const Row& row) {
    return std::make_unique<Stat>(row.Name(), row.Armor(), row.Crafting());
}

std::unique_ptr<ItemStat> MakeOtherItem(const Row& row) {
    // Either key alone makes a healing item, even with the value 0, and the row's cost, recipe and
    // flags are then not read. `StatTables::Find` later tells these items by their class.
    if (row.Has("heal") || row.Has("mpHeal")) {
        return std::make_unique<HealingItemStat>(row.Name(), row.Number<std::uint32_t>("heal"),
                                                 row.Number<std::uint32_t>("mpHeal"));
    }
    // A row with just a name costs 1 and has all three flags on.
    return std::make_unique<SetCostItem>(row.Name(), row.Number<std::uint32_t>("cost", 1), row.Flag("pickup", true),
                                         row.Crafting(), row.Flag("canBuy", true), row.Flag("tradeable", true));
}

void ReadPVPAreas(StatTables& tables, std::string_view text) {
    // Collected aside, so that a bad piece leaves the previous areas as they were.
    std::vector<std::uint8_t> areas;
    for (const std::string& piece : Split(text, ',')) {
        const std::optional<std::uint8_t> area = Parse<std::uint8_t>(piece);
        if (!area) throw GameError("\"{}\" is not an area number.", piece);
        areas.push_back(*area);
    }
    tables.PVPEnabledAreas = std::move(areas);
}

}  // namespace

void StatTables::ReadDescriptions(StatTables& tables, std::string_view text) {
    ForEachRow(text, "items", [&](const Row& row) {
        // `Find` gives a pointer that can be written through, so the text lands in the stored item
        // itself. An item described twice keeps the later text.
        ItemStat* stats = tables.Find(row.Name()).Stats;
        if (!stats) throw GameError("There is no such item.");
        stats->My_Desc = row.Text("d");
    });
}

std::span<const StatTables::Source> StatTables::Sources() {
    // `ReadDescriptions` must stay behind all the item tables: it throws for an item that has not
    // been added yet.
    static constexpr Source sources[] = {
        {"Assets/Text/enemyStats.json", ReadEnemies},
        {"Assets/Text/weapon_stats.json", ReadItems<&StatTables::WeaponStats, MakeWeapon>},
        {"Assets/Text/helmet_stats.json", ReadItems<&StatTables::HelmetStats, MakeHelmet>},
        {"Assets/Text/shirt_stats.json", ReadItems<&StatTables::ShirtStats, MakeArmor<ShirtStat>>},
        {"Assets/Text/pants_stats.json", ReadItems<&StatTables::PantsStats, MakeArmor<PantsStat>>},
        {"Assets/Text/boot_stats.json", ReadItems<&StatTables::BootStats, MakeArmor<BootStat>>},
        {"Assets/Text/accessory_stats.json", ReadItems<&StatTables::AccessoryStats, MakeArmor<AccessoryStat>>},
        {"Assets/Text/otherItems.json", ReadItems<&StatTables::OtherItemStats, MakeOtherItem>},
        {"Assets/Text/pvp areas.csv", ReadPVPAreas},
        {"Assets/Text/item_descriptions.json", ReadDescriptions},
    };
    return sources;
}

void StatTables::Source::Read(StatTables& tables, std::string_view text) const {
    try {
        ReadRows(tables, text);
    } catch (const std::exception& error) {
        // The messages nest from the outside in, as in: Assets/Text/boot_stats.json: row "X": The
        // name is taken.
        throw ContentError("{}: {}", Address, error.what());
    }
}

}  // namespace vh
