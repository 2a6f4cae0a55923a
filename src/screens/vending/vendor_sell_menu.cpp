/*
 * Lets the player pick an item, count its units, set a price and put them on the stand. ChooseItem
 * holds the item and count that the later steps read, and ShowCosts fills in the emerald costs
 * once their rows arrive. VendItem checks the price and refreshes the wallet, and only the answer
 * to that leads to VendIfAffordable, which sends the order, closes the window and takes the units
 * from the player.
 */
#include "screens/vending/vendor_sell_menu.h"

#include "backend/client.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "player/stats/player_stats_equips.h"
#include "screens/emeralds/emerald_amounts.h"
#include "screens/items/item_menu.h"
#include "screens/items/ui_item.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

// Row keys in "WalletItems"; OnStart asks for both and ShowCosts tells the answers apart by them.
constexpr std::string_view InsuranceKey = "vendor insurance", PromotionKey = "vendor promotion";
/// The share of an item's worth that a shopkeeper pays without a gunman's skill.
constexpr float StoreShare = 0.3f;

// No item and an unknown item are both worth 0, so the window can describe them without a special
// case.
std::uint32_t WorthOf(const std::string& itemType) {
    if (itemType.empty()) return 0;
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(itemType));
    return stats ? stats->TotalWorth(itemType) : 0;
}

}  // namespace

VH_DESCRIBE(VendorSellMenu, Component, ItemPreview, Main_txt, Amount_txt, Notify_txt, InsuranceCost_txt,
            PromoteCost_txt, VendPrice_txt, Insurance_toggle, Promote_toggle, Vend_btn, VendItem)

std::uint32_t VendorSellMenu::StoreSellPrice(std::uint32_t worth) {
    // A worth of 99 gives 29.7, which is shown as 30.
    const float price = static_cast<float>(worth) * StoreShare;
    return RoundToEven<std::uint32_t>(price);
}

std::string VendorSellMenu::DescribeItem(const std::string& itemType) {
    const std::uint32_t worth = WorthOf(itemType);
    // Colour is cut from the name and told in words instead. The last three captions end without a
    // value, because the price field and the two toggles hold those answers.
    return "Item: " + ReplaceAll(ItemStat::StripColorizedFromType(itemType), "_", " ") +
           (itemType.find("_c") != std::string::npos ? " (colorized)" : "") + "\nFull worth: " + ToCommaString(worth) +
           "\nStore sell price: " + ToCommaString(StoreSellPrice(worth)) +
           "\n\nYour price each: \n\nItem insurance: \n\nPromote item: ";
}

void VendorSellMenu::OnStart() {
    // Starts with nothing chosen: the preview and the vend button are hidden and the amount is 0.
    ChooseItem("");
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // When the load fails, nothing is shown and both costs stay 0, which VendItem answers with its
    // own message.
    service->TheClient()->Database.Load("WalletItems", {std::string(InsuranceKey), std::string(PromotionKey)},
                                        {this, &VendorSellMenu::ShowCosts}, {this, [](const BackendException&) {}});
}

void VendorSellMenu::OnDestroy() {
    // The inventory was opened for choosing what to vend.
    if (const Ref<ItemMenu> inventory = ItemMenu::Instance()) inventory->DestroyObject();
}

void VendorSellMenu::ShowCosts(const DatabaseRows& rows) {
    // Rows are matched by key, so their order does not matter, and a row that is absent leaves its
    // cost and label as they were.
    for (const DatabaseObject& row : rows) {
        const auto emeralds = row.GetInteger<std::uint32_t>("emeralds", 0);
        const std::string label = "(costs " + std::to_string(emeralds) + " emeralds)";
        if (row.Key == InsuranceKey) {
            InsuranceCost = emeralds;
            if (InsuranceCost_txt) InsuranceCost_txt->SetText(label);
        } else if (row.Key == PromotionKey) {
            PromotionCost = emeralds;
            if (PromoteCost_txt) PromoteCost_txt->SetText(label);
        }
    }
}

void VendorSellMenu::ChooseItem(const std::string& itemType) {
    if (Main_txt) Main_txt->SetText(DescribeItem(itemType));
    if (Notify_txt) Notify_txt->SetText("");
    const bool chosen = !itemType.empty();
    if (ItemPreview) {
        ItemPreview->TheObject()->SetActive(chosen);
        if (chosen) ItemPreview->SetItem(itemType);
    }
    if (Vend_btn) Vend_btn->TheObject()->SetActive(chosen);
    // Compares with the item chosen before, so it must come ahead of the assignment below.
    // Choosing "bow", "bow" and then "axe" gives 1, 2 and 1, and an empty choice gives 0.
    m_AmountToVend = !chosen ? 0 : itemType == m_ItemToDisplay ? m_AmountToVend + 1 : 1;
    m_ItemToDisplay = itemType;
    if (Amount_txt) Amount_txt->SetText(std::to_string(m_AmountToVend));
}

void VendorSellMenu::VendItem() {
    // Zero is the cost's starting value, so here it stands for prices that have not arrived yet.
    if (PromotionCost == 0) return Notify_txt->SetText("Error, emerald prices not loaded.");
    const std::optional<std::uint32_t> price = ParseAnyUInt32(VendPrice_txt ? VendPrice_txt->Text() : "");
    if (!price) return Notify_txt->SetText("Invalid sell price.");
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(m_ItemToDisplay));
    // The cap holds only for items that the shop sells and whose type has no underscore; others
    // may be offered at any price that parses. With a worth of 100, a price of 99 passes and 100
    // is refused.
    if (stats && stats->CanBuy && m_ItemToDisplay.find('_') == std::string::npos && *price >= stats->Worth()) {
        return Notify_txt->SetText("Please enter a price less than this item's full worth.");
    }
    // Keeps a second press from sending another order while the wallet is being refreshed.
    // VendIfAffordable enables the button again if the emeralds fall short.
    if (Vend_btn) Vend_btn->SetInteractable(false);
    // Sums the costs of the ticked boxes only; with neither ticked, 0 emeralds are required.
    std::uint32_t required = 0;
    if (Insurance_toggle && Insurance_toggle->IsOn()) required += InsuranceCost;
    if (Promote_toggle && Promote_toggle->IsOn()) required += PromotionCost;
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // With no answer the button stays disabled.
    service->TheClient()->Wallet.Refresh(
        {this, [this, price = *price, required] { VendIfAffordable(price, required); }},
        {this, [](const BackendException&) {}});
}

void VendorSellMenu::VendIfAffordable(std::uint32_t price, std::uint32_t requiredEmeralds) {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // The required sum is widened to a signed 64-bit number, which holds every 32-bit amount
    // exactly. A balance equal to the sum is enough.
    if (service->TheClient()->Wallet.Emeralds() < static_cast<std::int64_t>(requiredEmeralds)) {
        if (Vend_btn) Vend_btn->SetInteractable(true);
        if (Notify_txt) Notify_txt->SetText("You do not have enough emeralds for the checked boxes.");
        return;
    }
    const bool insured = Insurance_toggle && Insurance_toggle->IsOn();
    const bool promoted = Promote_toggle && Promote_toggle->IsOn();
    // Item and amount are copied before CloseMenu, so the removal at the end does not depend on
    // what closing does to this window's members.
    const std::string item = m_ItemToDisplay;
    const std::uint32_t units = m_AmountToVend;
    service->Send("vendItem", item, units, price, insured, promoted);
    if (const Ref<GameMenu> window = Get<GameMenu>()) window->CloseMenu();
    PlayerUIHandler::CreateAlert("Placed in vendor.", Colors::White);
    // The units leave the local inventory right after the order is sent, without waiting for an
    // answer.
    if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) player->RemoveItem(item, units);
}

}  // namespace vh
