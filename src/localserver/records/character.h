#pragma once

#include <array>

#include "localserver/records/item_counts.h"

namespace vh::server {

inline constexpr const char* CoinType = "coin";
/// What an empty slot holds.
inline constexpr const char* NoItem = "none";

/// A character's sheet, keyed by user name. A family may derive from it to add attributes of its own.
struct Character : Record {
    static constexpr std::string_view Table = "PlayerObjects";
    using Slot = Attribute<std::string>;

    std::array<const Slot*, 7> Slots() const {
        return {&Accessory, &Weapon2, &Weapon, &Pants, &Shirt, &Helmet, &Boots};
    }
    /// In how many slots this item type is.
    std::uint32_t Worn(std::string_view type) const {
        std::uint32_t count = 0;
        for (const Slot* slot : Slots()) count += (*slot)() == type ? 1 : 0;
        return count;
    }
    bool IsAlive() const { return Health() > 0; }

    Attribute<std::uint32_t> Level{Data, "lvl", 1}, XP{Data, "XP"};
    Attribute<std::int32_t> Points{Data, "points"}, Coins{Data, "coin"};
    Attribute<bool> CanDowngrade{Data, "d"};

    Attribute<std::int32_t> Health{Data, "HP"}, MP{Data, "MP"};
    Attribute<std::uint32_t> BaseTotalHealth{Data, "tHP", 20}, TotalMP{Data, "TMP"};
    Attribute<std::uint32_t> Expertise{Data, "e"}, Defense{Data, "def", 1}, Strength{Data, "str", 1};
    Attribute<std::uint32_t> Archery{Data, "arch", 1}, Artillery{Data, "art", 1}, Magic{Data, "mag", 1};
    Attribute<std::uint32_t> Finesse{Data, "fin", 1};

    /// Worn items are counted too. `Inventory` applies the game's rules to it.
    ItemCounts Items{Data, "items"};
    Slot Weapon{Data, "weap", NoItem}, Weapon2{Data, "weap2", NoItem}, Helmet{Data, "helm", NoItem};
    Slot Shirt{Data, "shir", NoItem}, Pants{Data, "pant", NoItem}, Boots{Data, "boot", NoItem};
    Slot Accessory{Data, "acc", NoItem};
    /// Hair, hair colour, eyes, skin, head and beard.
    Attribute<Bytes> Looks{Data, "vd"};

    Attribute<std::uint8_t> Area{Data, "area", 1};
    Attribute<std::string> LastSignIn{Data, "log"}, Guild{Data, "guild"};
    Attribute<std::uint32_t> Kills{Data, "kills"};
    Attribute<std::uint8_t> MenuStyle{Data, "menuStyle"}, MenuColor{Data, "menuColor"};
};

}  // namespace vh::server
