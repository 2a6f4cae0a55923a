#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "backend/database/database.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class InputField;
class Label;
class Toggle;
class UIItem;

/// The window, named "Vendor Sell Menu", in which a player puts units of an inventory item on the stand at a price
/// each, with an insurance and a promotion that cost emeralds. The inventory beside it chooses the item.
class VendorSellMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "Vendor Sell Menu";

    /// The item that the details window's vend button chose; one more unit each time the same item is chosen again.
    void ChooseItem(const std::string& itemType);
    /// The vend button.
    void VendItem();

    const std::string& ItemToDisplay() const { return m_ItemToDisplay; }
    std::uint32_t AmountToVend() const { return m_AmountToVend; }

    /// The window's description of an item.
    static std::string DescribeItem(const std::string& itemType);
    /// What a shopkeeper pays for an item of this worth, rounded as the window shows it.
    static std::uint32_t StoreSellPrice(std::uint32_t worth);

    Ref<UIItem> ItemPreview;
    Ref<Label> Main_txt, Amount_txt, Notify_txt, InsuranceCost_txt, PromoteCost_txt;
    Ref<InputField> VendPrice_txt;
    Ref<Toggle> Insurance_toggle, Promote_toggle;
    Ref<Button> Vend_btn;
    std::uint32_t InsuranceCost = 0, PromotionCost = 0;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void ShowCosts(const DatabaseRows& rows);
    void VendIfAffordable(std::uint32_t price, std::uint32_t requiredEmeralds);

    std::string m_ItemToDisplay;
    std::uint32_t m_AmountToVend = 0;
};

}  // namespace vh
