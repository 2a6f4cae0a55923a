#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/ordered_map.h"
#include "engine/scene/component.h"

namespace vh {

/// The window in which two players offer each other what they carry. It is the object named "TradeMenu" under the main
/// interface; the item details window offers from the inventory into it.
class TradeMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "TradeMenu";
    /// The most kinds of item that one side may offer.
    static constexpr std::size_t MaxOfferedTypes = 7;

    /// The trade window that is open, or none.
    static Ref<TradeMenu> Find();

    /// This player's offer: item type to count, in the order offered.
    const OrderedMap<std::string, std::uint32_t>& YourItems() const { return m_YourItems; }
    /// One more of this type into the offer; nothing while locked, or when the offer is full of other types.
    void OfferItem(const std::string& item);
    /// One fewer of an offered type; nothing while locked.
    void UnOfferItem(const std::string& item);

    bool IsLocked() const { return Locked; }
    void SetLocked(bool locked) { Locked = locked; }

private:
    OrderedMap<std::string, std::uint32_t> m_YourItems;
    bool Locked = false;
};

}  // namespace vh
