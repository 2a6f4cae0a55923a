#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class ItemInfoMenu;

/// One line of a shopkeeper's list: the item with its price, and the materials that its recipe takes with how many
/// the player holds. The price and the counts that the player cannot meet are red.
class ShopItemPanel final : public Component {
public:
    /// The base type shown.
    const std::string& Item() const { return m_Item; }
    /// Fills the panel for a base type.
    void SetItem(const std::string& value);

    /// A recipe has at most this many materials, each in a slot "craft 1", "craft 2" and so on.
    static constexpr int MaterialSlots = 3;

private:
    std::string m_Item;
};

/// A shopkeeper's wares, one panel each in a scrolling list. Clicking one shows it in a details window from which it
/// is bought.
class ShopMenu final : public Component {
public:
    /// Once, with the base types for sale in their order.
    void Init(const std::vector<std::string>& items);

    void ClickedItem(Ref<ShopItemPanel> target);
    void DeselectAll();

    AssetReference<Template> ItemInfoMenu_asset = "ItemInfoMenu";
    Asset<Template> ShopPanel_template;
    /// The list that holds the panels.
    Ref<Object> ScrollContent;
    std::vector<Ref<ShopItemPanel>> ItemPanels;
    std::vector<std::string> My_Items;
    Ref<ItemInfoMenu> TheItemInfoMenu;
    bool InitCalled = false;
    bool ItemInfoMenuLoading = false;

    void Describe(Members& members) override;

private:
    void OnStart() override;
};

}  // namespace vh
