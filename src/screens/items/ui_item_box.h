#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"

namespace vh {

class Label;
class PlayerStatsEquips;
class UIItem;

/// One slot of an item grid: the picture, the amount and the mark of an equipped item. Its own image takes the clicks
/// while it shows something.
class UIItemBox final : public Component {
public:
    /// An empty type empties the slot. The mark shows when `player` wears the type.
    void UpdateDisplay(const PlayerStatsEquips& player, const std::string& itemType, std::uint32_t amount);
    /// Empty while the slot shows nothing.
    std::string ItemType() const;

    Ref<UIItem> Item_image;
    Ref<Label> Amount_txt;
    Ref<Object> E_icon;

    void Describe(Members& members) override;
};

}  // namespace vh
