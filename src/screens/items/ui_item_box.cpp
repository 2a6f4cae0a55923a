/*
 * Shows one inventory slot, with picture, amount and equipped mark, and reports which item type it
 * shows.
 */
#include "screens/items/ui_item_box.h"

#include "engine/scene/fields.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/ui_item.h"

namespace vh {

VH_DESCRIBE(UIItemBox, Component, Item_image, Amount_txt, E_icon)

void UIItemBox::UpdateDisplay(const PlayerStatsEquips& player, const std::string& itemType, std::uint32_t amount) {
    // An empty slot does not catch the pointer.
    if (const Ref<UiImage> slot = Get<UiImage>()) slot->CatchesPointer = !itemType.empty();
    if (itemType.empty()) {
        Item_image->TheObject()->SetActive(false);
        Amount_txt->SetText("");
        E_icon->SetActive(false);
        return;
    }
    Item_image->TheObject()->SetActive(true);
    Item_image->SetItem(itemType);
    Amount_txt->SetText(amount == 1 ? "" : std::to_string(amount));
    E_icon->SetActive(player.HasItemEquipped(itemType));
}

std::string UIItemBox::ItemType() const {
    // Clearing a slot only hides the picture, which keeps its old item, so its active state
    // decides whether the slot is empty.
    if (!Item_image || !Item_image->TheObject()->IsActiveSelf()) return "";
    return Item_image->Item();
}

}  // namespace vh
