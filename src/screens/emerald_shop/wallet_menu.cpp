/*
 * Runs the emerald shop window: it loads prices and balance, locks what cannot be bought again and
 * turns clicks into messages to the server. OnStart begins two independent loads; the price rows
 * fill LoadedWalletItems, while the wallet's answer leads to UpdateMenu, after a guild lookup if
 * the player has a guild. A plain purchase goes through Buy, which compares the loaded price with
 * the loaded balance, closes the window and then sends. Until the prices have arrived, purchases
 * are refused. The shop sign opens the same window through the player's heads-up display.
 */
#include "screens/emerald_shop/wallet_menu.h"

#include "backend/client.h"
#include "core/asset_loader_extensions.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/platform/system_info.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/social/player_other_data.h"
#include "player/stats/player_stats_equips.h"
#include "session/network_service.h"
#include "shell/character/character_creation_menu.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_creator.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "world/drums/drum_kit.h"

namespace vh {
namespace {

// The limit for "more items" and "more friends": UpdateMenu locks their buttons when the wallet's
// count reaches it.
constexpr std::uint16_t MostPurchases = 4;
// Compared with "expands" in the guild's row, so the limit belongs to the guild and not to the
// player.
constexpr std::uint8_t MostGuildExpansions = 3;
/// How long after buying a portal booth the wallet is read again, so that the booth knows its owner.
constexpr double BoothRefreshSeconds = 4;
/// The portal offers its rewards to beginners only.
constexpr std::uint32_t LastRewardedLevel = 29;
// The item's name in the player's bag. The price row of the same purchase is keyed "colorize", so
// the two strings are not interchangeable.
constexpr const char* Colorizer = "colorizer";

// Null when there is no primary service, so callers test the result before they use it.
Ref<Client> TheClient() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    return service ? service->TheClient() : nullptr;
}

/// Each price label and the row that it shows.
struct PriceLabel {
    const char* Key;
    // A pointer to member names a label without needing a window, which lets the table be
    // constexpr and serve whichever instance reads it.
    Ref<Label> WalletMenu::*Label;
};
// Ties each price row to its label. PriceKeys asks the database for exactly these keys, so an item
// left out here gets no price and its purchase is refused.
constexpr PriceLabel PriceLabels[] = {
    {"guild increase", &WalletMenu::MoreGuildMembers_txt},
    {"portal booth", &WalletMenu::PortalBooth_txt},
    {"cosmeticchange", &WalletMenu::CosmeticCost_txt},
    {"emoji pack", &WalletMenu::EmojiCost_txt},
    {"guild global XP", &WalletMenu::GuildXPShare_txt},
    {"points reset", &WalletMenu::PointResetCost_txt},
    {"skill reset", &WalletMenu::SkillResetCost_txt},
    {"more friends", &WalletMenu::MoreFriends_txt},
    {"shout", &WalletMenu::ShoutCost_txt},
    {"more items", &WalletMenu::MoreItems_txt},
    {"bank items", &WalletMenu::BankItems_txt},
    {"drum kit", &WalletMenu::Drums_txt},
    {"colorize", &WalletMenu::Colorize_txt},
    {"dances", &WalletMenu::Dances_txt},
    {"custom menu", &WalletMenu::CustomMenu_txt},
    {"guild flag", &WalletMenu::GuildFlag_txt},
    {"coin magnet", &WalletMenu::CoinMagnet_txt},
};

}  // namespace

VH_DESCRIBE(WalletMenu, Component, CharMenuCustomizerMenu_asset, RewardedEmeraldsMenu_asset,
            CharacterCreationMenu_template, ShoutMenu_template, PurchaseSound, Denied_sound, YourEmeralds_txt,
            CosmeticCost_txt, EmojiCost_txt, PointResetCost_txt, SkillResetCost_txt, ShoutCost_txt, MoreItems_txt,
            Colorize_txt, Drums_txt, Dances_txt, CustomMenu_txt, BankItems_txt, GuildFlag_txt, MoreFriends_txt,
            GuildXPShare_txt, PortalBooth_txt, CoinMagnet_txt, MoreGuildMembers_txt, EmojiPack_btn, MoreItems_btn,
            DrumKit_btn, Dances_btn, DrumKitUse_btn, BankItems_btn, GuildFlag_btn, MoreFriends_btn, GlobalXPShare_btn,
            PortalBooth_btn, CoinMagnet_btn, MoreGuildMembers_btn, CosmeticBuyClicked, EmojisBuyClicked,
            PointResetClicked, SkillResetClicked, ShoutSetupClicked, MoreItemsClicked, BuyDrumKit, BuyColorizer,
            BuyDances, BuyBankItems, BuyGuildFlag, BuyGuildGlobalXPShare, CustomizeMenu, ToggleDrumKit,
            GetEmeraldsClicked, UpdateMenu, RefreshWallet)
VH_DESCRIBE(RewardedEmeraldsMenu, Component, Info_txt, History_txt, Result_txt, WatchAd_btn)
VH_DESCRIBE(EmeraldShopSign, Component, OpenShop)

void EmeraldShopSign::OpenShop() {
    // The handler is reached through the local player's own components; if a link in that chain is
    // missing, the click does nothing.
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerUICreator> creator = local ? local->Get<PlayerUICreator>() : nullptr;
    if (const Ref<PlayerUIHandler> hud = creator ? creator->PlayerUI() : nullptr) hud->CreateWalletMenu();
}

const std::vector<std::string>& WalletMenu::PriceKeys() {
    // Built on the first call and kept from then on, so the returned reference stays valid.
    static const std::vector<std::string> keys = [] {
        std::vector<std::string> all;
        for (const PriceLabel& label : PriceLabels) all.emplace_back(label.Key);
        return all;
    }();
    return keys;
}

void WalletMenu::OnStart() {
    // These four handlers are not in the described list above, so their clicks are connected in
    // code.
    if (MoreFriends_btn) MoreFriends_btn->ClickedDispatcher.Add(this, &WalletMenu::BuyMoreFriends);
    if (PortalBooth_btn) PortalBooth_btn->ClickedDispatcher.Add(this, &WalletMenu::BuyPortalBooth);
    if (CoinMagnet_btn) CoinMagnet_btn->ClickedDispatcher.Add(this, &WalletMenu::BuyCoinMagnet);
    if (MoreGuildMembers_btn) MoreGuildMembers_btn->ClickedDispatcher.Add(this, &WalletMenu::BuyMoreGuildMembers);
    // Hidden until UpdateMenu finds a drum kit in the wallet, so that it is not offered while the
    // load is running.
    if (DrumKitUse_btn) DrumKitUse_btn->TheObject()->SetActive(false);
    if (YourEmeralds_txt) YourEmeralds_txt->SetText("Your Emeralds: ");

    const Ref<Client> client = TheClient();
    if (!client) return;
    // Failures have no answer: the prices stay out, so nothing can be bought, or the buttons keep their first state.
    WalletLoad_operation = client->Wallet.Refresh({this, &WalletMenu::OnWalletRefreshed});
    PricesLoad_operation = client->Database.Load("WalletItems", PriceKeys(), {this, &WalletMenu::OnPricesLoaded});
}

// Stops the three loads whose answers call back into this window.
void WalletMenu::OnDestroy() {
    WalletLoad_operation.Abort();
    PricesLoad_operation.Abort();
    GuildLoad_operation.Abort();
}

// Two buttons depend on the guild's row, so UpdateMenu waits for it. Without a guild it runs at
// once; with one it runs when the answer comes, and an answer without a row leaves the guild
// fields at their earlier values.
void WalletMenu::OnWalletRefreshed() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    const Ref<Client> client = TheClient();
    if (!social || social->Guild().empty() || !client) return UpdateMenu();
    GuildLoad_operation = client->Database.Load(
        "Guilds", social->Guild(), {this, [this](const std::optional<DatabaseObject>& row) {
                                        if (row) {
                                            GuildHasGlobalShare = row->GetBool("share", false);
                                            GuildExpansions = Truncate<std::uint8_t>(row->GetDouble("expands", 0));
                                        }
                                        UpdateMenu();
                                    }});
}

void WalletMenu::OnPricesLoaded(const DatabaseRows& rows) {
    // Storing by key makes the order of the answer irrelevant, and a repeated key replaces the
    // earlier row.
    for (const DatabaseObject& row : rows) LoadedWalletItems.insert_or_assign(row.Key, row);
    for (const PriceLabel& label : PriceLabels) {
        const Ref<Label>& text = this->*label.Label;
        const auto row = LoadedWalletItems.find(std::string_view(label.Key));
        // A price without a row leaves its label's text as it was.
        if (text && row != LoadedWalletItems.end()) text->SetText(FormatShortest(row->second.GetDouble("emeralds", 0)));
    }
}

std::optional<std::uint32_t> WalletMenu::Price(std::string_view walletItem) const {
    const auto row = LoadedWalletItems.find(walletItem);
    // A row without an "emeralds" field counts as having no price, so the item is refused rather
    // than sold for nothing.
    if (row == LoadedWalletItems.end() || !row->second.Contains("emeralds")) return std::nullopt;
    return row->second.GetInteger<std::uint32_t>("emeralds", 0);
}

void WalletMenu::UpdateMenu() {
    const Ref<Client> client = TheClient();
    if (!client) return;
    const Wallet& wallet = client->Wallet;
    if (YourEmeralds_txt) YourEmeralds_txt->SetText("Your Emeralds: " + std::to_string(wallet.Emeralds()));

    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<PlayerOtherData> social = local ? local->Get<PlayerOtherData>() : nullptr;
    const bool noGuild = !social || social->Guild().empty();
    // Each button is paired with the condition that locks it. With three "more friends" in the
    // wallet the button stays usable, with four it is locked. A player without a guild loses the
    // global XP and member buttons, but not the guild flag.
    const std::pair<const Ref<Button>&, bool> unclickable[] = {
        {EmojiPack_btn, wallet.Has("emoji pack")},
        {MoreItems_btn, wallet.Count("more items") == MostPurchases},
        {Dances_btn, wallet.Has("dances")},
        {BankItems_btn, wallet.Has("bank items")},
        {GuildFlag_btn, wallet.Has("guild flag")},
        {MoreFriends_btn, wallet.Count("more friends") == MostPurchases},
        {GlobalXPShare_btn, wallet.Has("guild global XP") || noGuild || GuildHasGlobalShare},
        {PortalBooth_btn, wallet.Has("portal booth")},
        {CoinMagnet_btn, wallet.Has("coin magnet")},
        {MoreGuildMembers_btn, GuildExpansions >= MostGuildExpansions || noGuild},
    };
    // A button once made unclickable stays so while the shop is open.
    for (const auto& [button, condition] : unclickable) {
        if (button && condition) button->SetInteractable(false);
    }

    const bool ownsDrums = wallet.Has("drum kit");
    // Once the kit is owned, the buy button gives way to the one that plays it.
    if (DrumKit_btn && ownsDrums) DrumKit_btn->TheObject()->SetActive(false);
    if (!DrumKitUse_btn) return;
    DrumKitUse_btn->TheObject()->SetActive(ownsDrums);
    const Ref<Animator> animator = local ? local->Get<Animator>() : nullptr;
    // Without an animator the player counts as not playing, and the caption reads "play".
    if (const Ref<Label> caption = DrumKitUse_btn->Caption()) {
        caption->SetText(animator && DrumKit::IsPlayingDrums(*animator) ? "stop" : "play");
    }
}

void WalletMenu::RefreshWallet() {
    // No callback is passed, so this call by itself does not update the balance label or the
    // buttons.
    if (const Ref<Client> client = TheClient()) client->Wallet.Refresh();
}

void WalletMenu::PlayOnce(const Asset<Sound>& sound) const {
    // The sound comes from the main UI's speaker and not from the shop, because a successful
    // purchase closes the shop just before it plays.
    if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && sound) ui->Speaker()->PlayOnce(sound);
}

// Leaves through the GameMenu on the same object if there is one; otherwise the object is
// destroyed directly.
void WalletMenu::Close() {
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        DestroyObject();
    }
}

// More than a query: success closes the window and plays the purchase sound, so call it only when
// the purchase will follow. A price equal to the balance passes. Prices that have not loaded get
// the same alert as a balance that is too low.
bool WalletMenu::CheckIfCanBuyOrAlert(std::string_view walletItem) {
    const Ref<Client> client = TheClient();
    const std::optional<std::uint32_t> price = Price(walletItem);
    // The balance is the one last loaded; the room server decides the charge.
    if (WasWalletLoaded() && price && client && std::int64_t{*price} <= client->Wallet.Emeralds()) {
        Close();
        PlayOnce(PurchaseSound);
        return true;
    }
    PlayerUIHandler::CreateAlert("You do not have enough emeralds.", Colors::Red);
    PlayOnce(Denied_sound);
    return false;
}

// The window is already closing when the message goes out, so nothing after the check touches a
// member.
void WalletMenu::Buy(std::string_view walletItem, const char* message) {
    if (!CheckIfCanBuyOrAlert(walletItem)) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send(message);
}

// In these calls the first string must match a key in PriceLabels, or the purchase is refused; the
// second is the message that the server receives.
void WalletMenu::EmojisBuyClicked() { Buy("emoji pack", "emojiBuy"); }
void WalletMenu::PointResetClicked() { Buy("points reset", "pointResetBuy"); }
void WalletMenu::SkillResetClicked() { Buy("skill reset", "skillsResetBuy"); }
void WalletMenu::MoreItemsClicked() { Buy("more items", "pvMoreItemsBuy"); }
void WalletMenu::BuyDrumKit() { Buy("drum kit", "pvDrumKitBuy"); }
void WalletMenu::BuyDances() { Buy("dances", "pvDancesBuy"); }
void WalletMenu::BuyBankItems() { Buy("bank items", "pvBankItems"); }
void WalletMenu::BuyGuildFlag() { Buy("guild flag", "pvGFlag"); }
void WalletMenu::BuyMoreFriends() { Buy("more friends", "pvMoreFriendsBuy"); }
void WalletMenu::BuyGuildGlobalXPShare() { Buy("guild global XP", "pvGuildGlobalBuy"); }
void WalletMenu::BuyCoinMagnet() { Buy("coin magnet", "pvMagnet"); }
void WalletMenu::BuyMoreGuildMembers() { Buy("guild increase", "pvGMembers"); }

void WalletMenu::BuyPortalBooth() {
    Buy("portal booth", "pvBooth");
    // The booth lets its owner through once the wallet has been read again. A purchase closes the shop, so the
    // reload is the player's, not the window's.
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        // The callback captures nothing and looks up the client when it fires, so it can run after
        // this window is gone; with no client by then it does nothing.
        service->After(BoothRefreshSeconds, [] {
            if (const Ref<Client> client = TheClient()) client->Wallet.Refresh();
        });
    }
}

void WalletMenu::BuyColorizer() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    // Room for the item is checked before the price, because a passed price check already closes
    // the shop.
    if (!local || !local->CanHoldItems({Colorizer})) return PlayOnce(Denied_sound);
    if (!CheckIfCanBuyOrAlert("colorize")) return;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("pvColorizer");
    local->GiveItem(Colorizer, 1);
}

void WalletMenu::CosmeticBuyClicked() {
    if (!CheckIfCanBuyOrAlert("cosmeticchange")) return;
    // The new window goes under the shop's parent, so that it does not depend on the shop that the
    // check has just closed.
    const Ref<Object> parent = TheObject()->Parent();
    if (!CharacterCreationMenu_template || !parent) return;
    // Starts from the looks that the player has now; the window sends the purchase itself.
    Instantiate(CharacterCreationMenu_template, Placement(parent))->Require<CharacterCreationMenu>()->Init(true);
}

// Compares price and balance itself, since CheckIfCanBuyOrAlert would play the purchase sound
// although nothing is bought until the composer sends its message.
void WalletMenu::ShoutSetupClicked() {
    const Ref<Client> client = TheClient();
    const std::optional<std::uint32_t> price = Price("shout");
    if (!WasWalletLoaded() || !price || !client || std::int64_t{*price} > client->Wallet.Emeralds()) {
        PlayerUIHandler::CreateAlert("You do not have enough emeralds.", Colors::Red);
        return PlayOnce(Denied_sound);
    }
    if (const Ref<MainUI> ui = MainUI::TheMainUI(); ui && ShoutMenu_template) {
        // Placed under the main UI, so the composer outlives the shop, which closes next.
        Instantiate(ShoutMenu_template, Placement(ui->TheObject()));
    }
    Close();
}

void WalletMenu::ToggleDrumKit() {
    // Despite its name, this tests whether price rows have arrived, not the balance.
    if (!WasWalletLoaded()) return;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<Animator> animator = local ? local->Get<Animator>() : nullptr;
    if (!service || !local) return;
    if (animator && DrumKit::IsPlayingDrums(*animator)) {
        service->Send("stopDrums");
    } else {
        std::string refusal;
        // The check fills in the reason for a refusal. The shop then stays open and nothing is
        // sent.
        if (!DrumKit::CanPlayDrumsAtLocation(refusal)) return PlayerUIHandler::CreateAlert(refusal, Colors::Red);
        service->Send("playDrums");
    }
    Close();
}

void WalletMenu::CustomizeMenu() {
    if (const Ref<MainUI> ui = MainUI::TheMainUI()) {
        // The shop itself stays open here, and the new window hangs under the main UI instead of
        // under it.
        InstantiateAsync(ui.Pointer(), CharMenuCustomizerMenu_asset, Placement(ui->TheObject()));
    }
}

void WalletMenu::GetEmeraldsClicked() {
    const Ref<PlayerStatsEquips> local = PlayerStatsEquips::Player1();
    const Ref<Object> parent = TheObject()->Parent();
    // Level 29 still gets the window and level 30 does not; the click is then ignored without an
    // alert.
    if (!SystemInfo::Facts().IsOnPortal || !local || local->Level > LastRewardedLevel || !parent) return;
    InstantiateAsync(parent.Pointer(), RewardedEmeraldsMenu_asset, Placement(parent));
}

}  // namespace vh
