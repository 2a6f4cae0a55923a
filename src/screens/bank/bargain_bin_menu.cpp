/*
 * Shows one bargain bin and trades with it by message. A purchase is checked locally and requested
 * from the server, and the inventory and coins change only when a success message arrives in
 * OnMessage, which also settles sales. Init must supply the bin before the price or the buy button
 * means anything. Success closes the window, and so does news that this bin's contents have
 * changed.
 */
#include "screens/bank/bargain_bin_menu.h"

#include "core/asset_loader_extensions.h"
#include "core/items/defensive_stat.h"
#include "core/items/weapon_stat.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"
#include "world/shared_objects/bargain_bin.h"

namespace vh {

VH_DESCRIBE(BargainBinMenu, Component, ItemInfoMenu_asset, Purchase_sound, Item_image, Buy_btn, Info_txt, Error_txt,
            PriceLimit_txt)

std::uint32_t BargainBinMenu::WorthOf(const std::string& itemType) {
    if (itemType.empty() || itemType == AllStats::NONE) return 0;
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(itemType));
    if (!stats) return 0;
    const bool upgradable = dynamic_cast<const WeaponStat*>(stats) || dynamic_cast<const DefensiveStat*>(stats);
    return upgradable ? stats->TotalWorth(itemType) : stats->Worth();
}

std::uint32_t BargainBinMenu::ItemWorth() const { return m_Bin ? WorthOf(m_Bin->Item) : 0; }

// Integer division rounds down, so an item worth 101 costs 50.
std::uint32_t BargainBinMenu::BuyPrice() const { return ItemWorth() / 2; }

void BargainBinMenu::OnStart() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->NewMessageDispatcher.Add(this, &BargainBinMenu::OnMessage);
    }
    if (Buy_btn) Buy_btn->ClickedDispatcher.Add(this, &BargainBinMenu::BuyClicked);
    Scenes::UnloadedDispatcher->Add(this, [this] { DestroyObject(); });
}

void BargainBinMenu::OnDestroy() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->NewMessageDispatcher.Remove(this);
    // The inventory that was opened to sell into this bin goes with it.
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        if (const Ref<Object> inventory = mainUI->TheObject()->Child("ItemMenu")) inventory->DestroyObject();
    }
}

// Sets the window up for one of two states. An empty bin hides the picture and the buy button and
// shows the worth limit; a filled one shows the price and removes the limit label for good, which
// is why this is meant to run once.
void BargainBinMenu::Init(Ref<BargainBin> bin) {
    m_Bin = bin;
    if (!m_Bin) return;
    const std::string& item = m_Bin->Item;
    if (item == AllStats::NONE) {
        if (Item_image) Item_image->TheObject()->SetActive(false);
        if (Info_txt) Info_txt->SetText("none");
        if (Buy_btn) Buy_btn->TheObject()->SetActive(false);
        if (PriceLimit_txt) PriceLimit_txt->SetText("Worth limit: " + ToCommaString(m_Bin->WorthLimit));
        if (Error_txt) Error_txt->SetText("Open your item menu to sell an item for 45%.");
        return;
    }
    if (Item_image) Item_image->SetItem(item);
    if (PriceLimit_txt) PriceLimit_txt->TheObject()->DestroyObject();
    // Cleared along with the destroyed label so that later null checks do not reach for it.
    PriceLimit_txt = nullptr;
    if (Info_txt) Info_txt->SetText(ItemStat::StripUpgradesFromType(item) + "\nPrice: " + ToCommaString(BuyPrice()));
    if (Buy_btn) Buy_btn->TheObject()->SetActive(true);
    // The lambda holds its own copy of the item type, because the info window is made
    // asynchronously and the bin's string may have changed by then.
    InstantiateAsync(this, ItemInfoMenu_asset, Placement(TheObject()), [item](const Ref<Object>& made) {
        made->Require<ItemInfoMenu>()->Init(item, ItemInfoMenu::MenuModeType::DISPLAY);
    });
}

void BargainBinMenu::DisplayWorthAlert() {
    if (Error_txt) Error_txt->SetText("This item is worth to much for this bin.");
}

// Only asks for the purchase; nothing is given or charged here. The coins are tested for a
// negative value before the cast, which would otherwise make a huge sum of them. At a price of 50,
// 49 coins are refused and 50 are enough.
void BargainBinMenu::BuyClicked() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || !m_Bin || m_Bin->Item == AllStats::NONE) return;
    if (player->Coins < 0 || static_cast<std::uint32_t>(player->Coins) < BuyPrice()) {
        if (Error_txt) Error_txt->SetText("You don't have enough money.");
        return;
    }
    if (!player->CanHoldItems({m_Bin->Item})) {
        if (Error_txt) Error_txt->SetText("Not have enough room in your inventory.");
        return;
    }
    // Stops a second click from sending another request while the first is unanswered.
    if (Buy_btn) Buy_btn->SetInteractable(false);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->Send("buyBargainItem", m_Bin->TheObject()->Name());
    }
}

// Unsubscribes at once instead of leaving it to OnDestroy, so no further message reaches a window
// that is closing.
void BargainBinMenu::Close() {
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->NewMessageDispatcher.Remove(this);
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        DestroyObject();
    }
}

// Returns true for the three message types it knows, even for a binChange about another bin, and
// false for the rest.
bool BargainBinMenu::OnMessage(const Message& message) {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const std::string& type = message.Type();
    if (type == "bargainBuySuccess" || type == "bargainSellSuccess") {
        const std::string& item = message.GetString(0);
        if (player && type == "bargainBuySuccess") {
            player->GiveItem(item, 1);
            // The price charged is the one in the message, not BuyPrice worked out again here.
            player->RemoveItem(AllStats::COIN, message.GetUInt(1));
        } else if (player) {
            player->RemoveItem(item, 1);
            // The payment is worked out locally and its fraction dropped: a worth of 101 gives
            // 45.45, so 45 coins are paid.
            player->GiveItem(AllStats::COIN, Truncate<std::uint32_t>(static_cast<float>(WorthOf(item)) * SellShare));
        }
        if (const Ref<MainUI> mainUI = MainUI::TheMainUI(); mainUI && Purchase_sound) {
            // Played through the main UI's speaker, as this window closes straight afterwards.
            mainUI->Speaker()->PlayOnce(Purchase_sound);
        }
        Close();
        return true;
    }
    if (type == "binChange") {
        // Bins are told apart by object name, the same name that BuyClicked sends.
        if (m_Bin && message.GetString(0) == m_Bin->TheObject()->Name()) {
            Close();
            PlayerUIHandler::CreateAlert("The contents of the bargain bin have changed.", Colors::Red);
        }
        return true;
    }
    return false;
}

}  // namespace vh
