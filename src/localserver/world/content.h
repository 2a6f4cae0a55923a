#pragma once

#include <filesystem>

#include "core/stats/stat_tables.h"
#include "engine/base/math.h"
#include "engine/base/numbers.h"
#include "engine/base/xml.h"

namespace vh::server {

/// A component as the scene of an area places it.
struct PlacedComponent {
    /// A field that the content sets; `fallback` should be the component's own default.
    std::string Text(std::string_view field, std::string_view fallback = {}) const {
        return Fields->Value(field, fallback);
    }
    bool Flag(std::string_view field, bool fallback = false) const {
        return Text(field, fallback ? "true" : "") == "true";
    }
    template <class T>
    T Number(std::string_view field, T fallback = {}) const {
        return Parse<T>(Text(field)).value_or(fallback);
    }

    std::string ObjectName;
    /// In the world.
    Vec3 Position{0};
    /// The component's element and its object's, with templates merged in. They last as long as the server.
    const XmlElement* Fields = nullptr;
    const XmlElement* Object = nullptr;
};

/// The built content, read but never run. On the server's thread `Assets` and `Random` work as usual.
namespace Content {

void Load(const std::filesystem::path& folder);
/// The item and enemy tables.
const StatTables& Stats();
bool HasArea(int area);
/// Every component of exactly this class in an area, in the order of the scene; none when there is no such area.
std::vector<PlacedComponent> Find(int area, std::string_view componentType);

}  // namespace Content

/// The record of an item type string's base type; null for "none", an unknown type or a record of another class.
template <class Stat = ItemStat>
const Stat* StatsOf(std::string_view itemType) {
    return Content::Stats().GetItemStats<Stat>(ItemStat::StripUpgradesFromType(itemType));
}

}  // namespace vh::server
