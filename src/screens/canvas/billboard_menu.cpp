/*
 * Lets a player paint a picture for a billboard and order it for emeralds. OnStart begins a chain
 * of two requests, first the balance and then the price, and only the end of that chain can switch
 * the purchase button on. Purchase then swaps itself for a yes and a no button, and yes sends the
 * picture with the board's number to the room. No emeralds are taken from the balance here; the
 * code only compares and sends.
 */
#include "screens/canvas/billboard_menu.h"

#include "backend/client.h"
#include "backend/message.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "screens/canvas/drawing_region.h"
#include "screens/items/color_picker.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"
#include "world/shared_objects/billboard.h"

namespace vh {

VH_DESCRIBE(BillboardMenu, Component, TheColorPicker, DrawingArea, YourEmeralds_txt, RentalCost_txt, Alert_txt,
            Purchase_btn, Yes_btn, No_btn, DisplayConfirm, NoConfirm, YesConfirm)

void BillboardMenu::Init(Ref<Billboard> billboard) {
    // The board may be null: each later use checks it, and YesConfirm then sends nothing. The
    // listener added here is removed in OnDestroy.
    Board = billboard;
    if (Board) Board->TextureChangedDispatcher.Add(this, &BillboardMenu::OnBillboardTextureChanged);
}

void BillboardMenu::OnStart() {
    // Off until ShowPrice has both numbers. Both error handlers are empty, so a failed request
    // simply leaves the button as it is here.
    if (Purchase_btn) Purchase_btn->SetInteractable(false);
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Add(this, &BillboardMenu::OnColorPickerChanged);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    // Without a wallet or a price the board cannot be rented, and the purchase button stays off.
    if (service && service->TheClient()) {
        service->TheClient()->Wallet.Refresh({this, &BillboardMenu::ShowBalance},
                                             {this, [](const BackendException&) {}});
    }
}

void BillboardMenu::OnDestroy() {
    if (Board) Board->TextureChangedDispatcher.Remove(this);
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Remove(this);
}

// Runs once the wallet has been refreshed. The service is looked up anew, since the connection may
// have gone while the answer was on its way. The balance is captured by value, so the price is
// later compared with the same number that the label shows.
void BillboardMenu::ShowBalance() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    const std::int32_t balance = client->Wallet.Emeralds();
    if (YourEmeralds_txt) YourEmeralds_txt->SetText("Your emeralds: " + std::to_string(balance));
    client->Database.Load(
        "WalletItems", RentalItem,
        {this, [this, balance](const std::optional<DatabaseObject>& row) { ShowPrice(balance, row); }},
        {this, [](const BackendException&) {}});
}

// Ends the chain that OnStart began. Without a row the button stays off. A price equal to the
// balance is enough: 50 emeralds pay for a price of 50, but not for one of 51.
void BillboardMenu::ShowPrice(std::int32_t balance, const std::optional<DatabaseObject>& row) {
    if (!row) return;
    const double price = row->GetDouble("emeralds", 0);
    if (RentalCost_txt) RentalCost_txt->SetText("1 week rental cost: " + FormatShortest(price));
    if (Purchase_btn) Purchase_btn->SetInteractable(price <= static_cast<double>(balance));
}

// Shows either the purchase button or the yes and no pair, never both, so a second purchase cannot
// be started while the question is open.
void BillboardMenu::ShowButtons(bool confirming) {
    if (Purchase_btn) Purchase_btn->TheObject()->SetActive(!confirming);
    if (Yes_btn) Yes_btn->TheObject()->SetActive(confirming);
    if (No_btn) No_btn->TheObject()->SetActive(confirming);
}

void BillboardMenu::DisplayConfirm() {
    if (Alert_txt) Alert_txt->SetText("Are you sure you are done designing and want to purchase the billboard?");
    ShowButtons(true);
}

void BillboardMenu::NoConfirm() {
    if (Alert_txt) Alert_txt->SetText("");
    ShowButtons(false);
}

void BillboardMenu::YesConfirm() {
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    if (service && DrawingArea && Board) {
        // The PNG is made only now, so it holds every stroke painted up to the yes.
        const std::vector<std::uint8_t> png = DrawingArea->DrawnDataAsPNG();
        service->Send("buyBillboard", Bytes(png.begin(), png.end()), Board->BillboardNum());
    }
    if (const Ref<GameMenu> window = Get<GameMenu>()) window->CloseMenu();
}

void BillboardMenu::OnColorPickerChanged(Color color) {
    if (DrawingArea) DrawingArea->DrawColor = color;
}

void BillboardMenu::OnBillboardTextureChanged() {
    if (const Ref<GameMenu> window = Get<GameMenu>()) window->CloseMenu();
}

}  // namespace vh
