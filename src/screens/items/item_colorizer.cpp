/*
 * Subscribes to the sibling item's change event and rewrites the picture's hue from the new item
 * type.
 */
#include "screens/items/item_colorizer.h"

#include "core/items/item_stat.h"
#include "engine/scene/fields.h"
#include "engine/ui/ui_image.h"
#include "screens/items/ui_item.h"

namespace vh {

VH_DESCRIBE(ItemColorizer, Component, Colorized)

void ItemColorizer::OnCreate() {
    Item = Require<UIItem>();
    Item_image = Require<UiImage>();
    Item->ItemChangedDispatcher.Add(this, &ItemColorizer::OnItemChanged);
}

void ItemColorizer::OnItemChanged() {
    if (Item->Item().find("_c") != std::string::npos) {
        Item_image->Hue = static_cast<float>(ItemStat::GetColorizedHue(Item->Item())) / 100;
        Colorized = true;
    } else if (Colorized) {
        // Undone only if this component had turned the hue, so the picture's own hue survives a
        // run of uncoloured items.
        Item_image->Hue = 0;
        Colorized = false;
    }
}

}  // namespace vh
