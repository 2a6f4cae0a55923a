/*
 * Lists the player's weapons and defensive items, previews a hue on them and recolours the chosen
 * one for coins and a colorizer. Each entry of ItemPanels pairs a panel with the type actually
 * held, while the panel's picture holds the recoloured type. Moving the slider rewrites the
 * pictures, and ColorizeClicked takes the new type from the selected picture and the old one from
 * the entry. Inventory changes rebuild the whole list, which also drops the selection.
 */
#include "screens/bank/colorize_menu.h"

#include <algorithm>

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
#include "engine/ui/slider.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/ui_item.h"
#include "session/network_service.h"
#include "shell/hud/main_ui.h"

namespace vh {
namespace {

// Gives null when the panel, its "item" child or the picture component is missing, so callers need
// a single check.
Ref<UIItem> PictureOf(const Ref<Object>& panel) {
    const Ref<Object> picture = panel ? panel->FindDeepChild("item") : nullptr;
    return picture ? picture->Get<UIItem>() : nullptr;
}

void SetTint(const Ref<Object>& panel, Color colour) {
    if (const Ref<UiImage> image = panel ? panel->Get<UiImage>() : nullptr) image->Tint = colour;
}

// The tint is the only mark of selection; ClearSelection and ClickedItem set it and
// ColorizeClicked searches for it.
bool IsSelected(const Ref<Object>& panel) {
    const Ref<UiImage> image = panel ? panel->Get<UiImage>() : nullptr;
    return image && image->Tint == Colors::Yellow;
}

}  // namespace

VH_DESCRIBE(ColorizeMenu, Component, ItemPanel_template, Upgrade_sound, ScrollContent, Colorize_btn, Alert_txt,
            Hue_slider, UpdateMenu, ColorizeClicked)

bool ColorizeMenu::CanColorize(const std::string& itemType) {
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(itemType));
    return dynamic_cast<const WeaponStat*>(stats) || dynamic_cast<const DefensiveStat*>(stats);
}

std::string ColorizeMenu::WithHue(const std::string& itemType, int hue) {
    return ItemStat::GetColorizedTypeString(itemType, hue);
}

// The cost appears only when a colorizer is held; without one the panel names the missing
// colorizer instead.
std::string ColorizeMenu::PanelText(const std::string& itemType, bool hasColorizer) {
    const std::string base = ItemStat::StripUpgradesFromType(itemType);
    if (!hasColorizer) return base + "\n<color=red>colorizer needed</color>";
    const ItemStat* stats = AllStats::GetItemStats(base);
    return base + "\n<color=green>Cost: " + ToCommaString(stats ? stats->ColorizeCost() : 0) + "</color>";
}

// This is the hue sent to the server, while PreviewHue cuts the same slider value to an int for
// the pictures. Both agree for values from 0 to 255: 200.7 becomes 200 in each. Without a slider
// both use 0.
std::uint8_t ColorizeMenu::Hue() const { return Hue_slider ? Truncate<std::uint8_t>(Hue_slider->Value()) : 0; }

bool ColorizeMenu::HoldsColorizer() const { return P1 && P1->NumItems(ColorizerItem) > 0; }

void ColorizeMenu::OnStart() {
    P1 = PlayerStatsEquips::Player1();
    if (Colorize_btn) Colorize_btn->TheObject()->SetActive(false);
    // Removes the child already present in the scroll area. This has to happen before UpdateMenu,
    // or it would destroy the first real panel instead.
    if (ScrollContent && ScrollContent->ChildCount() > 0) ScrollContent->Child(0)->DestroyObject();
    Scenes::UnloadedDispatcher->Add(this, [this] { DestroyObject(); });
    if (P1) P1->InventoryChangedDispatcher.Add(this, &ColorizeMenu::UpdateMenu);
    if (Hue_slider) Hue_slider->ChangedDispatcher.Add(this, &ColorizeMenu::PreviewHue);
    UpdateMenu();
}

void ColorizeMenu::OnDestroy() {
    // The player object can outlive this window, so its dispatcher must not keep calling it.
    if (P1) P1->InventoryChangedDispatcher.Remove(this);
}

void ColorizeMenu::ClearSelection() {
    for (const auto& [panel, type] : ItemPanels) SetTint(panel, Colors::White);
    if (Colorize_btn) Colorize_btn->TheObject()->SetActive(false);
}

// Rebuilds all panels from the inventory, one for each type that can be coloured, however many are
// held. The old list is emptied before the early return, so without a player or template no
// destroyed panels remain in it.
void ColorizeMenu::UpdateMenu() {
    for (const auto& [panel, type] : ItemPanels) {
        if (panel) panel->DestroyObject();
    }
    ItemPanels.clear();
    ClearSelection();
    if (!P1 || !ScrollContent || !ItemPanel_template) return;
    const bool hasColorizer = HoldsColorizer();
    for (const auto& [type, count] : P1->Items()) {
        if (!CanColorize(type)) continue;
        const Ref<Object> panel = Instantiate(ItemPanel_template, Placement(ScrollContent));
        if (const Ref<Object> info = panel->FindDeepChild("item info text")) {
            if (const Ref<Label> label = info->Get<Label>()) label->SetRichText(PanelText(type, hasColorizer));
        }
        if (const Ref<UIItem> picture = PictureOf(panel)) picture->SetItem(type);
        if (const Ref<Button> button = panel->Get<Button>()) {
            // The handler captures the panel itself rather than an index into ItemPanels, which
            // would lose its meaning when the list is rebuilt.
            button->ClickedDispatcher.Add(this, [this, panel] { ClickedItem(panel); });
        }
        ItemPanels.emplace_back(panel, type);
    }
    // New panels show the item as held, so the current slider value is applied again to keep the
    // preview in step.
    PreviewHue(Hue_slider ? Hue_slider->Value() : 0);
}

// Starts from the held type in each entry, not from the picture's current item. Sliding to 10 and
// then to 200 therefore applies 200 to the held type and not to the version coloured with 10.
void ColorizeMenu::PreviewHue(float value) {
    const int hue = Truncate<int>(value);
    for (const auto& [panel, type] : ItemPanels) {
        if (const Ref<UIItem> picture = PictureOf(panel)) picture->SetItem(WithHue(type, hue));
    }
}

void ColorizeMenu::ClickedItem(Ref<Object> target) {
    ClearSelection();
    if (!target) return;
    SetTint(target, Colors::Yellow);
    // A panel can be selected without a colorizer, but the button then stays hidden.
    if (Colorize_btn) Colorize_btn->TheObject()->SetActive(HoldsColorizer());
}

// Runs all checks before the first change, so a refusal costs nothing. Then it sends the request
// and applies the same exchange locally: the cost, one old item and one colorizer go, and one
// recoloured item comes.
void ColorizeMenu::ColorizeClicked() {
    const auto selected =
        std::find_if(ItemPanels.begin(), ItemPanels.end(), [](const auto& entry) { return IsSelected(entry.first); });
    if (!P1 || selected == ItemPanels.end()) return;
    const Ref<UIItem> picture = PictureOf(selected->first);
    if (!picture) return;
    // Copies: the inventory changes below rebuild the list.
    const std::string newType = picture->Item();
    const std::string oldType = selected->second;
    // The panel may be older than the inventory, so possession is confirmed before anything is
    // sent or charged.
    if (P1->NumItems(oldType) == 0) throw GameError("Item not found in the player's inventory.");
    const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(oldType));
    const std::uint32_t cost = stats ? stats->ColorizeCost() : 0;
    if (P1->Coins < 0 || static_cast<std::uint32_t>(P1->Coins) < cost) {
        if (Alert_txt) Alert_txt->SetText("You do not have enough money to colorize the item.");
        return;
    }
    const std::string colorizer(ColorizerItem);
    // The check also names the old item and the colorizer, one of each, because both are removed
    // below before the new item is given.
    if (!P1->CanHoldItems({newType}, {{oldType, 1}, {colorizer, 1}})) {
        if (Alert_txt) Alert_txt->SetText("You do not have enough room in your inventory.");
        return;
    }
    if (const Ref<NetworkService> service = NetworkService::PrimaryService()) {
        // Sends the held type and the hue, not the finished new type string.
        service->Send("colorizeItem", oldType, Hue());
    }
    // From here on the selected entry must not be used: a change of inventory can run UpdateMenu,
    // which clears ItemPanels and invalidates the iterator.
    P1->RemoveItem(AllStats::COIN, cost);
    P1->RemoveItem(oldType, 1);
    P1->RemoveItem(colorizer, 1);
    P1->GiveItem(newType, 1);
    // Giving alone raises no inventory change, so the list is rebuilt here to hold the new item.
    UpdateMenu();
    if (const Ref<MainUI> mainUI = MainUI::TheMainUI()) {
        if (Upgrade_sound) mainUI->Speaker()->PlayOnce(Upgrade_sound);
        mainUI->FlashScreenColor(Colors::White, 1);
    }
}

}  // namespace vh
