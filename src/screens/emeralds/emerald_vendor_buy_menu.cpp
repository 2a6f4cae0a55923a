/*
 * Shows the cheapest lot of emeralds on sale and lets the player buy part of it. ReloadAndUpdate
 * hides the buttons and loads the lots; ShowLots picks the cheapest and trims the chosen amount to
 * it, and UpdateMenu redraws text and buttons from those two values. Buy only sends a request and
 * notes the price. The coins leave when OnServerMessage hears of success, which also starts a
 * fresh load, as does any news that the market changed.
 */
#include "screens/emeralds/emerald_vendor_buy_menu.h"

#include <limits>

#include "backend/client.h"
#include "backend/message.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "player/stats/player_stats_equips.h"
#include "screens/vending/vendor_buy_menu.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

// The cheapest lot is sought among the rows of a single load, and this is the limit given to that
// load.
constexpr std::uint32_t ScanLimit = 1000;

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->TheObject()->SetActive(shown);
}
void Enable(const Ref<Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// A row without the field counts as 0, so a lot with no "cost" would rank as the cheapest.
std::uint32_t Cost(const DatabaseObject& lot) { return lot.GetInteger<std::uint32_t>("cost", 0); }
std::uint32_t Amount(const DatabaseObject& lot) { return lot.GetInteger<std::uint32_t>("amt", 0); }

}  // namespace

VH_DESCRIBE(EmeraldVendorBuyMenu, Component, Purchased_sound, Info_txt, Error_txt, Buy_btn, Plus_btn, Minus_btn,
            Retrieve_btn, ReloadAndUpdate, IncreaseEmeralds, DecreaseEmeralds, Buy, Retrieve)

void EmeraldVendorBuyMenu::OnCreate() {
    *m_Instance = this;
    // Only one market window at a time.
    if (const Ref<VendorBuyMenu> items = VendorBuyMenu::Instance()) items->DestroyObject();
}

void EmeraldVendorBuyMenu::OnStart() {
    if (Error_txt) Error_txt->SetText("");
    ReloadAndUpdate();
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &EmeraldVendorBuyMenu::OnServerMessage);
}

void EmeraldVendorBuyMenu::OnDestroy() {
    // A newer window may have put itself here in OnCreate already; clearing without this test
    // would lose that one.
    if (*m_Instance == this) *m_Instance = nullptr;
    // The load's callbacks lead back to this window, so it must not finish after the window is
    // gone.
    LoadOperation.Abort();
    NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this);
}

std::uint64_t EmeraldVendorBuyMenu::TotalCost() const {
    // One factor is widened before multiplying: 50,000 emeralds at 100,000 coins make
    // 5,000,000,000, past the 4,294,967,295 that 32 bits hold.
    return m_Lowest ? std::uint64_t{Cost(*m_Lowest)} * m_AmountToBuy : 0;
}

void EmeraldVendorBuyMenu::ReloadAndUpdate() {
    if (Info_txt) Info_txt->SetText("Reloading...");
    if (Error_txt) Error_txt->SetText("");
    // The buttons stay hidden until ShowLots has a fresh lot, so no click can act on the one from
    // before the reload.
    for (const Ref<Button>& button : {Buy_btn, Plus_btn, Minus_btn, Retrieve_btn}) Show(button, false);
    // A market change can arrive while a load is still running; the older load is dropped so that
    // its rows cannot replace newer ones.
    LoadOperation.Abort();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    // Buying names the lot by its key.
    LoadOperation = service->TheClient()->Database.LoadRange(
        "VendedEmeralds", {}, {"cost", "amt", "player"}, ScanLimit, {this, &EmeraldVendorBuyMenu::ShowLots},
        {this, [this](const BackendException&) { Close(); }}, true);
}

void EmeraldVendorBuyMenu::ShowLots(const DatabaseRows& rows) {
    m_Lowest.reset();
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    bool sells = false;
    for (const DatabaseObject& row : rows) {
        // The strict comparison keeps the first of equally cheap lots: costs of 30, 20 and 20
        // choose the second row.
        if (!m_Lowest || Cost(row) < Cost(*m_Lowest)) m_Lowest = row;
        if (player && row.GetString("player", "") == player->Name()) sells = true;
    }
    Show(Retrieve_btn, sells);
    // A lot can shrink between loads: with 50 chosen and 30 left, the choice becomes 30. The cast
    // loses nothing, because the amount is below a 16-bit value here.
    if (m_Lowest && m_AmountToBuy > Amount(*m_Lowest)) m_AmountToBuy = static_cast<std::uint16_t>(Amount(*m_Lowest));
    Show(Buy_btn, true);
    UpdateMenu();
}

std::string EmeraldVendorBuyMenu::DescribeLot(std::uint32_t amount, std::uint32_t cost, std::uint16_t amountToBuy) {
    return ToCommaString(amount) + " emerald" + (amount > 1 ? "s" : "") + " for sale at " + ToCommaString(cost) +
           " each.\n\nAmount to buy: " + ToCommaString(amountToBuy) +
           "\n\nTotal cost: " + ToCommaString(std::uint64_t{cost} * amountToBuy);
}

void EmeraldVendorBuyMenu::UpdateMenu() {
    // Retrieve_btn is left alone, since ShowLots decides it from the sellers' names.
    if (!m_Lowest) {
        if (Info_txt) Info_txt->SetText("No emeralds for sale.");
        Enable(Buy_btn, false);
        Show(Plus_btn, false);
        Show(Minus_btn, false);
        return;
    }
    const std::uint32_t amount = Amount(*m_Lowest);
    if (Info_txt) Info_txt->SetText(DescribeLot(amount, Cost(*m_Lowest), m_AmountToBuy));
    // One message carries at most a 16-bit amount.
    Show(Plus_btn, amount > m_AmountToBuy && m_AmountToBuy < std::numeric_limits<std::uint16_t>::max());
    Show(Minus_btn, m_AmountToBuy != 0);
    Enable(Buy_btn, m_AmountToBuy != 0);
}

void EmeraldVendorBuyMenu::IncreaseEmeralds() {
    if (m_AmountToBuy < std::numeric_limits<std::uint16_t>::max()) ++m_AmountToBuy;
    UpdateMenu();
}

void EmeraldVendorBuyMenu::DecreaseEmeralds() {
    if (m_AmountToBuy > 0) --m_AmountToBuy;
    UpdateMenu();
}

void EmeraldVendorBuyMenu::Buy() {
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    if (!player || !m_Lowest || m_AmountToBuy == 0) return;
    const std::uint64_t cost = TotalCost();
    // The sign is tested first because a negative count cast to unsigned would become huge and
    // pass as enough money.
    if (player->Coins < 0 || static_cast<std::uint64_t>(player->Coins) < cost) {
        if (Error_txt) Error_txt->SetText("You do not have enough money.");
        return;
    }
    // Holds back a second request while the first is unanswered. A failure enables the button
    // again; a success goes through the reload, where UpdateMenu decides.
    Enable(Buy_btn, false);
    AgreedCost = cost;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->Send("buyVendorEm", m_Lowest->Key, m_AmountToBuy);
    }
}

void EmeraldVendorBuyMenu::Retrieve() {
    // Sending needs no member of this window, so it does not depend on the window outliving Close.
    Close();
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) service->Send("retrieveEm");
}

void EmeraldVendorBuyMenu::Close() {
    if (const Ref<GameMenu> window = Get<GameMenu>()) return window->CloseMenu();
    DestroyObject();
}

bool EmeraldVendorBuyMenu::OnServerMessage(const Message& message) {
    if (message.Type() == "vendEmBuySuccess") {
        if (const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1()) {
            // The coins were checked against this at the click, so they fit.
            player->RemoveItem(AllStats::COIN, static_cast<std::uint32_t>(AgreedCost));
        }
        AgreedCost = 0;
        if (const Ref<GameMenu> window = Get<GameMenu>()) window->StartFocusTween();
        if (const Ref<MainUI> root = MainUI::TheMainUI(); root && Purchased_sound)
            root->Speaker()->PlayOnce(Purchased_sound);
        PlayerUIHandler::CreateAlert("Successfully bought emeralds.", Colors::White);
        // Cleared before the reload, so the next lot starts at 0 with the buy button disabled
        // until the player raises the amount.
        m_AmountToBuy = 0;
        ReloadAndUpdate();
        return true;
    }
    if (message.Type() == "vendEmBuyFail") {
        if (Error_txt) Error_txt->SetText(message.GetString(0, ""));
        Enable(Buy_btn, true);
        return true;
    }
    if (message.Type() == "emVendChange") {
        ReloadAndUpdate();
        return true;
    }
    return false;
}

}  // namespace vh
