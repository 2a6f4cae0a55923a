#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"

namespace vh {

class Button;
class Label;
class UIItem;
class UiImage;
class WeaponStat;
class DefensiveStat;
class Template;

/// The details of one item type: its picture and name, its statistics with arrows that compare it with what the local
/// player wears, its description, and the buttons that the window it was opened from allows.
class ItemInfoMenu final : public Component {
public:
    enum class MenuModeType {
        OWNED,
        SELL,
        BUY,
        DISPLAY,
        TRADE,
        SHARPEN,
        /// Selling one's own item into a bargain bin.
        BARGAIN_BIN_BUY,
        VENDOR_SELL,
        VENDOR_BUY,
        BANK
    };

    /// Once, right after creation.
    void Init(const std::string& item, MenuModeType mode);

    const std::string& ItemToDisplay() const { return m_ItemToDisplay; }
    /// Rebuilds the whole window for the item.
    void SetItemToDisplay(const std::string& item);
    MenuModeType MenuMode() const { return m_MenuMode; }

    /// Shows the buttons of the mode.
    void UpdateMenu();
    /// Hides the arrow when the values are equal; otherwise a green arrow up or a red one down, with the difference.
    static void ToggleArrow(UiImage& arrow, Label& arrowText, std::uint32_t currentValue, std::uint32_t selectedValue);

    // What the buttons do to the local player's items. Each sends its request and at once applies what the server
    // will answer to the local inventory.
    void EquipClicked();
    /// Into the off hand.
    void Equip2Clicked();
    void UnEquipClicked();
    void DropClicked();
    /// Eats a healing item.
    void UseClicked();
    /// From the shop.
    void BuyClicked(int quantity);
    /// To the shop: one, or all that the player holds.
    void SellClicked(bool sellAll);
    /// One more of the item into the open trade's offer, and one fewer.
    void TradeClicked();
    void DeclineClicked();
    /// Into the open bank.
    void StoreItem();
    /// Adds a unit of the item to the vending window's choice.
    void VendItem();
    /// Of the buttons that a request makes wait for the server.
    void SetButtonsInteractable(bool interactable);

    Asset<Sound> Equip_sound, UnEquip_sound, Denied_sound, Drop_sound, Buy_sound;
    Ref<Label> Stats_txt, Desc_txt;
    Ref<UIItem> Item;
    Ref<UiImage> Arrow, Arrow2, Arrow3, Arrow4, Arrow5, Arrow6, ArrowSecondary;
    Ref<Label> Arrow_txt, Arrow2_txt, Arrow3_txt, Arrow4_txt, Arrow5_txt, Arrow6_txt, ArrowSecondary_txt;
    Ref<Button> Sell_btn, SellAll_btn, Vend_btn, Buy_btn, Buy10_btn, Buy100_btn, Equip_btn, Drop_btn, UnEquip_btn,
        Equip2_btn, Use_btn, Trade_btn, Decline_btn, Store_btn;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void Refresh() { SetItemToDisplay(m_ItemToDisplay); }

    std::string ArmorText(const DefensiveStat& armor);
    std::string WeaponText(const WeaponStat& weapon);
    void HideArrow(UiImage& arrow, Label& text);
    void HideAllArrows();
    /// The sell price in this window's mode, in coins.
    std::uint32_t SellPrice() const;
    bool ShowsOffHandButton() const;
    /// Refuses with a red notice, and the denied sound where asked.
    void Refuse(std::string_view words, bool withSound = false);
    void PlaySound(const Asset<Sound>& clip) const;
    /// Offers the item to the open bargain bin; the bin's window takes the answer.
    void SellIntoBargainBin();
    /// Closes the window at once when the player has none of the item left.
    void CloseWhenNoneLeft();
    /// The chosen listing of the vending stand.
    void BuyFromVendor();

    MenuModeType m_MenuMode = MenuModeType::DISPLAY;
    std::string m_ItemToDisplay;
    bool InitCalled = false;
};

/// Shows `item` in the details window of a list, first making the window from `asset` under `opener` if it has none.
/// `details` and `loading` are the opener's: clicks while the window loads change nothing. `opened` runs on a window
/// just made, after its Init.
void ShowItemDetails(Component& opener, const AssetReference<Template>& asset, Ref<ItemInfoMenu>& details,
                     bool& loading, const std::string& item, ItemInfoMenu::MenuModeType mode,
                     std::function<void(const Ref<Object>&)> opened = {});

}  // namespace vh
