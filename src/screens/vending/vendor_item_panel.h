#pragma once

#include <cstdint>
#include <string>

#include "backend/database/database_object.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace vh {

class Label;
class UIItem;

/// One listing of the vending stand in the browse window: the item's picture, and a text made from the panel's
/// template with the item's name and upgrades, its price, how many are left and, when asked, the shop's price.
class VendorItemPanel final : public Component {
public:
    /// Fills the panel from a "VendedItems" row.
    void DisplayItem(const DatabaseObject& itemObject, bool showRetailPrice);
    /// What the shop asks for the item, and whether the shop sells it at all.
    std::uint32_t GetRetailPrice(bool& canBuy) const;

    bool ShowRetailPrice() const { return m_ShowRetailPrice; }
    /// Redraws only when it changes.
    void SetShowRetailPrice(bool show);

    const std::string& ItemDBKey() const { return ItemObject.Key; }
    std::string Item() const { return ItemObject.GetString("i", ""); }
    std::uint32_t ItemPrice() const { return ItemObject.GetInteger<std::uint32_t>("price", 0); }

    /// The info text's template, with "$itemType", "$retailPrice" on its second line, "$cost" and "$amount".
    std::string OriginalText;
    DatabaseObject ItemObject;

    Ref<UIItem> Item_image;
    Ref<Label> Info_txt;
    Asset<Sprite> VendorPanelPromoted_sprite;

    void Describe(Members& members) override;

private:
    void OnCreate() override;

    bool m_ShowRetailPrice = false;
};

/// The info text of a listing, from the panel's template.
std::string VendorPanelText(std::string text, const DatabaseObject& row, bool showRetailPrice);

}  // namespace vh
