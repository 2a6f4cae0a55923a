#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backend/database/database.h"
#include "engine/assets/assets.h"
#include "engine/audio/sound.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace vh {

class Button;
class Label;

/// The emerald shop: what emeralds buy, each at its price from "WalletItems". A purchase is a message without
/// arguments; the room server charges the wallet and grants the item. The shop also opens the paid change of looks,
/// the style of the character window and the shout composer, and sets up or takes down a bought drum kit.
class WalletMenu final : public Component {
public:
    /// The price rows, in the order in which they are asked for.
    static const std::vector<std::string>& PriceKeys();

    void CosmeticBuyClicked();
    void EmojisBuyClicked();
    void PointResetClicked();
    void SkillResetClicked();
    void ShoutSetupClicked();
    void MoreItemsClicked();
    void BuyDrumKit();
    void BuyColorizer();
    void BuyDances();
    void BuyBankItems();
    void BuyGuildFlag();
    void BuyMoreFriends();
    void BuyGuildGlobalXPShare();
    void BuyPortalBooth();
    void BuyCoinMagnet();
    void BuyMoreGuildMembers();
    void CustomizeMenu();
    void ToggleDrumKit();
    void GetEmeraldsClicked();

    /// Whether the prices are in and this one is within the balance last loaded; closes the shop when it is, and
    /// says why not when it is not.
    bool CheckIfCanBuyOrAlert(std::string_view walletItem);
    void UpdateMenu();
    void RefreshWallet();
    bool WasWalletLoaded() const { return !LoadedWalletItems.empty(); }
    /// The price of a wallet item, once the prices are in.
    std::optional<std::uint32_t> Price(std::string_view walletItem) const;

    void Describe(Members& members) override;

    AssetReference<Template> CharMenuCustomizerMenu_asset = "CharMenuCustomizerMenu",
                             RewardedEmeraldsMenu_asset = "RewardedEmeraldsMenu";
    Asset<Template> CharacterCreationMenu_template, ShoutMenu_template;
    Asset<Sound> PurchaseSound, Denied_sound;
    Ref<Label> YourEmeralds_txt, CosmeticCost_txt, EmojiCost_txt, PointResetCost_txt, SkillResetCost_txt, ShoutCost_txt,
        MoreItems_txt, Colorize_txt, Drums_txt, Dances_txt, CustomMenu_txt, BankItems_txt, GuildFlag_txt,
        MoreFriends_txt, GuildXPShare_txt, PortalBooth_txt, CoinMagnet_txt, MoreGuildMembers_txt;
    Ref<Button> EmojiPack_btn, MoreItems_btn, DrumKit_btn, Dances_btn, DrumKitUse_btn, BankItems_btn, GuildFlag_btn,
        MoreFriends_btn, GlobalXPShare_btn, PortalBooth_btn, CoinMagnet_btn, MoreGuildMembers_btn;

    std::map<std::string, DatabaseObject, std::less<>> LoadedWalletItems;
    bool GuildHasGlobalShare = false;
    std::uint8_t GuildExpansions = 0;

private:
    void OnStart() override;
    void OnDestroy() override;
    void OnWalletRefreshed();
    void OnPricesLoaded(const DatabaseRows& rows);
    /// The check, then the message on success.
    void Buy(std::string_view walletItem, const char* message);
    void Close();
    void PlayOnce(const Asset<Sound>& sound) const;

    DatabaseOperation WalletLoad_operation, PricesLoad_operation, GuildLoad_operation;
};

/// The sign of the emerald shop in the village: interacting with it opens the shop, as the heads-up display does.
class EmeraldShopSign final : public Component {
public:
    void OpenShop();

    void Describe(Members& members) override;
};

/// The window that the get-emeralds button opens on the web portal's site. It holds its four elements and does
/// nothing of its own: the portal shows its offers.
class RewardedEmeraldsMenu final : public Component {
public:
    void Describe(Members& members) override;

    Ref<Label> Info_txt, History_txt, Result_txt;
    Ref<Button> WatchAd_btn;
};

}  // namespace vh
