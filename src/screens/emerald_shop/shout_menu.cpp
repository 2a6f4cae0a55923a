/*
 * Runs the window in which a player writes a shout, picks its colour and sends it. OnStart
 * connects the picker and the button and loads the price for display; a colour change retints the
 * text field, and the button leads to BuyAndShout, which sends the filtered words with the colour
 * and closes the window.
 */
#include "screens/emerald_shop/shout_menu.h"

#include "backend/client.h"
#include "core/helpers/swear_filter.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "screens/items/color_picker.h"
#include "session/network_service.h"
#include "shell/menus/game_menu.h"

namespace vh {

VH_DESCRIBE(ShoutMenu, Component, TheColorPicker, Shout_txt, Cost_txt, Shout_btn, BuyAndShout)

char32_t ShoutMenu::ValidateShoutText(const std::string&, int, char32_t typed) {
    // One character goes in and one comes out, so the text keeps its length: "a<b" becomes "a b".
    return typed == U'<' || typed == U'>' ? U' ' : typed;
}

void ShoutMenu::OnStart() {
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Add(this, &ShoutMenu::OnColorPickerChanged);
    if (Shout_txt) {
        Shout_txt->SetValidator(&ShoutMenu::ValidateShoutText);
        // Sets the first tint; the picker's handler takes care of later changes.
        if (TheColorPicker) Shout_txt->SetTextTint(TheColorPicker->ChosenColor);
    }
    if (Shout_btn) Shout_btn->ClickedDispatcher.Add(this, &ShoutMenu::BuyAndShout);
    const Ref<NetworkService> service = NetworkService::PrimaryService();
    const Ref<Client> client = service ? service->TheClient() : nullptr;
    if (!client) return;
    // Keeping the operation lets OnDestroy abort a load whose answer would write to this window's
    // label.
    CostLoad_operation = client->Database.Load(
        "WalletItems", "shout",
        {this, [this](const std::optional<DatabaseObject>& row) {
             if (row && Cost_txt) {
                 Cost_txt->SetText("emeralds cost: " + FormatShortest(row->GetDouble("emeralds", 0)));
             }
         }});
}

void ShoutMenu::OnDestroy() {
    CostLoad_operation.Abort();
    if (TheColorPicker) TheColorPicker->ColorChangedDispatcher.Remove(this);
}

void ShoutMenu::OnColorPickerChanged(Color color) {
    if (Shout_txt) Shout_txt->SetTextTint(color);
}

void ShoutMenu::BuyAndShout() {
    const std::string words = SwearFilter::RemoveProfanity(Shout_txt ? Shout_txt->Text() : "");
    // Without a picker the shout goes out in white.
    const Color colour = TheColorPicker ? TheColorPicker->ChosenColor : Colors::White;
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        service->Send("shout", words, colour.r, colour.g, colour.b);
    }
    // Locked before closing, so that a second click cannot send the shout twice.
    if (Shout_btn) Shout_btn->SetInteractable(false);
    if (const Ref<GameMenu> window = Get<GameMenu>()) {
        window->CloseMenu();
    } else {
        DestroyObject();
    }
}

}  // namespace vh
