/*
 * Fills a shopkeeper's list and reacts to clicks in it. Init makes one panel for each item, and
 * each panel compares the price and recipe with what the player holds at that moment; the colours
 * stay as they are until SetItem runs again. A click marks the panel and opens the details window
 * in its buying mode.
 */
#include "screens/shop/shop_menu.h"

#include "core/init_convention.h"
#include "core/items/item_stat.h"
#include "core/numbers_extensions.h"
#include "core/stats/all_stats.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_image.h"
#include "player/stats/player_stats_equips.h"
#include "screens/items/item_info_menu.h"
#include "screens/items/ui_item.h"
#include "shell/menus/show_tool_tip.h"

namespace vh {
namespace {

// Put in front of a whole label without a closing tag, so everything after it is red.
constexpr std::string_view Unaffordable = "<color=#C10A00>";

void SetLabel(const Object& panel, std::string_view child, std::string_view markup) {
    if (const Ref<Object> holder = panel.FindDeepChild(child)) {
        if (const Ref<Label> label = holder->Get<Label>()) label->SetRichText(markup);
    }
}

template <class Panel>
void Tint(const Ref<Panel>& panel, Color colour) {
    // The word template is needed because the type of panel depends on the parameter; without it
    // the call would not parse.
    if (const Ref<UiImage> image = panel ? panel->template Get<UiImage>() : nullptr) image->Tint = colour;
}

}  // namespace

void ShopItemPanel::SetItem(const std::string& value) {
    m_Item = value;
    const Ref<PlayerStatsEquips> player = PlayerStatsEquips::Player1();
    const ItemStat* stats = AllStats::GetItemStats(value);
    // An item that the tables do not know costs 0 and lists no materials.
    const std::uint32_t worth = stats ? stats->Worth() : 0;
    // Coins is signed and worth is not, so a negative purse is tested first: -1 cast to 32 bits
    // would be 4294967295 and could pay for anything. Without a player the price is not marked.
    const bool poor = player && (player->Coins < 0 || static_cast<std::uint32_t>(player->Coins) < worth);
    SetLabel(*TheObject(), "cost text", std::string(poor ? Unaffordable : "") + ToCommaString(worth));
    if (const Ref<Object> name = TheObject()->FindDeepChild("item name text")) {
        if (const Ref<Label> label = name->Get<Label>()) label->SetText(value);
    }

    std::string tip = "Crafting items required:";
    int slot = 1;
    if (stats) {
        for (const auto& [material, count] : stats->Crafting()) {
            const Ref<Object> holder = TheObject()->FindDeepChild("craft " + std::to_string(slot));
            // The number moves on even when the panel has no such slot; that material is then left
            // out of the tool tip as well.
            ++slot;
            if (!holder) continue;
            holder->SetActive(true);
            if (const Ref<UIItem> picture = holder->FindInChildren<UIItem>()) picture->SetItem(material);
            // Without a player every material counts as lacking.
            const bool lacking = !player || player->NumItems(material) < count;
            if (const Ref<Label> text = holder->FindInChildren<Label>()) {
                text->SetRichText(std::string(lacking ? Unaffordable : "") + std::to_string(count));
            }
            tip += "\n" + material + ": " + std::to_string(count);
        }
    }
    // Taken before the loop below, which moves slot on. With two materials slot is 3 here, and the
    // loop hides only "craft 3"; with none it is 1, and all three are hidden.
    const bool hasMaterials = slot > 1;
    for (; slot <= MaterialSlots; ++slot) {
        if (const Ref<Object> holder = TheObject()->FindDeepChild("craft " + std::to_string(slot))) {
            holder->SetActive(false);
        }
    }
    if (const Ref<ShowToolTip> toolTip = Get<ShowToolTip>()) {
        if (hasMaterials) {
            toolTip->Words = tip;
        } else {
            toolTip->DestroyComponent();
        }
    }
    if (const Ref<Object> picture = TheObject()->FindDeepChild("item")) {
        if (const Ref<UIItem> item = picture->Get<UIItem>()) item->SetItem(value);
    }
}

VH_DESCRIBE(ShopMenu, Component, ItemInfoMenu_asset, ShopPanel_template, ScrollContent, ClickedItem, DeselectAll)

void ShopMenu::Init(const std::vector<std::string>& items) {
    // The exchange sets the flag and returns its old value, so a second call throws before it
    // touches the list.
    if (std::exchange(InitCalled, true)) throw AlreadyInitializedException();
    if (ScrollContent) ScrollContent->DestroyChildren();
    ItemPanels.clear();
    My_Items = items;
    for (const std::string& item : My_Items) {
        if (!ScrollContent || !ShopPanel_template) break;
        const Ref<ShopItemPanel> panel =
            Instantiate(ShopPanel_template, Placement(ScrollContent))->Require<ShopItemPanel>();
        panel->SetItem(item);
        if (const Ref<Button> button = panel->Get<Button>()) {
            // The panel is captured by value, since the loop's own variable is gone by the time of
            // a click.
            button->ClickedDispatcher.Add(this, [this, panel] { ClickedItem(panel); });
        }
        ItemPanels.push_back(panel);
    }
}

void ShopMenu::OnStart() {
    Scenes::UnloadedDispatcher->Add(this, [this] { DestroyObject(); });
}

void ShopMenu::DeselectAll() {
    for (const Ref<ShopItemPanel>& panel : ItemPanels) Tint(panel, Colors::White);
}

void ShopMenu::ClickedItem(Ref<ShopItemPanel> target) {
    // Clearing all panels first keeps at most one yellow. A null target therefore just clears the
    // selection.
    DeselectAll();
    if (!target) return;
    Tint(target, Colors::Yellow);
    ShowItemDetails(*this, ItemInfoMenu_asset, TheItemInfoMenu, ItemInfoMenuLoading, target->Item(),
                    ItemInfoMenu::MenuModeType::BUY);
}

}  // namespace vh
