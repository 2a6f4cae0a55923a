#pragma once

#include <cstdint>

#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class BargainBin;
class Button;
class Label;
class Message;
class UIItem;

/// The window of a bargain bin in the world: the item lying in it for half its worth, or, when it is empty, the offer
/// to take one of the player's items for 45% of its worth. The room server's answer settles either.
class BargainBinMenu final : public Component {
public:
    static constexpr std::string_view WindowName = "Bargain Bin Menu";
    /// The bin pays this share of an item's worth.
    static constexpr float SellShare = 0.45f;

    /// Once, with the bin that the window shows.
    void Init(Ref<BargainBin> bin);
    /// Says that the item chosen is worth more than the bin takes.
    void DisplayWorthAlert();

    Ref<BargainBin> Bin() const { return m_Bin; }
    /// What the item in the bin is worth: with its upgrades for weapons and armour.
    std::uint32_t ItemWorth() const;
    std::uint32_t BuyPrice() const;
    /// The worth that the bin reckons with for an item type.
    static std::uint32_t WorthOf(const std::string& itemType);

    AssetReference<Template> ItemInfoMenu_asset = "ItemInfoMenu";
    Asset<Sound> Purchase_sound;
    Ref<UIItem> Item_image;
    Ref<Button> Buy_btn;
    Ref<Label> Info_txt, Error_txt, PriceLimit_txt;

    void Describe(Members& members) override;

private:
    void OnStart() override;
    void OnDestroy() override;
    void BuyClicked();
    bool OnMessage(const Message& message);
    void Close();

    Ref<BargainBin> m_Bin;
};

}  // namespace vh
