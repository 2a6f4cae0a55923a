/*
 * Takes an amount of emeralds and a price for each and asks the server to put them on sale. Each
 * change of either input runs OnInputTextValueChanged, which decides whether the button can be
 * pressed, using the balance that ShowBalance stores once the wallet has refreshed. VendEmeralds
 * parses the texts again, applies the minimums and sends the lot; OnServerMessage then closes the
 * window or shows the reason for refusal.
 */
#include "screens/emeralds/emerald_vendor_sell_menu.h"

#include "backend/client.h"
#include "backend/message.h"
#include "engine/base/numbers.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "screens/emeralds/emerald_amounts.h"
#include "session/network_service.h"
#include "shell/hud/player_ui_handler.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

// These minimums are applied on the click, not while typing: 1 emerald at 1 coin can enable the
// button, and VendEmeralds then explains the refusal.
constexpr std::uint32_t LowestPrice = 10;
constexpr std::uint16_t FewestEmeralds = 3;

void DropLeadingMinus(const Ref<InputField>& input) {
    if (input && input->Text().starts_with('-')) input->SetText(WithoutLeadingMinus(input->Text()));
}

}  // namespace

VH_DESCRIBE(EmeraldVendorSellMenu, Component, Info_txt, Error_txt, NumEmeralds_txt, Price_txt, Vend_btn, VendEmeralds,
            OnInputTextValueChanged)

void EmeraldVendorSellMenu::OnStart() {
    if (Error_txt) Error_txt->SetText("");
    NetworkService::NewPrimaryServiceMessageDispatcher->Add(this, &EmeraldVendorSellMenu::OnServerMessage);
    for (const Ref<InputField>& input : {NumEmeralds_txt, Price_txt}) {
        if (input) input->ChangedDispatcher.Add(this, &EmeraldVendorSellMenu::OnInputTextValueChanged);
    }
    // Sets the button before anything is typed. OwnedEmeralds is still 0 until the wallet answers,
    // so no amount above 0 can enable it yet.
    OnInputTextValueChanged();
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (service && service->TheClient()) {
        service->TheClient()->Wallet.Refresh({this, &EmeraldVendorSellMenu::ShowBalance},
                                             {this, [](const BackendException&) {}});
    }
}

void EmeraldVendorSellMenu::OnDestroy() { NetworkService::NewPrimaryServiceMessageDispatcher->Remove(this); }

void EmeraldVendorSellMenu::ShowBalance() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    OwnedEmeralds = service->TheClient()->Wallet.Emeralds();
    // The label's own text is the template: "n/a" gives way to the balance, and the rest of the
    // wording stays.
    if (Info_txt) Info_txt->SetText(ReplaceAll(Info_txt->Text(), "n/a", std::to_string(OwnedEmeralds)));
    // An amount typed before the balance came was judged against 0, so it has to be judged again.
    OnInputTextValueChanged();
}

void EmeraldVendorSellMenu::OnInputTextValueChanged() {
    DropLeadingMinus(NumEmeralds_txt);
    DropLeadingMinus(Price_txt);
    if (!Vend_btn || !NumEmeralds_txt || !Price_txt) return;
    const std::optional<std::uint16_t> emeralds = Parse<std::uint16_t>(NumEmeralds_txt->Text());
    const std::optional<std::uint32_t> price = Parse<std::uint32_t>(Price_txt->Text());
    // Both optionals are tested before they are read. The 16-bit amount is compared as a signed
    // int, so a negative balance never covers it.
    Vend_btn->SetInteractable(emeralds && *emeralds != 0 && price && *price != 0 && OwnedEmeralds >= *emeralds);
}

void EmeraldVendorSellMenu::VendEmeralds() {
    if (!NumEmeralds_txt || !Price_txt) return;
    const std::optional<std::uint16_t> emeralds = Parse<std::uint16_t>(NumEmeralds_txt->Text());
    const std::optional<std::uint32_t> price = Parse<std::uint32_t>(Price_txt->Text());
    if (!emeralds || !price) return;
    if (*price < LowestPrice) return Error_txt->SetText("Please enter a higher price.");
    if (*emeralds < FewestEmeralds) return Error_txt->SetText("You must sell at least 3 emeralds.");
    // Hidden until the server answers, so the same lot is not sent twice; "vendEFail" shows it
    // again, while success closes the window.
    if (Vend_btn) Vend_btn->TheObject()->SetActive(false);
    if (const Ref<NetworkService> service = NetworkService::PrimaryService())
        service->Send("vendEm", *emeralds, *price);
}

bool EmeraldVendorSellMenu::OnServerMessage(const Message& message) {
    if (message.Type() == "vendESuccess") {
        if (const Ref<GameMenu> window = Get<GameMenu>()) window->CloseMenu();
        PlayerUIHandler::CreateAlert("Successfully vended emeralds.", Colors::White);
        return true;
    }
    if (message.Type() == "vendEFail") {
        if (Error_txt) Error_txt->SetText(message.GetString(0, ""));
        if (Vend_btn) Vend_btn->TheObject()->SetActive(true);
        return true;
    }
    return false;
}

}  // namespace vh
