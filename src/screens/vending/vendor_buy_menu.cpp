/*
 * Lists the stand's items as one panel per listing, filtered and sorted by the caption of the
 * drop-down. A changed listing or a new caption goes through RebuildPanels, which destroys the
 * panels and makes new ones from Stand->Items(). The selection has no field of its own: the yellow
 * tint of a panel is its only record, and a rebuild carries it over by database key. Clicking a
 * panel moves the tint and shows the item's details, which OnVendorChanged later refreshes or
 * closes as units are bought.
 */
#include "screens/vending/vendor_buy_menu.h"

#include <algorithm>

#include "core/stats/all_stats.h"
#include "engine/base/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "engine/ui/toggle.h"
#include "engine/ui/ui_image.h"
#include "screens/emeralds/emerald_vendor_buy_menu.h"
#include "screens/items/item_info_menu.h"
#include "screens/vending/vendor.h"
#include "screens/vending/vendor_item_panel.h"
#include "shell/menus/game_menu.h"

namespace vh {
namespace {

using Kind = AllStats::ItemKind;

constexpr std::string_view RunesSorted = "runes only (sorted)";

/// Colours count as the same when they are this close, as a colour comparison of the interface does.
bool SameColor(Color a, Color b) {
    const Vec4 difference = Vec4(a.r, a.g, a.b, a.a) - Vec4(b.r, b.g, b.b, b.a);
    // The limit applies to the squared distance, so a single channel may differ by just under
    // 0.00001.
    return glm::dot(difference, difference) < 9.9999994e-11f;
}

Kind KindOf(const std::string& type) { return AllStats::GetItemKind(ItemStat::StripUpgradesFromType(type)); }

}  // namespace

VH_DESCRIBE(VendorBuyMenu, Component, ItemInfoMenu_asset, VendorItemPanel_, ItemArea, Sort_dropDown, RetailPrice_toggle,
            SortDropDownChanged)

bool VendorBuyMenu::PassesFilter(std::string_view caption, const DatabaseObject& row) {
    const std::string type = row.GetString("i", "");
    if (caption == "weapons only") return KindOf(type) == Kind::WEAPON;
    if (caption == "helmets only") return KindOf(type) == Kind::HELMET;
    if (caption == "armor only") return KindOf(type) == Kind::SHIRT;
    if (caption == "pants only") return KindOf(type) == Kind::PANTS;
    if (caption == "shoes only") return KindOf(type) == Kind::BOOTS;
    if (caption == "accessories only") return KindOf(type) == Kind::MISC;
    if (caption == "materials only") {
        const ItemStat* stats = AllStats::GetItemStats(ItemStat::StripUpgradesFromType(type));
        // Types containing "stage " are left to the runes filter. A type without stats counts as
        // one that cannot be bought, and so still passes.
        return !Contains(type, "stage ") && KindOf(type) == Kind::NON_USABLE && !(stats && stats->CanBuy);
    }
    if (caption == "upgraded items only") return Contains(type, "_");
    if (caption == RunesSorted) return Contains(type, "stage ");
    // A caption that names no filter lets every listing through.
    return true;
}

void VendorBuyMenu::Sort(std::string_view caption, std::vector<DatabaseObject>& rows) {
    // Runes go by type and then by price, so of two equal types priced 10 and 5 the one at 5 comes
    // first. Types compare as text, which puts "stage 10" before "stage 2". Promotion plays no
    // part in this order.
    if (caption == RunesSorted) {
        std::stable_sort(rows.begin(), rows.end(), [](const DatabaseObject& a, const DatabaseObject& b) {
            const std::string typeA = a.GetString("i", ""), typeB = b.GetString("i", "");
            if (typeA != typeB) return typeA < typeB;
            return a.GetInteger<std::uint32_t>("price", 0) < b.GetInteger<std::uint32_t>("price", 0);
        });
        return;
    }
    // Promoted rows move to the front. Two rows that are both promoted, or both not, count as
    // equal, and the stable sort leaves them in the stand's order.
    std::stable_sort(rows.begin(), rows.end(), [](const DatabaseObject& a, const DatabaseObject& b) {
        return a.GetBool("promot", false) && !b.GetBool("promot", false);
    });
}

void VendorBuyMenu::OnCreate() {
    *m_Instance = this;
    // Only one market window at a time.
    if (const Ref<EmeraldVendorBuyMenu> emeralds = EmeraldVendorBuyMenu::Instance()) emeralds->DestroyObject();
}

void VendorBuyMenu::OnStart() {
    // RebuildPanels removes only item panels, so anything else the area holds is cleared once
    // here.
    if (ItemArea) ItemArea->DestroyChildren();
    Stand = Vendor::Find();
    RebuildPanels();
    if (Stand) Stand->VendorChangedDispatcher.Add(this, &VendorBuyMenu::OnVendorChanged);
    Scenes::ActiveChangedDispatcher->Add(this, [this] {
        if (const Ref<GameMenu> window = Get<GameMenu>()) return window->CloseMenu();
        DestroyObject();
    });
    if (RetailPrice_toggle) RetailPrice_toggle->ChangedDispatcher.Add(this, &VendorBuyMenu::OnRetailToggle);
    if (Sort_dropDown) Sort_dropDown->ChangedDispatcher.Add(this, &VendorBuyMenu::SortDropDownChanged);
}

void VendorBuyMenu::OnDestroy() {
    // A newer menu may already have put itself here in OnCreate, and its entry must stay.
    if (*m_Instance == this) *m_Instance = nullptr;
    if (Stand) Stand->VendorChangedDispatcher.Remove(this);
    Scenes::ActiveChangedDispatcher->Remove(this);
}

std::string VendorBuyMenu::Caption() const { return Sort_dropDown ? std::string(Sort_dropDown->Caption()) : ""; }

std::vector<Ref<VendorItemPanel>> VendorBuyMenu::Panels() const {
    std::vector<Ref<VendorItemPanel>> panels;
    if (!ItemArea) return panels;
    for (const Ref<Object>& child : ItemArea->Children()) {
        // A panel marked for destruction can still be among the children. Without this test, the
        // old yellow panel could be taken for the selected one right after a rebuild.
        if (const Ref<VendorItemPanel> panel = child->Get<VendorItemPanel>(); panel && !child->IsBeingDestroyed()) {
            panels.push_back(panel);
        }
    }
    return panels;
}

Ref<VendorItemPanel> VendorBuyMenu::SelectedPanel() const {
    for (const Ref<VendorItemPanel>& panel : Panels()) {
        const Ref<UiImage> image = panel->Get<UiImage>();
        if (image && SameColor(image->Tint, Colors::Yellow)) return panel;
    }
    return nullptr;
}

std::string VendorBuyMenu::SelectedItemDBKey() const {
    const Ref<VendorItemPanel> panel = SelectedPanel();
    return panel ? panel->ItemDBKey() : "";
}

// Gives 0 when nothing is selected, which a caller cannot tell from a listing priced at 0.
std::uint32_t VendorBuyMenu::SelectedItemPrice() const {
    const Ref<VendorItemPanel> panel = SelectedPanel();
    return panel ? panel->ItemPrice() : 0;
}

void VendorBuyMenu::SortDropDownChanged() { RebuildPanels(); }

void VendorBuyMenu::RebuildPanels() {
    // Must be read before the panels are destroyed, since their tint is what holds the selection.
    const std::string selected = SelectedItemDBKey();
    for (const Ref<VendorItemPanel>& panel : Panels()) panel->TheObject()->DestroyObject();
    if (!ItemArea || !VendorItemPanel_) return;
    // A copy, so sorting leaves the stand's own order alone.
    std::vector<DatabaseObject> rows = Stand ? Stand->Items() : std::vector<DatabaseObject>();
    const std::string caption = Caption();
    Sort(caption, rows);
    const bool retail = RetailPrice_toggle && RetailPrice_toggle->IsOn();
    for (const DatabaseObject& row : rows) {
        if (!PassesFilter(caption, row)) continue;
        const Ref<VendorItemPanel> panel =
            Instantiate(VendorItemPanel_.Address, Placement(ItemArea))->Require<VendorItemPanel>();
        panel->DisplayItem(row, retail);
        if (const Ref<Button> button = panel->Get<Button>()) {
            button->ClickedDispatcher.Add(this, [this, panel] { ClickedItemPanel(panel); });
        }
        if (const Ref<UiImage> image = panel->Get<UiImage>()) {
            // If the selected listing is sold out or filtered away, no panel turns yellow and the
            // selection is gone; a later rebuild does not bring it back.
            image->Tint = !selected.empty() && row.Key == selected ? Colors::Yellow : Colors::White;
        }
    }
}

void VendorBuyMenu::ClickedItemPanel(Ref<VendorItemPanel> panel) {
    if (!panel) return;
    // Every panel goes back to white first, so that at most one is yellow. SelectedPanel returns
    // the first yellow one it meets.
    for (const Ref<VendorItemPanel>& each : Panels()) {
        if (const Ref<UiImage> image = each->Get<UiImage>()) image->Tint = Colors::White;
    }
    if (const Ref<UiImage> image = panel->Get<UiImage>()) image->Tint = Colors::Yellow;
    ShowItemDetails(*this, ItemInfoMenu_asset, TheItemInfoMenu, ItemInfoMenuLoading, panel->Item(),
                    ItemInfoMenu::MenuModeType::VENDOR_BUY);
}

void VendorBuyMenu::OnVendorChanged(bool wasAdded, const DatabaseObject& row) {
    // Taken before the rebuild, because a sold-out listing gets no new panel and its key could no
    // longer be found.
    const std::string selected = SelectedItemDBKey();
    RebuildPanels();
    // Only a purchase from the selected listing touches the open details. If it had 3 units, the
    // row arrives with 2 and the details are refreshed; if it had 1, the row arrives with 0 and
    // they close.
    if (wasAdded || selected.empty() || row.Key != selected || !TheItemInfoMenu) return;
    if (row.GetInteger<std::uint32_t>("amt", 0) != 0) {
        if (const Ref<VendorItemPanel> panel = SelectedPanel()) TheItemInfoMenu->SetItemToDisplay(panel->Item());
    } else if (const Ref<GameMenu> details = TheItemInfoMenu->Get<GameMenu>()) {
        details->CloseMenu();
    }
}

void VendorBuyMenu::OnRetailToggle(bool on) {
    // The panels are changed in place, with no rebuild; RebuildPanels reads the same toggle for
    // the panels it makes later.
    for (const Ref<VendorItemPanel>& panel : Panels()) panel->SetShowRetailPrice(on);
}

}  // namespace vh
