/*
 * Lets the player browse frame styles and colours, shows the pair on a sample image and sends the
 * purchase to the room server. The arrow buttons move two indexes within their lists, and each
 * click redraws the sample through UpdateSample. The price arrives from the database after the
 * window has opened, and until then Buy refuses. A purchase sends only the two indexes, then
 * closes this window and the wallet's.
 */
#include "shell/character/char_menu_customizer_menu.h"

#include "backend/database/database.h"
#include "engine/audio/audio_source.h"
#include "engine/base/numbers.h"
#include "engine/scene/fields.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

constexpr std::string_view StylePrefix = "game menu_";
constexpr std::string_view PlainStyle = "plain";

}  // namespace

VH_DESCRIBE(CharMenuCustomizerMenu, Component, Styles, PurchaseSound, SampleMenu_image, StyleLeft_btn, StyleRight_btn,
            ColorLeft_btn, ColorRight_btn, Buy_btn, Selection_txt, EmeraldCost_txt, Warning_txt)

const std::array<Color, 8>& CharMenuCustomizerMenu::MenuColors() {
    // Built at compile time from Colors, so both tables keep the same order and an index means the
    // same colour in either. The returned reference stays valid for the whole run.
    static constexpr std::array<Color, 8> values = [] {
        std::array<Color, 8> colours{};
        for (std::size_t i = 0; i < Colors.size(); ++i) colours[i] = Colors[i].Value;
        return colours;
    }();
    return values;
}

void CharMenuCustomizerMenu::OnStart() {
    Warning_txt->SetText("");
    StyleLeft_btn->ClickedDispatcher.Add(this, [this] {
        // The index is an unsigned byte, so stepping below 0 would wrap to 255 and read far
        // outside the lists.
        if (StyleIndex > 0) --StyleIndex;
        UpdateSample();
    });
    StyleRight_btn->ClickedDispatcher.Add(this, [this] {
        // Adding before comparing also covers an empty list: 0 + 1 < 0 is false, so the index
        // stays 0. Subtracting 1 from an empty list's size would wrap to a huge number.
        if (StyleIndex + 1u < Styles.size()) ++StyleIndex;
        UpdateSample();
    });
    ColorLeft_btn->ClickedDispatcher.Add(this, [this] {
        if (ColorIndex > 0) --ColorIndex;
        UpdateSample();
    });
    ColorRight_btn->ClickedDispatcher.Add(this, [this] {
        if (ColorIndex + 1u < Colors.size()) ++ColorIndex;
        UpdateSample();
    });
    Buy_btn->ClickedDispatcher.Add(this, &CharMenuCustomizerMenu::Buy);
    // Draws the first style and colour at once, without waiting for the price.
    UpdateSample();
    const auto service = NetworkService::PrimaryService();
    if (!service || !service->TheClient()) return;
    service->TheClient()->Database.Load("WalletItems", "custom menu",
                                        {this, [this](const std::optional<DatabaseObject>& row) {
                                             // With no such row Cost stays 0, which keeps Buy
                                             // refusing.
                                             if (!row) return;
                                             const std::uint32_t price = row->GetInteger<std::uint32_t>("emeralds", 0);
                                             EmeraldCost_txt->SetText("emeralds cost: " + std::to_string(price));
                                             Cost = Saturate<std::uint8_t>(price);
                                         }});
}

void CharMenuCustomizerMenu::UpdateSample() {
    const Color colour = Colors[ColorIndex].Value;
    SampleMenu_image->Tint = colour;
    std::string styleName;
    // An empty list or an unset entry leaves the previous sprite in place and the style line
    // blank, but the colour is still applied.
    if (StyleIndex < Styles.size() && Styles[StyleIndex]) {
        SampleMenu_image->Sprite = Styles[StyleIndex];
        // The drawn styles are named after what follows the prefix; the theme's own frame is the plain one.
        const std::string& sprite = Styles[StyleIndex]->Name();
        // "game menu_gold" would be shown as "gold"; a name without the prefix is shown as
        // "plain".
        styleName = sprite.starts_with(StylePrefix) ? sprite.substr(StylePrefix.size()) : std::string(PlainStyle);
    }
    Selection_txt->SetText(styleName + "\n" + Colors[ColorIndex].Name);
}

void CharMenuCustomizerMenu::Buy() {
    const auto service = NetworkService::PrimaryService();
    const auto client = service ? service->TheClient() : nullptr;
    // Cost 0 means that no price is known, so it is refused whatever the wallet holds. The client
    // is tested before its wallet is read.
    if (Cost == 0 || !client || client->Wallet.Emeralds() < Cost) {
        return Warning_txt->SetText("You do not have enough emeralds.");
    }
    service->Send("customMenuBuy", StyleIndex, ColorIndex);
    Buy_btn->SetInteractable(false);
    if (const auto window = Get<GameMenu>()) window->CloseMenu();
    // Played through the main interface's speaker, as this window has just been told to close.
    if (const auto root = MainUI::TheMainUI(); root && PurchaseSound) root->Speaker()->PlayOnce(PurchaseSound);
    if (const auto shop = Object::Find("WalletMenu")) {
        if (const auto window = shop->Get<GameMenu>()) window->CloseMenu();
    }
}

}  // namespace vh
